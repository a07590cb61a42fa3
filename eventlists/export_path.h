#pragma once
#include "platform/window/cstring.h"
#include "platform/window/ole_date_time.h"

// The folder of a device's exports: the root (which ends in a separator) and the device name as one
// folder name. Characters a folder name cannot hold, or that would climb out of the root, become "_".
CString ExportFolder(const CString& root, const CString& deviceName);
// "EventList_<YYYYMMDDHHMMSS>.xls" in the folder.
CString ExportFileName(const CString& folder, const COleDateTime& localTime);
