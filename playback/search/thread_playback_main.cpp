#include "playback/search/thread_playback_main.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include "contracts/day_range.h"
#include "contracts/kz_ctrl_slider.h"
#include "contracts/playback_tab_strip.h"
#include "contracts/thread_events.h"
#include "frame/black_box_units.h"
#include "frame/theme_text.h"
#include "platform/data/data_records.h"
#include "platform/data/kz_data_info.h"
#include "platform/theme/theme_dispatch.h"
#include "frame/day_stamped_event.h"
#include "contracts/post_thread_end.h"
#include "playback/search/playback_search.h"

namespace {

constexpr DWORD kBlackFileWaitMs = 3000;
constexpr DWORD kLogPollMs = 100;
constexpr int kStopReasonStop = 1;
constexpr int kMaxSensorRow = 8;

constexpr char kChannelTab[] = "Channel";
constexpr char kEventTab[] = "Event";
constexpr char kSensorTab[] = "Tab_Sensor";
constexpr char kSensorEventType[] = "传感器事件";
constexpr char kSensorEventTypeEn[] = "SensorEvent";

// Channel counts are shown in these steps; above the last one a count stays as found.
constexpr std::array<int, 7> kChannelCountSteps{4, 8, 12, 16, 32, 64, 128};

int RoundChannelCount(int count) {
    for (const int step : kChannelCountSteps) {
        if (count <= step) {
            return step;
        }
    }
    return count;
}

// The sensor row of an event's detail: its leading decimal number less one. The number is held to
// the range of an int, whatever the text holds, and the subtraction done in a wider type.
long long SensorRowOfDetail(const CString& detail) {
    const long long number = std::strtoll(static_cast<const char*>(detail), nullptr, 10);
    return std::clamp<long long>(number, INT_MIN, INT_MAX) - 1;
}

void Post(IThemeElement* target, IThemeEvent* event) {
    PostThemeEvent(event, target);
}

// Does the work unless the run was abandoned, under the run's lock: once the UI thread has abandoned
// a run, none of its work is under way any more.
template <class Run, class Work>
bool UnlessAbandoned(Run& run, Work work) {
    const std::lock_guard lock(run.lock);
    if (run.abandoned.load()) {
        return false;
    }
    work();
    return true;
}

// The same for what a day search puts on the time-line, which a stopped search no longer does.
template <class Run, class Work>
bool UnlessStopped(Run& run, Work work) {
    const std::lock_guard lock(run.lock);
    if (run.abandoned.load() || run.stopped.load()) {
        return false;
    }
    work();
    return true;
}

}  // namespace

// One day search or whole-day download. The UI thread abandons a run when it leaves the run's day or
// gives up waiting for it: the late worker then leaves the time-line, the tabs, the flags and the page
// alone, which belong to the next day by then.
struct CThreadPlaybackMain::SWorkerRun {
    explicit SWorkerRun(bool isDaySearch) : daySearch(isDaySearch) {}
    const bool daySearch;
    std::atomic<bool> stopped{false};
    std::atomic<bool> abandoned{false};
    std::mutex lock;  // held by the worker while it touches what is shared, and by the abandoner
};

// What a day search needs besides the object: fixed when it starts, so that a later choice of source or
// day cannot change it under the worker.
struct CThreadPlaybackMain::SDaySearchBlock {
    CThreadPlaybackMain* owner;
    std::shared_ptr<SWorkerRun> run;
    int daySerial;
    int year;
    int month;
    int day;
    int minChannelCount;
    CString fileText;
    CString logText;
};

struct CThreadPlaybackMain::SWholeDayBlock {
    CThreadPlaybackMain* owner;
    int daySerial;
    std::shared_ptr<SWorkerRun> run;
    COleDateTime dayStart;
    COleDateTime dayEnd;
    CString startText;
};

CThreadPlaybackMain::~CThreadPlaybackMain() {
    Shutdown();
}

void CThreadPlaybackMain::Wire(IThemeElement* target, IKzCtrlSlider* slider, IPlaybackSearch* search,
                               IPlaybackTabStrip* tabStrip) {
    m_target = target;
    m_slider = slider;
    m_search = search;
    m_tabStrip = tabStrip;
    m_searchProgressText = GetThemeText("PlaybackMain_3", "F开始搜索黑匣子文件");
    m_analyseProgressText = GetThemeText("PlaybackMain_4", "F开始分析黑匣子文件");
    m_scheduler.Wire(search, target, slider, tabStrip, this);
}

