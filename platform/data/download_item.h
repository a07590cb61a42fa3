#pragma once
// The client's recorder downloads: one item per recorder, each with its queue of time ranges.

#include <memory>
#include <mutex>
#include <vector>

#include "frame/model/base_data_info.h"
#include "platform/data/data_records.h"
#include "platform/window/cstring.h"
#include "platform/window/export.h"
#include "platform/window/ole_date_time.h"

// One queued range of a recorder's download.
struct SKzDownloadJob {
    COleDateTime start;
    COleDateTime end;
    std::vector<int> channels;
    CString source;  // the recorder's store the range comes from
    CString folder;  // where the files go
    int done = 0;    // 1 copied, -1 failed
};

class KZ_DATA_API CKzDownloadItem : public SKzDownload {
  public:
    // Copies the recordings of the channels within the range from the source to the folder, as a
    // recording folder of its own; non-zero when the recordings were written.
    int Add(const COleDateTime& start, const COleDateTime& end, const std::vector<int>& channels,
            CString source, CString folder);
    const std::vector<SKzDownloadJob>& GetJobs() const { return m_jobs; }

  private:
    std::vector<SKzDownloadJob> m_jobs;
};

// Exports its own members only (see CDataDeviceInfo).
class CKzDownloadItemManager : public CBaseDataInfo<CKzDownloadItem> {
  public:
    KZ_DATA_API static CKzDownloadItemManager* GetData();
    // The index of the recorder's download item, made when missing; created (when given) tells whether it
    // was made. -1 for an empty id.
    KZ_DATA_API int GetDownloadDvr(CString deviceId, CString deviceName, int downloadType, int* created);
    KZ_DATA_API CKzDownloadItem* GetDownloadItem(int index);
};
