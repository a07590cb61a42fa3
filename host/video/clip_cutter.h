#pragma once
// Cuts the recordings of a time range into a folder of their own, on a worker thread. The folder then
// reads like a recorder's store: "device.ini" and one day folder with its "files.txt" and the cut files,
// so the client's recording folders list it and play it. The UI thread starts, stops and polls; the
// worker only writes files and the progress counters.

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

#include "contracts/kz_video_playback.h"
#include "host/video/video_stand_in_settings.h"
#include "platform/data/kz_search_day.h"
#include "platform/window/cstring.h"
#include "platform/window/ole_date_time.h"
#include "frame/owned_thread.h"

struct SClipJob {
    CString folder;  // the device's folder below the chosen one, ending with a backslash
    CString deviceName;
    int channelCount = 0;
    int codeType = 0;
    COleDateTime start;
    COleDateTime end;
    std::vector<SKzSearchFile> recordings;  // already cut to the range and the chosen channels
    SVideoStandInSettings settings;
};

class CClipCutter {
  public:
    CClipCutter() = default;
    CClipCutter(const CClipCutter&) = delete;
    CClipCutter& operator=(const CClipCutter&) = delete;
    ~CClipCutter();

    // False while a clip runs or for a job without recordings.
    bool Start(SClipJob job);
    // Cancels a running clip; its files so far stay, and it reports failure.
    void Stop();
    bool IsRunning() const { return m_status.load() == EClipStatus::Running; }
    // Failed before any clip ran.
    EClipStatus GetProgress(int* total, int* done) const;

    // The file name of a cut recording: channel, day and time range.
    static CString CutFileName(const SKzSearchFile& recording);

  private:
    static UINT RunWorker(LPVOID cutter);
    EClipStatus Cut();
    // False when the cutter was stopped during the wait.
    bool WaitStep(int ms);

    SClipJob m_job;  // written by the UI thread only while no worker runs
    std::unique_ptr<COwnedThread> m_worker;
    std::atomic<EClipStatus> m_status{EClipStatus::Failed};
    std::atomic<int> m_total{0};
    std::atomic<int> m_done{0};
    std::atomic<bool> m_stop{false};
    std::mutex m_wakeLock;
    std::condition_variable m_wake;
};

// Recordings that overlap [start, end] on the chosen channels, each cut to the range.
std::vector<SKzSearchFile> RecordingsInRange(const std::vector<SKzSearchFile>& recordings,
                                             const COleDateTime& start, const COleDateTime& end,
                                             const std::vector<int>& channels);