void CThreadPlaybackMain::SetSource(SDataRecord* source) {
    m_source = source;
    m_minChannelCount = 0;  // an opened file or archive counts its own channels
    if (source == nullptr) {
        return;
    }
    m_minChannelCount = source->m_channelCount;
    if (source->m_dataType == KzData_Car) {
        const auto* car = static_cast<SDataCarInfo*>(source);
        const SDataRecord* recorder = CKzDataInfo::GetData()->GetData(car->m_deviceKey, KzData_Device);
        m_minChannelCount = recorder != nullptr ? recorder->m_channelCount : 0;
    }
}

void CThreadPlaybackMain::WaitForWorker(DWORD waitMs) {
    if (m_worker == nullptr) {
        return;
    }
    if (!m_worker->WaitForEnd(waitMs)) {
        Abandon(m_workerRun.get());
        // A day search left behind must end before the next one uses the search object.
        (m_workerRun->daySearch ? m_lingeringSearches : m_lingering).Keep(std::move(m_worker));
    }
    m_worker.reset();
}

void CThreadPlaybackMain::Abandon(SWorkerRun* run) {
    if (run == nullptr) {
        return;
    }
    const std::lock_guard lock(run->lock);
    run->abandoned.store(true);
}

void CThreadPlaybackMain::ThreadSearchChannelAndLog(int year, int month, int day) {
    WaitForWorker(INFINITE);
    m_lingeringSearches.JoinAll();
    m_stop.store(0);
    m_blackBoxReady.store(0);
    m_searchSucceeded.store(0);
    ++m_daySerial;
    m_year = year;
    m_month = month;
    m_day = day;
    m_workerRun = std::make_shared<SWorkerRun>(true);
    auto block = std::make_unique<SDaySearchBlock>(
        SDaySearchBlock{this, m_workerRun, m_daySerial, year, month, day, m_minChannelCount,
                        GetThemeText("PlaybackMain_22", "F开始搜索文件信息"),
                        GetThemeText("PlaybackMain_23", "F开始搜索日志文件")});
    m_worker = BeginOwnedThread(&CThreadPlaybackMain::Thread_SearchDeviceItemDay, block.get());
    if (m_worker != nullptr) {
        block.release();  // the worker frees it
    }
}

UINT CThreadPlaybackMain::Thread_SearchDeviceItemDay(LPVOID parameter) {
    const std::unique_ptr<SDaySearchBlock> block(static_cast<SDaySearchBlock*>(parameter));
    block->owner->SearchDay(*block);
    return 0;
}

void CThreadPlaybackMain::SearchDay(const SDaySearchBlock& block) {
    SWorkerRun& run = *block.run;
    const int day = block.daySerial;
    auto range = std::make_unique<SDayRange>();
    UnlessAbandoned(run, [&] {
        Post(m_target, new TDayStamped<Event_Thread_InfoStr>(day, kThreadInitFileRange, block.fileText));
    });
    if (!SearchFiles(block, *range)) {
        UnlessAbandoned(run, [&] { PostThreadEnd(kThreadFailed, kThreadInitChannel, m_target, {}, day); });
        return;
    }
    const bool going = UnlessAbandoned(run, [&] {
        PostThreadEnd(kThreadSucceeded, kThreadInitChannel, m_target, ThreadEventData::Own(std::move(range)),
                      day);
        Post(m_target, new TDayStamped<Event_Thread_InfoStr>(day, kThreadInitFileRange, block.logText));
    });
    if (!going) {
        return;
    }
    const bool logs = SearchLogs(run);
    UnlessAbandoned(run, [&] {
        PostThreadEnd(logs ? kThreadSucceeded : kThreadFailed, kThreadInitLog, m_target, {}, day);
    });
}

bool CThreadPlaybackMain::SearchFiles(const SDaySearchBlock& block, SDayRange& range) {
    COleDateTime earliest(3000, 1, 1, 1, 1, 1);
    COleDateTime latest(2000, 1, 1, 1, 1, 1);
    std::vector<SKzSearchFile> records;
    int count = -1;
    const int found = m_search->SearchFile(records, count, block.year, block.month, block.day);
    if (count < block.minChannelCount) {
        count = block.minChannelCount;
    }
    const bool going = UnlessStopped(*block.run, [&] {
        if (m_slider != nullptr) {
            m_slider->SetChannelCount(count);
        }
        if (found == 0) {
            m_searchSucceeded.store(0);
            return;
        }
        for (const SKzSearchFile& record : records) {
            if (m_slider != nullptr) {
                m_slider->AddChannelItem(kChannelTab, record.m_channel, record.m_start, record.m_end,
                                         record.m_fileType == 1 ? 1 : 0);
            }
            if (record.m_start < earliest) {
                earliest = record.m_start;
            }
            if (record.m_end > latest) {
                latest = record.m_end;
            }
        }
        m_searchSucceeded.store(1);
    });
    if (!going || found == 0) {
        return false;
    }
    range.earliestStart = earliest;
    range.latestEnd = latest;
    range.channelCount = RoundChannelCount(count);
    return true;
}

