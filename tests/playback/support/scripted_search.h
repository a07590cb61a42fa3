#pragma once
// A search object whose answers a test sets: file and log results, and downloads that end at once,
// fail, or hold until the test lets them go or a stop cuts them short. Workers call it from their
// threads, so everything it keeps is behind one lock.
#include <condition_variable>
#include <mutex>
#include <vector>

#include "platform/data/black_box_data.h"
#include "playback/search/playback_search.h"

namespace playback_test {

class CScriptedSearch : public IPlaybackSearch {
  public:
    // Files.
    void SetFiles(int result, std::vector<SKzSearchFile> records, int count) {
        const std::lock_guard lock(m_lock);
        m_fileResult = result;
        m_files = std::move(records);
        m_fileCount = count;
    }
    void SetEvents(std::vector<SSearchEventDataIo> events) {
        const std::lock_guard lock(m_lock);
        m_events = std::move(events);
    }
    void SetEventLogState(ESearchingState state) {
        const std::lock_guard lock(m_lock);
        m_eventLogState = state;
    }

    // Downloads. While held, each download waits until Release or a stop.
    void HoldDownloads(bool hold) {
        {
            const std::lock_guard lock(m_lock);
            m_hold = hold;
        }
        m_changed.notify_all();
    }
    void SetDownloadResult(int result) {
        const std::lock_guard lock(m_lock);
        m_downloadResult = result;
    }
    // Lets the download that waits now end with the set result.
    void Release() {
        {
            const std::lock_guard lock(m_lock);
            ++m_releases;
        }
        m_changed.notify_all();
    }
    // Makes held downloads ignore stops, as a library stuck in a slow call would.
    void IgnoreStops(bool ignore) {
        const std::lock_guard lock(m_lock);
        m_ignoreStops = ignore;
    }
    std::vector<COleDateTime> Downloads() const {
        const std::lock_guard lock(m_lock);
        return m_downloads;
    }
    int Waiting() const {
        const std::lock_guard lock(m_lock);
        return m_waiting;
    }
    int Stops() const {
        const std::lock_guard lock(m_lock);
        return m_stops;
    }
    // The stops the library was told, in order: "BlackFileStop", or "NewStopThread" and its reason.
    std::vector<CString> StopCalls() const {
        const std::lock_guard lock(m_lock);
        return m_stopCalls;
    }

    int SearchFile(std::vector<SKzSearchFile>& records, int& count, int, int, int) override {
        const std::lock_guard lock(m_lock);
        records = m_files;
        count = m_fileCount;
        return m_fileResult;
    }
    std::vector<SKzSearchFile>* GetSearchFileChannelInfo() override { return &m_files; }
    int EventLog_Start() override { return 1; }
    ESearchingState EventLog_GetPos() override {
        const std::lock_guard lock(m_lock);
        return m_eventLogState;
    }
    int UserLog_Start() override { return 1; }
    ESearchingState UserLog_GetPos() override { return Searching_Done; }
    std::vector<SSearchEventDataIo>* GetEventDataIo() override { return &m_events; }

    int NewStartThread(const COleDateTime& start, const COleDateTime&, int) override {
        std::unique_lock lock(m_lock);
        m_downloads.push_back(start);
        const int releases = m_releases;
        const int stops = m_stops;
        ++m_waiting;
        m_changed.wait(
            lock, [&] { return !m_hold || m_releases != releases || (m_stops != stops && !m_ignoreStops); });
        --m_waiting;
        if (m_hold && m_releases == releases) {
            return kDownloadInterrupted;
        }
        return m_downloadResult;
    }
    void SetGpsLoadResult(int result) {
        const std::lock_guard lock(m_lock);
        m_gpsLoadResult = result;
    }
    int LoadGpsFile(const COleDateTime&, const COleDateTime&, const char*) override {
        const std::lock_guard lock(m_lock);
        return m_gpsLoadResult;
    }
    int NewStopThread(int reason) override {
        CString call;
        call.Format("NewStopThread %d", reason);
        return CountStop(call);
    }
    int BlackFileStop() override { return CountStop("BlackFileStop"); }
    int HaveBlackFile(int, int, int) override { return 1; }
    CBlackBoxData* GetBlackBoxData() override { return &m_data; }
    int SearchOpenFile(const char*, SSearchFileRes*) override { return 0; }
    int SearchOpenFileZip(const char*, CString&) override { return 0; }

  private:
    int CountStop(const CString& call) {
        {
            const std::lock_guard lock(m_lock);
            ++m_stops;
            m_stopCalls.push_back(call);
        }
        m_changed.notify_all();
        return 1;
    }

    mutable std::mutex m_lock;
    std::condition_variable m_changed;
    int m_fileResult = 1;
    std::vector<SKzSearchFile> m_files;
    int m_fileCount = 0;
    std::vector<SSearchEventDataIo> m_events;
    ESearchingState m_eventLogState = Searching_Done;
    bool m_hold = false;
    bool m_ignoreStops = false;
    int m_downloadResult = kDownloadDone;
    int m_gpsLoadResult = 1;
    int m_releases = 0;
    int m_stops = 0;
    std::vector<CString> m_stopCalls;
    int m_waiting = 0;
    std::vector<COleDateTime> m_downloads;
    CBlackBoxData m_data;
};

}  // namespace playback_test
