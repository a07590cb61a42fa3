#include "eventlists/export_path.h"

#include "frame/device_folder_name.h"

CString ExportFolder(const CString& root, const CString& deviceName) {
    return root + DeviceFolderName(deviceName) + "\\";
}

CString ExportFileName(const CString& folder, const COleDateTime& localTime, int sheet) {
    CString name = folder + "EventList_" + localTime.Format("%Y%m%d%H%M%S");
    if (sheet > 1) {
        CString number;
        number.Format("_%d", sheet);
        name += number;
    }
    return name + ".xls";
}