bool CThreadPlaybackMain::WaitForLog(const SWorkerRun& run, ESearchingState (IPlaybackSearch::*state)()) {
    // Asked before the first pause: a search may be done by the time it has started.
    for (;;) {
        const ESearchingState now = (m_search->*state)();
        if (now == Searching_Done) {
            return true;
        }
        if (now == Searching_Failed || m_stop.load() != 0 || run.stopped.load() || run.abandoned.load()) {
            return false;
        }
        Sleep(kLogPollMs);
    }
}

bool CThreadPlaybackMain::SearchLogs(SWorkerRun& run) {
    m_search->EventLog_Start();
    if (!WaitForLog(run, &IPlaybackSearch::EventLog_GetPos)) {
        return false;
    }
    if (!UnlessStopped(run, [&] { AddEventItems(); })) {
        return false;
    }
    // The time-line lays itself out again on the UI thread, when the page hears that the logs are in:
    // its layout is no worker's to touch. The user log's outcome does not change the day's.
    m_search->UserLog_Start();
    WaitForLog(run, &IPlaybackSearch::UserLog_GetPos);
    return true;
}

void CThreadPlaybackMain::AddEventItems() {
    std::vector<SSearchEventDataIo>* events = m_slider != nullptr ? m_search->GetEventDataIo() : nullptr;
    if (events != nullptr) {
        for (const SSearchEventDataIo& event : *events) {
            m_slider->AddEventItem(kEventTab, event.m_time);
            if (event.m_type != kSensorEventType && event.m_type != kSensorEventTypeEn) {
                continue;
            }
            const long long row = SensorRowOfDetail(event.m_detail);
            if (row < kMaxSensorRow) {
                const CString key(std::to_string(row).c_str());
                m_slider->AddSensorEvent(kSensorTab, event.m_time, event.m_time2, key);
            }
        }
    }
}

void CThreadPlaybackMain::StartBlackFile() {
    m_search->HaveBlackFile(m_year, m_month, m_day);
    // The mode may have changed since the day's last start: the other kind of download must not go on
    // beside the new one.
    if (m_downloadMode != kDownloadModeQuarterHours) {
        if (m_scheduler.IsRunning()) {
            BlackFileStop_AutoTime();
        }
        BlackFileStart_Normal();
    } else {
        if (IsWholeDayRunning()) {
            BlackFileStop_Noraml();
        }
        BlackFileStart_AutoTime();
    }
}

void CThreadPlaybackMain::BlackFileStart_Normal() {
    if (m_blackBoxEnabled == 0) {
        return;
    }
    WaitForWorker(kBlackFileWaitMs);
    m_blackBoxReady.store(0);
    m_stop.store(0);
    m_workerRun = std::make_shared<SWorkerRun>(false);
    auto block = std::make_unique<SWholeDayBlock>(
        SWholeDayBlock{this, m_daySerial, m_workerRun, COleDateTime(m_year, m_month, m_day, 0, 0, 0),
                       COleDateTime(m_year, m_month, m_day, 23, 59, 59),
                       GetThemeText("PlaybackMain_38", "F开始下载黑匣子文件")});
    m_worker = BeginOwnedThread(&CThreadPlaybackMain::Thraed_InitBlackFile, block.get());
    if (m_worker != nullptr) {
        block.release();  // the worker frees it
    }
}

UINT CThreadPlaybackMain::Thraed_InitBlackFile(LPVOID parameter) {
    const std::unique_ptr<SWholeDayBlock> block(static_cast<SWholeDayBlock*>(parameter));
    block->owner->DownloadWholeDay(*block);
    return 0;
}

void CThreadPlaybackMain::DownloadWholeDay(const SWholeDayBlock& block) {
    SWorkerRun& run = *block.run;
    const int day = block.daySerial;
    Post(m_target, new TDayStamped<Event_Thread_Start>(day, kThreadInitBlackFile, 0));
    Post(m_target, new TDayStamped<Event_Thread_InfoStr>(day, kThreadInitBlackFile, block.startText));
    const int result = m_search->NewStartThread(block.dayStart, block.dayEnd, 1);
    const std::lock_guard lock(run.lock);
    if (run.abandoned.load()) {
        return;
    }
    if (result == kDownloadDone && !run.stopped.load()) {
        ApplyBlackBoxUnits(m_search->GetBlackBoxData());
        if (m_slider != nullptr) {
            m_slider->UpdateDataRanges();
        }
        m_blackBoxReady.store(1);
        PostThreadEnd(kThreadSucceeded, kThreadInitBlackFileAllEnd, m_target, {}, day);
        return;
    }
    if (!run.stopped.load()) {
        PostThreadEnd(kThreadFailed, kThreadInitBlackFile, m_target, {}, day);
    }
    m_blackBoxReady.store(0);
    if (m_tabStrip != nullptr) {
        m_tabStrip->ClearDataTabs();
    }
}

