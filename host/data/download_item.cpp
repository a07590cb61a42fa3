#include "platform/data/download_item.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <string>

#include "host/data/file_text.h"
#include "host/data/stand_in_settings.h"
#include "platform/data/change_type.h"
#include "platform/data/ini_file.h"
#include "platform/data/string_split.h"
#include "platform/data/system_api.h"
#include "frame/owned_thread.h"

namespace {

constexpr int kJobWaiting = 0;
constexpr int kJobCopied = 1;
constexpr int kJobFailed = -1;
constexpr int kJobInterrupted = -2;
// At exit a worker gets this long to notice the stop; it is never waited for without end.
constexpr DWORD kExitWaitMs = 2000;

// The stand-in's recorder store is a folder of days: the chosen recordings are listed again in a day
// folder below the output folder, which then reads as a recording folder of its own.
bool CopyRecordings(const SKzDownloadJob& job) {
    CStringSplit table;
    std::string bytes;
    const CString day = CFChangeType::FAllChangeTypeDay(job.start);
    if (day.IsEmpty() || job.folder.IsEmpty() ||
        !data_files::ReadAll(CFSystemApi::DirNameFormat(job.source) + "files.txt", bytes) ||
        table.Init(bytes.c_str()) < 0) {
        return false;
    }
    CStringSplit chosen;
    chosen.Init("Channel,Start,End,Type,Size,File;");
    for (int row = 0; row < table.GetRowCount(); ++row) {
        const int channel = table.GetData(row, table.GetColoum("Channel"), -1);
        const COleDateTime from = table.GetData(row, table.GetColoum("Start"), COleDateTime());
        const COleDateTime to = table.GetData(row, table.GetColoum("End"), COleDateTime());
        const bool wanted = job.channels.empty() || std::find(job.channels.begin(), job.channels.end(),
                                                              channel) != job.channels.end();
        if (wanted && !(to < job.start) && !(job.end < from)) {
            chosen.AddRecord({table.GetData(row, "Channel", ""), table.GetData(row, "Start", ""),
                              table.GetData(row, "End", ""), table.GetData(row, "Type", ""),
                              table.GetData(row, "Size", ""), table.GetData(row, "File", "")});
        }
    }
    const CString target = job.folder + day + "\\";
    return CFSystemApi::DirCreate(target) &&
           data_files::WriteAll(target + "files.txt", chosen.GetText().GetString());
}

SDataStandInSettings PaceOf(const CString& source) {
    SDataStandInSettings pace = GetDataStandInSettings();
    CFIniFile device;
    // The source is a day folder; the recorder's settings lie one folder up.
    if (!source.IsEmpty() &&
        device.SetPathName(CFSystemApi::DirUp(CFSystemApi::DirNameFormat(source)) + "device.ini")) {
        pace.downloadDelayMs = device.GetData("StandIn", "DownloadDelayMs", pace.downloadDelayMs);
        pace.downloadFails = device.GetData("StandIn", "DownloadFails", pace.downloadFails);
    }
    return pace;
}

}  // namespace

struct CKzDownloadItem::Queue {
    mutable std::mutex lock;
    mutable std::condition_variable changed;
    std::vector<SKzDownloadJob> jobs;
    size_t next = 0;       // the first job not yet taken by the worker
    bool working = false;  // a worker runs
    uint64_t stops = 0;    // counts Stop calls; a job compares it with the count at its start
    std::unique_ptr<COwnedThread> worker;

    ~Queue() {
        {
            std::lock_guard guard(lock);
            ++stops;
            next = jobs.size();
        }
        changed.notify_all();
        if (worker != nullptr && !worker->WaitForEnd(kExitWaitMs)) {
            (void)worker.release();  // left to the process's end rather than hang it
        }
    }

    static UINT Run(LPVOID self) {
        static_cast<Queue*>(self)->Work();
        return 0;
    }

