#pragma once
#include "platform/window/cstring.h"
#include "platform/window/ole_date_time.h"

// The folder of a device's exports: the root (which ends in a separator) and the device name as one
// folder name (frame/device_folder_name.h).
CString ExportFolder(const CString& root, const CString& deviceName);
// "EventList_<YYYYMMDDHHMMSS>.xls" in the folder for the first sheet of a second, then
// "EventList_<YYYYMMDDHHMMSS>_<sheet>.xls".
CString ExportFileName(const CString& folder, const COleDateTime& localTime, int sheet = 1);
