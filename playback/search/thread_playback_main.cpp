#include "playback/search/thread_playback_main.h"

#include <array>
#include <cstdlib>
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

// The sensor row of an event's detail: its leading decimal number less one.
int SensorRowOfDetail(const CString& detail) {
    return static_cast<int>(std::strtol(static_cast<const char*>(detail), nullptr, 10)) - 1;
}

void Post(IThemeElement* target, IThemeEvent* event) {
    PostThemeEvent(event, target);
}

}  // namespace

// What a day search needs besides the object: fixed when it starts, so that a later choice of source or
// day cannot change it under the worker.
struct CThreadPlaybackMain::SDaySearchBlock {
    CThreadPlaybackMain* owner;
    int daySerial;
    int year;
    int month;
    int day;
    int minChannelCount;
    CString fileText;
    CString logText;
};

// One whole-day download. Once the stopper gave up waiting, the run is abandoned: the late worker then
// leaves the ready flag and the tabs alone, which belong to the next day by then.
struct CThreadPlaybackMain::SWholeDayRun {
    std::atomic<bool> stopped{false};
    std::mutex lock;
    bool abandoned = false;
};

struct CThreadPlaybackMain::SWholeDayBlock {
    CThreadPlaybackMain* owner;
    int daySerial;
    std::shared_ptr<SWholeDayRun> run;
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
        m_lingering.Keep(std::move(m_worker));
    }
    m_worker.reset();
}

void CThreadPlaybackMain::ThreadSearchChannelAndLog(int year, int month, int day) {
    WaitForWorker(INFINITE);
    m_stop.store(0);
    m_blackBoxReady.store(0);
    m_searchSucceeded.store(0);
    ++m_daySerial;
    m_year = year;
    m_month = month;
    m_day = day;
    auto block = std::make_unique<SDaySearchBlock>(
        SDaySearchBlock{this, m_daySerial, year, month, day, m_minChannelCount,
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
    const int day = block.daySerial;
    auto range = std::make_unique<SDayRange>();
    Post(m_target, new TDayStamped<Event_Thread_InfoStr>(day, kThreadInitFileRange, block.fileText));
    if (!SearchFiles(block, *range)) {
        PostThreadEnd(kThreadFailed, kThreadInitChannel, m_target, {}, day);
        return;
    }
    PostThreadEnd(kThreadSucceeded, kThreadInitChannel, m_target, ThreadEventData::Own(std::move(range)),
                  day);
    Post(m_target, new TDayStamped<Event_Thread_InfoStr>(day, kThreadInitFileRange, block.logText));
    const bool logs = SearchLogs();
    PostThreadEnd(logs ? kThreadSucceeded : kThreadFailed, kThreadInitLog, m_target, {}, day);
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
    if (m_slider != nullptr) {
        m_slider->SetChannelCount(count);
    }
    if (found == 0) {
        m_searchSucceeded.store(0);
        return false;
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
    range.earliestStart = earliest;
    range.latestEnd = latest;
    range.channelCount = RoundChannelCount(count);
    m_searchSucceeded.store(1);
    return true;
}

bool CThreadPlaybackMain::WaitForLog(ESearchingState (IPlaybackSearch::*state)()) {
    // Asked before the first pause: a search may be done by the time it has started.
    for (;;) {
        const ESearchingState now = (m_search->*state)();
        if (now == Searching_Done) {
            return true;
        }
        if (now == Searching_Failed || m_stop.load() != 0) {
            return false;
        }
        Sleep(kLogPollMs);
    }
}

bool CThreadPlaybackMain::SearchLogs() {
    m_search->EventLog_Start();
    if (!WaitForLog(&IPlaybackSearch::EventLog_GetPos)) {
        return false;
    }
    std::vector<SSearchEventDataIo>* events = m_slider != nullptr ? m_search->GetEventDataIo() : nullptr;
    if (events != nullptr) {
        for (const SSearchEventDataIo& event : *events) {
            m_slider->AddEventItem(kEventTab, event.m_time);
            if (event.m_type != kSensorEventType && event.m_type != kSensorEventTypeEn) {
                continue;
            }
            const int row = SensorRowOfDetail(event.m_detail);
            if (row < kMaxSensorRow) {
                CString key;
                key.Format("%d", row);
                m_slider->AddSensorEvent(kSensorTab, event.m_time, event.m_time2, key);
            }
        }
    }
    // The time-line lays itself out again on the UI thread, when the page hears that the logs are in:
    // its layout is no worker's to touch. The user log's outcome does not change the day's.
    m_search->UserLog_Start();
    WaitForLog(&IPlaybackSearch::UserLog_GetPos);
    return true;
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
        if (m_wholeDayRun != nullptr && !m_wholeDayRun->stopped.load()) {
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
    m_wholeDayRun = std::make_shared<SWholeDayRun>();
    auto block = std::make_unique<SWholeDayBlock>(
        SWholeDayBlock{this, m_daySerial, m_wholeDayRun, COleDateTime(m_year, m_month, m_day, 0, 0, 0),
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
    SWholeDayRun& run = *block.run;
    const int day = block.daySerial;
    Post(m_target, new TDayStamped<Event_Thread_Start>(day, kThreadInitBlackFile, 0));
    Post(m_target, new TDayStamped<Event_Thread_InfoStr>(day, kThreadInitBlackFile, block.startText));
    const int result = m_search->NewStartThread(block.dayStart, block.dayEnd, 1);
    const std::lock_guard lock(run.lock);
    if (run.abandoned) {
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
    // The late worker may not touch what the next day fills; its clearing is done here instead.
    if (m_wholeDayRun != nullptr) {
        const std::lock_guard lock(m_wholeDayRun->lock);
        m_wholeDayRun->abandoned = true;
    }
    m_blackBoxReady.store(0);
    if (m_tabStrip != nullptr) {
        m_tabStrip->ClearDataTabs();
    }
    m_lingering.Keep(std::move(m_worker));
}

void CThreadPlaybackMain::MarkWholeDayStopped() {
    m_stop.store(1);
    if (m_wholeDayRun != nullptr) {
        m_wholeDayRun->stopped.store(true);
    }
}

void CThreadPlaybackMain::BlackFileStop_AutoTime() {
    // The run is marked stopped before the library cuts its download short, or its worker would take
    // the cut for a reprioritisation and begin the next slot.
    m_scheduler.StopAndReset();
    m_search->BlackFileStop();
    m_search->NewStopThread(kStopReasonStop);
}

bool CThreadPlaybackMain::IsOfAnotherDay(IThemeEvent* event) const {
    const CDayStamp* stamp = DayStampOf(event);
    return stamp != nullptr && stamp->GetDaySerial() != m_daySerial;
}

void CThreadPlaybackMain::Shutdown() {
    m_stop.store(1);
    if (m_wholeDayRun != nullptr) {
        m_wholeDayRun->stopped.store(true);
    }
    if (m_search != nullptr) {
        m_search->BlackFileStop();
        m_search->NewStopThread(kStopReasonStop);
    }
    WaitForWorker(INFINITE);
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
