#include "eventlists/export_path.h"

#include "frame/device_folder_name.h"

CString ExportFolder(const CString& root, const CString& deviceName) {
    return root + DeviceFolderName(deviceName) + "\\";
}

CString ExportFileName(const CString& folder, const COleDateTime& localTime) {
    return folder + "EventList_" + localTime.Format("%Y%m%d%H%M%S") + ".xls";
}
