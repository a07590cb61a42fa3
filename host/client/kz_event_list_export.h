#pragma once
#include <vector>

#include "frame/model/dvr_object.h"
#include "platform/client/client_dialogs.h"
#include "platform/data/kz_search_day.h"

// The alarm list's spreadsheet writer: an HTML table in UTF-8 in the given file, which spreadsheet
// programs open as a sheet, Chinese texts intact. Runs on the export worker; it keeps no state.
class CKzEventListExport : public IKzEventListExport, public CDVRObject<CKzEventListExport, IDVRObject, 1> {
  public:
    // EExportResult::Written, EExportResult::FileExists when the file is there already (it is left as
    // it was), else the system's error code of what failed.
    int Export(CString path, std::vector<SSearchEventDataIo>* records) override;

    // The whole file for the records.
    static CString BuildTable(const std::vector<SSearchEventDataIo>& records);
};