void CThreadPlaybackMain::SetTimeRange(const COleDateTime& start, const COleDateTime& end) {
    m_rangeFromFile = 1;
    m_year = start.GetYear();
    m_month = start.GetMonth();
    m_day = start.GetDay();
    m_scheduler.Start(start, start, end, m_daySerial);
}

void CThreadPlaybackMain::BlackFileStart_AutoTime() {
    m_scheduler.Start(COleDateTime(m_year, m_month, m_day, 0, 0, 0),
                      COleDateTime(m_year, m_month, m_day, 0, 0, 0),
                      COleDateTime(m_year, m_month, m_day, 23, 59, 59), m_daySerial);
}

void CThreadPlaybackMain::Stop() {
    ++m_daySerial;
    // A day search still under way adds nothing more to the time-line its day is cleared from.
    if (m_workerRun != nullptr && m_workerRun->daySearch) {
        const std::lock_guard lock(m_workerRun->lock);
        m_workerRun->stopped.store(true);
    }
    m_search->HaveBlackFile(m_year, m_month, m_day);
    // Whichever kind of download runs, whatever the mode says now. The library's stop cuts either
    // kind, so the whole-day run is marked stopped before the quarter-hour stop reaches the library.
    MarkWholeDayStopped();
    BlackFileStop_AutoTime();
    BlackFileStop_Noraml();
    m_rangeFromFile = 0;
}

void CThreadPlaybackMain::BlackFileStop_Noraml() {
    // Marked stopped before the library is told: the interrupted download must find itself stopped.
    MarkWholeDayStopped();
    m_search->BlackFileStop();
    m_search->NewStopThread(kStopReasonStop);
    if (m_worker == nullptr || m_worker->WaitForEnd(kBlackFileWaitMs)) {
        m_worker.reset();
        return;
    }
    // The late worker may not touch what the next day fills; a whole-day download's clearing is done
    // here instead.
    const bool daySearch = m_workerRun != nullptr && m_workerRun->daySearch;
    Abandon(m_workerRun.get());
    if (daySearch) {
        m_lingeringSearches.Keep(std::move(m_worker));
        return;
    }
    m_blackBoxReady.store(0);
    if (m_tabStrip != nullptr) {
        m_tabStrip->ClearDataTabs();
    }
    m_lingering.Keep(std::move(m_worker));
}

void CThreadPlaybackMain::MarkWholeDayStopped() {
    m_stop.store(1);
    if (m_workerRun != nullptr && !m_workerRun->daySearch) {
        m_workerRun->stopped.store(true);
    }
}

bool CThreadPlaybackMain::IsWholeDayRunning() const {
    return m_workerRun != nullptr && !m_workerRun->daySearch && !m_workerRun->stopped.load();
}

void CThreadPlaybackMain::BlackFileStop_AutoTime() {
    // The library is told first, so that a download it cuts short ends the wait at once; the scheduler
    // then marks its run stopped and cuts once more whatever slot its worker began in between.
    m_search->BlackFileStop();
    m_search->NewStopThread(kStopReasonStop);
    m_scheduler.StopAndReset();
}

bool CThreadPlaybackMain::IsOfAnotherDay(IThemeEvent* event) const {
    const CDayStamp* stamp = DayStampOf(event);
    return stamp != nullptr && stamp->GetDaySerial() != m_daySerial;
}

void CThreadPlaybackMain::Shutdown() {
    MarkWholeDayStopped();
    if (m_search != nullptr) {
        m_search->BlackFileStop();
        m_search->NewStopThread(kStopReasonStop);
    }
    WaitForWorker(INFINITE);
    m_lingeringSearches.JoinAll();
    m_lingering.JoinAll();
    m_scheduler.Shutdown();
}

void CThreadPlaybackMain::PostProgress(const CString& text, int percent) {
    CString info;
    info.Format("%s %d %%", static_cast<const char*>(text), percent);
    Post(m_target, new Event_Thread_InfoStr(kThreadInitBlackFile, info));
}

void CThreadPlaybackMain::OnSearchProgress(int percent) {
    PostProgress(m_searchProgressText, percent);
}

void CThreadPlaybackMain::OnAnalyseProgress(int percent) {
    PostProgress(m_analyseProgressText, percent);
}

void CThreadPlaybackMain::OnDownloadEnd() {
    m_blackBoxReady.store(1);
}
