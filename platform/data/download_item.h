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
    int done = 0;    // 0 waiting or in work, 1 copied, -1 failed, -2 interrupted
};

// A recorder's download: the ranges are copied one after the other by a worker of the item, which the
// stand-in settings (and the recorder's own device.ini) can make slow or fail. Copies of the record share
// the one queue.
class KZ_DATA_API CKzDownloadItem : public SKzDownload {
  public:
    CKzDownloadItem();

    // Queues the recordings of the channels within the range, from the source (a recorder's day folder)
    // to the folder, where they form a recording folder of their own. Non-zero when the range was queued.
    int Add(const COleDateTime& start, const COleDateTime& end, const std::vector<int>& channels,
            CString source, CString folder);
    // A snapshot of the queue, the ended ranges with their outcome. Safe from any thread.
    std::vector<SKzDownloadJob> GetJobs() const;
    // Interrupts the range in work and every waiting one; from any thread.
    void Stop();
    // True when no range is waiting or in work, at the latest after the time.
    bool WaitIdle(DWORD timeoutMs) const;

    struct Queue;

  private:
    std::shared_ptr<Queue> m_queue;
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
