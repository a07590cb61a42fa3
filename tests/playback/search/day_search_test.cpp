/*
 * Drives the playback thread object with a scripted search and checks what it posts to the page
 * and puts on the time-line. The fixture wires in the collector, the slider and the search; a test
 * then scripts the search, starts a search or a download, and pumps messages until the awaited
 * event is in the collector. Several checks that nothing more comes first shut the thread object
 * down and pump on, so that a late event would still be seen.
 */
#include <gtest/gtest.h>

#include <vector>

#include "contracts/day_range.h"
#include "contracts/thread_events.h"
#include "frame/theme_text.h"
#include "playback/search/thread_playback_main.h"
#include "platform/data/data_records.h"
#include "tests/playback/support/event_collector.h"
#include "tests/playback/support/recording_slider.h"
#include "tests/playback/support/scripted_search.h"
#include "tests/support/message_pump.h"

using playback_test::CEventCollector;
using playback_test::CRecordingSlider;
using playback_test::CScriptedSearch;

namespace {

SKzSearchFile Recording(int channel, int startHour, int endHour, int type = 0) {
    SKzSearchFile file;
    file.m_channel = channel;
    file.m_start = COleDateTime(2024, 5, 6, startHour, 0, 0);
    file.m_end = COleDateTime(2024, 5, 6, endHour, 0, 0);
    file.m_fileType = type;
    return file;
}

SSearchEventDataIo Event(const char* type, const char* detail) {
    SSearchEventDataIo event;
    event.m_type = type;
    event.m_detail = detail;
    event.m_time = COleDateTime(2024, 5, 6, 9, 0, 0);
    return event;
}

class DaySearch : public ::testing::Test {
  protected:
    DaySearch() { m_thread.Wire(&m_page, &m_slider, &m_search, nullptr); }

    // The minimum travels as the source's channel count, so it is filled in and handed over before
    // the search starts.
    void SearchWithMinimum(int minimum) {
        m_source.m_dataType = KzData_Device;
        m_source.m_channelCount = minimum;
        m_thread.SetSource(&m_source);
        m_thread.ThreadSearchChannelAndLog(2024, 5, 6);
    }
    bool PumpUntilEnded(const char* thread) {
        // Count takes events of any type under this name, so the wait is over at the first of
        // them, be it a start or an end.
        return test_support::PumpUntil([&] { return m_page.Count(thread) > 0; });
    }