    void Work() {
        std::unique_lock guard(lock);
        while (next < jobs.size()) {
            const size_t index = next++;
            if (jobs[index].done != kJobWaiting) {
                continue;
            }
            const uint64_t stopsAtStart = stops;
            const SKzDownloadJob job = jobs[index];
            const SDataStandInSettings pace = PaceOf(job.source);
            const bool stopped = changed.wait_for(guard, std::chrono::milliseconds(pace.downloadDelayMs),
                                                  [&] { return stops != stopsAtStart; });
            int outcome = kJobInterrupted;
            if (!stopped) {
                guard.unlock();
                outcome = pace.downloadFails == 0 && CopyRecordings(job) ? kJobCopied : kJobFailed;
                guard.lock();
            }
            jobs[index].done = outcome;
            changed.notify_all();
        }
        working = false;
        changed.notify_all();
    }
};

CKzDownloadItem::CKzDownloadItem() : m_queue(std::make_shared<Queue>()) {}

int CKzDownloadItem::Add(const COleDateTime& start, const COleDateTime& end, const std::vector<int>& channels,
                         CString source, CString folder) {
    SKzDownloadJob job{start, end, channels, source, CFSystemApi::DirNameFormat(folder), kJobWaiting};
    if (start.GetStatus() != COleDateTime::valid || end.GetStatus() != COleDateTime::valid ||
        job.folder.IsEmpty()) {
        job.done = kJobFailed;
        std::lock_guard guard(m_queue->lock);
        m_queue->jobs.push_back(job);
        return 0;
    }
    std::lock_guard guard(m_queue->lock);
    m_queue->jobs.push_back(job);
    if (m_queue->working) {
        return 1;
    }
    // The last worker has left its loop; it is joined before the next one starts.
    if (m_queue->worker != nullptr) {
        m_queue->worker->WaitForEnd();
    }
    m_queue->working = true;
    m_queue->worker = BeginOwnedThread(&Queue::Run, m_queue.get());
    if (m_queue->worker == nullptr) {
        m_queue->working = false;
        for (; m_queue->next < m_queue->jobs.size(); ++m_queue->next) {
            m_queue->jobs[m_queue->next].done = kJobFailed;
        }
        return 0;
    }
    return 1;
}

std::vector<SKzDownloadJob> CKzDownloadItem::GetJobs() const {
    std::lock_guard guard(m_queue->lock);
    return m_queue->jobs;
}

void CKzDownloadItem::Stop() {
    {
        std::lock_guard guard(m_queue->lock);
        ++m_queue->stops;
        for (size_t i = m_queue->next; i < m_queue->jobs.size(); ++i) {
            m_queue->jobs[i].done = kJobInterrupted;
        }
        m_queue->next = m_queue->jobs.size();
    }
    m_queue->changed.notify_all();
}

bool CKzDownloadItem::WaitIdle(DWORD timeoutMs) const {
    std::unique_lock guard(m_queue->lock);
    return m_queue->changed.wait_for(guard, std::chrono::milliseconds(timeoutMs),
                                     [&] { return !m_queue->working; });
}

CKzDownloadItemManager* CKzDownloadItemManager::GetData() {
    // Never destroyed: its workers would otherwise be joined while the process unloads its libraries.
    static CKzDownloadItemManager* const manager = new CKzDownloadItemManager;
    return manager;
}

int CKzDownloadItemManager::GetDownloadDvr(CString deviceId, CString deviceName, int downloadType,
                                           int* created) {
    if (created != nullptr) {
        *created = 0;
    }
    if (deviceId.IsEmpty()) {
        return -1;
    }
    for (int i = 0; i < GetCount(); ++i) {
        if (GetAt(i)->m_key == deviceId) {
            return i;
        }
    }
    CKzDownloadItem item;
    item.m_key = deviceId;
    item.m_name = deviceName;
    item.m_deviceKey = deviceId;
    item.m_downloadType = downloadType;
    item.m_dataType = KzData_Download;
    if (!CBaseDataInfo<CKzDownloadItem>::AddData(item)) {
        return -1;
    }
    if (created != nullptr) {
        *created = 1;
    }
    return GetCount() - 1;
}

CKzDownloadItem* CKzDownloadItemManager::GetDownloadItem(int index) {
    return GetAt(index);
}