    CEventCollector m_page;
    CRecordingSlider m_slider;
    CScriptedSearch m_search;
    SDataDeviceInfo m_source;
    // Declared last, so it is destroyed first, while the page, slider, search and source whose
    // addresses it was given still exist.
    CThreadPlaybackMain m_thread;
};

TEST_F(DaySearch, ReportsTheDayThenItsLogsInOrder) {
    m_search.SetFiles(1, {Recording(0, 8, 9), Recording(4, 7, 10, 1)}, 5);
    SearchWithMinimum(2);
    ASSERT_TRUE(PumpUntilEnded(kThreadInitLog));

    const std::vector<CString> order{kThreadInitFileRange, kThreadInitChannel, kThreadInitFileRange,
                                     kThreadInitLog};
    ASSERT_EQ(m_page.events.size(), order.size());
    for (size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(m_page.events[i].thread, order[i]) << i;
    }
    EXPECT_EQ(m_page.events[3].result, kThreadSucceeded);
    // The recordings span 8 to 9 and 7 to 10, so the range runs from 7 to 10. The 5 channels found
    // beat the minimum of 2 and give 5 rows, which the range rounds up to 8.
    ASSERT_EQ(m_page.ranges.size(), 1u);
    EXPECT_EQ(m_page.ranges[0].earliestStart, COleDateTime(2024, 5, 6, 7, 0, 0));
    EXPECT_EQ(m_page.ranges[0].latestEnd, COleDateTime(2024, 5, 6, 10, 0, 0));
    EXPECT_EQ(m_page.ranges[0].channelCount, 8);
    EXPECT_EQ(m_slider.ChannelCount(), 5);
    ASSERT_EQ(m_slider.ChannelItems().size(), 2u);
    EXPECT_EQ(m_slider.ChannelItems()[1].type, 1) << "alarm recording";
    EXPECT_EQ(m_thread.GetSearchSucceeded(), 1);
}

TEST_F(DaySearch, ChannelCountsAreRaisedToTheMinimumAndRoundedUpToAStep) {
    struct SCase {
        int found;
        int minimum;
        int rows;
        int rounded;
    };
    // Rows are the larger of found and minimum: 5 and 2 give 5, 0 and 16 give 16. The range then
    // rounds up, 5 to 8 and 13 to 16, while 16 and 200 stay.
    for (const SCase& c :
         {SCase{5, 2, 5, 8}, SCase{0, 16, 16, 16}, SCase{200, 0, 200, 200}, SCase{13, 0, 13, 16}}) {
        // A collector shared between cases would still hold the last case's log event and end the
        // wait at once. The thread object comes after the two it points to, so it is destroyed
        // before them.
        CEventCollector page;
        CRecordingSlider slider;
        CThreadPlaybackMain thread;
        thread.Wire(&page, &slider, &m_search, nullptr);
        m_search.SetFiles(1, {}, c.found);
        m_source.m_channelCount = c.minimum;
        thread.SetSource(&m_source);
        thread.ThreadSearchChannelAndLog(2024, 5, 6);
        ASSERT_TRUE(test_support::PumpUntil([&] { return page.Count(kThreadInitLog) > 0; })) << c.found;
        EXPECT_EQ(slider.ChannelCount(), c.rows) << c.found;
        ASSERT_EQ(page.ranges.size(), 1u);
        EXPECT_EQ(page.ranges[0].channelCount, c.rounded) << c.found;
        // An empty file list still yields a range; its start is this far date and not the time of
        // a recording.
        EXPECT_EQ(page.ranges[0].earliestStart, COleDateTime(3000, 1, 1, 1, 1, 1)) << "no recording found";
    }
}

TEST_F(DaySearch, AFailedFileSearchEndsTheDayWithoutLogs) {
    // The -1 for channels found loses to the minimum of 4, so the slider still gets 4 rows.
    m_search.SetFiles(0, {}, -1);
    SearchWithMinimum(4);
    ASSERT_TRUE(PumpUntilEnded(kThreadInitChannel));
    m_thread.Shutdown();
    // The condition never holds, so the pump runs to its limit of 50 and gives a stray log event
    // time to arrive before its absence is checked.
    test_support::PumpUntil([] { return false; }, 50);

    EXPECT_EQ(m_page.events.back().result, kThreadFailed);
    EXPECT_FALSE(m_page.events.back().hasData);
    EXPECT_EQ(m_page.Count(kThreadInitLog), 0);
    EXPECT_EQ(m_slider.ChannelCount(), 4) << "the rows are set also when the search fails";
    EXPECT_EQ(m_thread.GetSearchSucceeded(), 0);
}

TEST_F(DaySearch, SensorEventsGoToTheSensorTabByTheirDetailLessOne) {
    // Both spellings of the sensor type count; the alarm does not. The key is the detail less one:
    // "3" gives 2, and "x" reads as 0 and gives -1. "9" and "99999999999" stay in the full event
    // list but make no sensor entry.
    m_search.SetEvents({Event("传感器事件", "3"), Event("SensorEvent", "9"), Event("SensorEvent", "x"),
                        Event("报警", "1"), Event("SensorEvent", "-2147483648"),
                        Event("SensorEvent", "-99999999999"), Event("SensorEvent", "99999999999")});
    SearchWithMinimum(1);
    ASSERT_TRUE(PumpUntilEnded(kThreadInitLog));

    EXPECT_EQ(m_slider.Events().size(), 7u);
    const auto sensors = m_slider.SensorEvents();
    ASSERT_EQ(sensors.size(), 4u);
    EXPECT_EQ(sensors[0].key, "2");
    EXPECT_EQ(sensors[1].key, "-1") << "a detail without digits";
    // -2147483648 less one does not fit a 32-bit int, so the subtraction has to be done in a wider
    // type.
    EXPECT_EQ(sensors[2].key, "-2147483649") << "the lowest int, less one";
    EXPECT_EQ(sensors[3].key, "-2147483649") << "below the range of an int";
    EXPECT_EQ(sensors[0].tab, "Tab_Sensor");
    EXPECT_EQ(m_slider.Refreshes(), 0) << "the worker leaves the time-line's layout to the UI thread";
}

TEST_F(DaySearch, StoppingDuringTheLogSearchFailsTheLogsSoon) {
    // Kept running, the log search is still open when Stop is called; waiting for the channel
    // event first puts the stop after the channel stage.
    m_search.SetEventLogState(Searching_Running);
    SearchWithMinimum(1);
    ASSERT_TRUE(PumpUntilEnded(kThreadInitChannel));
    const ULONGLONG before = GetTickCount64();
    m_thread.Stop();
    ASSERT_TRUE(PumpUntilEnded(kThreadInitLog));
    EXPECT_LT(GetTickCount64() - before, 1000u);
    EXPECT_EQ(m_page.events.back().result, kThreadFailed);
}

// A day search still in its logs when the whole-day download gives up waiting for it is left behind:
// it puts nothing more on the time-line and posts nothing, and the next day's search waits for it.
TEST_F(DaySearch, ASearchThatOutlastsTheWaitForItIsLeftSilent) {
    m_search.SetEventLogState(Searching_Running);
    m_search.SetEvents({Event("报警", "1")});
    SearchWithMinimum(1);
    ASSERT_TRUE(PumpUntilEnded(kThreadInitChannel));
    m_thread.SetDownloadMode(kDownloadModeWholeDay);
    m_thread.StartBlackFile();  // gives up on the search after its bounded wait
    // Released only after the wait was given up, so the abandoned search can finish too. Its copy
    // of the scripted event would make two on the time-line.
    m_search.SetEventLogState(Searching_Done);
    m_thread.ThreadSearchChannelAndLog(2024, 5, 7);
    ASSERT_TRUE(PumpUntilEnded(kThreadInitLog));
    m_thread.Shutdown();
    PumpMessages();
    EXPECT_EQ(m_page.Count(kThreadInitLog), 1) << "only the next day's search told its logs";
    EXPECT_EQ(m_slider.Events().size(), 1u) << "only the next day's events are on the time-line";
}

// The library hears of the stop first, so that a download that only its BlackFileStop cuts short ends
// before the scheduler waits for its worker; the scheduler's own stop cuts once more what began since.
TEST_F(DaySearch, StoppingTheQuarterHoursTellsTheLibraryBeforeTheScheduler) {
    m_search.HoldDownloads(true);
    m_thread.SetTimeRange(COleDateTime(2024, 5, 6, 8, 0, 0), COleDateTime(2024, 5, 6, 9, 0, 0));
    ASSERT_TRUE(test_support::PumpUntil([&] { return m_search.Waiting() == 1; }));
    m_thread.BlackFileStop_AutoTime();
    EXPECT_EQ(m_search.StopCalls(),
              (std::vector<CString>{"BlackFileStop", "NewStopThread 1", "NewStopThread 1"}));
    EXPECT_FALSE(m_thread.GetScheduler().IsRunning());
}

class WholeDayDownload : public DaySearch {
  protected:
    void StartDownload() {
        m_thread.SetDownloadMode(kDownloadModeWholeDay);
        m_thread.StartBlackFile();
    }
};

TEST_F(WholeDayDownload, EndsWithTheAllEndEventAndReadyData) {
    StartDownload();
    ASSERT_TRUE(PumpUntilEnded(kThreadInitBlackFileAllEnd));
    EXPECT_EQ(m_page.events.front().type, "Event_Thread_Start");
    EXPECT_EQ(m_thread.GetBlackBoxReady(), 1);
    EXPECT_EQ(m_slider.RangeUpdates(), 1);
}

TEST_F(WholeDayDownload, AFailureIsReportedUnderTheDownloadsOwnName) {
    m_search.SetDownloadResult(kDownloadFailed);
    StartDownload();
    // Success and failure end under different names, and PumpUntilEnded would accept any type of
    // event, so the wait looks for the end type itself. The empty check must come first, as back()
    // needs an element.
    ASSERT_TRUE(test_support::PumpUntil(
        [&] { return !m_page.events.empty() && m_page.events.back().type == "Event_Thread_End"; }));
    EXPECT_EQ(m_page.events.back().thread, kThreadInitBlackFile);
    EXPECT_EQ(m_page.events.back().result, kThreadFailed);
    EXPECT_EQ(m_thread.GetBlackBoxReady(), 0);
}

TEST_F(WholeDayDownload, AStoppedOrDisabledDownloadReportsNoEnd) {
    m_search.HoldDownloads(true);
    StartDownload();
    ASSERT_TRUE(test_support::PumpUntil([&] { return m_search.Waiting() == 1; }));
    m_thread.Stop();
    // With the black box disabled, the second start asks nothing of the library, which is why one
    // download is counted below.
    m_thread.SetBlackBoxEnabled(0);
    StartDownload();
    m_thread.Shutdown();
    test_support::PumpUntil([] { return false; }, 100);
    for (const auto& event : m_page.events) {
        EXPECT_NE(event.type, "Event_Thread_End");
    }
    EXPECT_EQ(m_search.Downloads().size(), 1u);
}

// The library ignores the stop; the stopper gives up after its bounded wait, and the next day must not
// hear from the late worker, which is joined when the object goes.
TEST_F(WholeDayDownload, AWorkerThatOutlastsTheStopWaitStaysSilentAndOwned) {
    m_search.HoldDownloads(true);
    m_search.IgnoreStops(true);
    StartDownload();
    ASSERT_TRUE(test_support::PumpUntil([&] { return m_search.Waiting() == 1; }));
    m_thread.Stop();
    m_thread.SetDownloadMode(kDownloadModeQuarterHours);
    // Let go only after Stop has returned and the mode has changed, so the worker comes back to an
    // object that has moved on.
    m_search.HoldDownloads(false);
    test_support::PumpUntil([&] { return m_search.Waiting() == 0; });
    m_thread.Shutdown();
    test_support::PumpUntil([] { return false; }, 100);
    EXPECT_EQ(m_page.Count(kThreadInitBlackFileAllEnd), 0);
    EXPECT_EQ(m_thread.GetBlackBoxReady(), 0);
}

TEST_F(DaySearch, ProgressTextsCarryThePercentage) {
    m_thread.OnSearchProgress(40);
    m_thread.OnAnalyseProgress(7);
    ASSERT_TRUE(test_support::PumpUntil([&] { return m_page.events.size() == 2; }));
    EXPECT_EQ(m_page.events[0].info, GetThemeText("PlaybackMain_3", "F开始搜索黑匣子文件") + " 40 %");
    EXPECT_EQ(m_page.events[1].info, GetThemeText("PlaybackMain_4", "F开始分析黑匣子文件") + " 7 %");
}

}  // namespace
