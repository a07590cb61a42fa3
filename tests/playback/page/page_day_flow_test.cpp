#include <gtest/gtest.h>

#include <vector>

#include "contracts/user_playback_event_list.h"
#include "platform/client/kz_map.h"
#include "platform/data/data_environment.h"
#include "playback/bar/playback_bar_events.h"
#include "playback/page/fixed_text.h"
#include "playback/page/user_play_back_main.h"
#include "tests/playback/support/message_answerer.h"
#include "tests/playback/support/recording_slider.h"
#include "tests/playback/support/scripted_search.h"
#include "tests/support/message_pump.h"
#include "tests/support/temp_files.h"

using playback_test::CMessageAnswerer;
using playback_test::CRecordingSlider;
using playback_test::CScriptedSearch;

namespace {

// A list as the page sees it: it writes down what it was told, in order.
class CRecordingFollower : public IUserPlaybackEventList {
  public:
    IThemeElement* GetElement() override { return nullptr; }
    void SetPlaybackData(IPlaybackData* data) override {
        this->data = data;
        calls.push_back("data");
    }
    void Clear() override { calls.push_back("clear"); }
    void ClearOneDay() override { calls.push_back("clearday"); }
    void SetEventMsg(IUserPlaybackEventMsg*) override { calls.push_back("msg"); }
    void OnDayLoaded(int year, int month, int day) override {
        calls.push_back("day");
        loadedDay = {year, month, day};
    }
    void OnLogLoaded() override { calls.push_back("logs"); }
    void SetPlayTime(COleDateTime) override { calls.push_back("time"); }
    int Count(const char* call) const {
        int count = 0;
        for (const CString& seen : calls) {
            count += seen == call ? 1 : 0;
        }
        return count;
    }
    IPlaybackData* data = nullptr;
    std::vector<CString> calls;
    std::vector<int> loadedDay;
};

// The client's map as the page and its track list use it.
class CMapRecord : public IKzMapMain, public IKzMapView {
  public:
    IKzMapView* GetMapView() override { return this; }
    IThemeElement* GetElement() override { return nullptr; }
    void ShowDevice(CString) override {}
    void AddObserver(IKzMapObserver* observer) override { observers.push_back(observer); }
    void SetZoom(double value) override { zoom = value; }
    void ClearMarks() override {}
    void ClearTrack() override { ++trackClears; }
    void ClearObjects() override {}
    void SetTrack(int, CString, SGpsTrackSegment*) override {}
    void SetNoTrack(CString) override {}
    void MoveToTime(CString, COleDateTime) override {}
    void MoveToPosition(CString, double, double, int) override {}
    std::vector<IKzMapObserver*> observers;
    double zoom = 0;
    int trackClears = 0;
};

SKzSearchFile Recording(int channel, int hour) {
    SKzSearchFile file;
    file.m_channel = channel;
    file.m_start = COleDateTime(2024, 5, 6, hour, 0, 0);
    file.m_end = COleDateTime(2024, 5, 6, hour + 1, 0, 0);
    return file;
}

class PlaybackPage : public ::testing::Test {
  protected:
    PlaybackPage() {
        m_page.SetSearchForTest(&m_search);
        m_page.CreateElement(nullptr);
        m_page.AddEventList(&m_list);
    }
    ~PlaybackPage() override { m_page.DestroyElement(); }

    CScriptedSearch m_search;
    CRecordingFollower m_list;
    CUserPlayBackMain m_page;
};

TEST_F(PlaybackPage, AFollowerGetsItsSinkBeforeItsDataAndNullIsIgnored) {
    m_page.AddEventList(nullptr);
    EXPECT_EQ(m_list.calls, (std::vector<CString>{"msg", "data"}));
    EXPECT_EQ(m_list.data, static_cast<IPlaybackData*>(&m_page));
}

TEST_F(PlaybackPage, AChosenDayIsSearchedAndReachesTheFollowers) {
    m_search.SetFiles(1, {Recording(0, 8), Recording(2, 9)}, 3);
    m_page.OnDaySelected(2024, 5, 6);
    ASSERT_TRUE(test_support::PumpUntil([&] { return m_list.Count("logs") == 1; }));
    EXPECT_EQ(m_list.loadedDay, (std::vector<int>{2024, 5, 6}));
    EXPECT_EQ(m_list.Count("clearday"), 1);
    const SPlaybackDevice* device = m_page.GetDeviceInfo();
    EXPECT_EQ(device->channelCount, 4);
    EXPECT_EQ(device->dayStart, COleDateTime(2024, 5, 6, 8, 0, 0));
    EXPECT_EQ(device->dayEnd, COleDateTime(2024, 5, 6, 10, 0, 0));
}

// The second choice waits for the first search's worker, whose events are still queued: they belong to
// the day that was left and must neither load it nor end the new day's wait.
TEST_F(PlaybackPage, AQuickDayChangeDropsTheEventsOfTheDayLeft) {
    m_search.SetFiles(1, {Recording(0, 8)}, 1);
    // Started without the wait dialog, whose loop would deliver the first day's events at once.
    m_page.GetThreadObject().ThreadSearchChannelAndLog(2024, 5, 6);
    m_page.OnDaySelected(2024, 5, 7);
    ASSERT_TRUE(test_support::PumpUntil([&] { return m_list.Count("logs") >= 1; }));
    m_page.GetThreadObject().Shutdown();  // joins the worker: whatever it posted is queued now
    PumpMessages();
    EXPECT_EQ(m_list.Count("day"), 1);
    EXPECT_EQ(m_list.Count("logs"), 1);
    EXPECT_EQ(m_page.GetThreadObject().GetDay(), 7);
}

// Another source chosen while a day's search runs leaves the day from within its wait dialog: the
// day's events are dropped from then on, the one that would close the wait among them, so leaving the
// day must close the wait itself. Until it does, the loop below would never end: after a while the
// test gives up on that, fails, and lets a new day's search close the dialog.
struct SLeaveDuringSearch {
    static constexpr UINT kPollMs = 20;
    static constexpr ULONGLONG kGiveUpMs = 5000;
    CUserPlayBackMain* page;
    CRecordingFollower* list;
    CScriptedSearch* search;
    ULONGLONG giveUpAt;
    bool left = false;
    bool gaveUp = false;
};
SLeaveDuringSearch* g_leave = nullptr;

void CALLBACK LeaveDayDuringSearch(HWND, UINT, UINT_PTR, DWORD) {
    SLeaveDuringSearch& run = *g_leave;
    if (!run.left && run.list->Count("day") == 1) {
        run.left = true;
        run.page->ClearOneDay();
    } else if (run.left && !run.gaveUp && GetTickCount64() >= run.giveUpAt) {
        run.gaveUp = true;
        run.search->SetEventLogState(Searching_Done);
        run.page->OnDaySelected(2024, 5, 7);
    }
}

TEST_F(PlaybackPage, LeavingADayWhileItsSearchRunsClosesItsWaitDialog) {
    m_search.SetFiles(1, {Recording(0, 8)}, 1);
    m_search.SetEventLogState(Searching_Running);  // the log search holds until the day is stopped
    SLeaveDuringSearch run{&m_page, &m_list, &m_search, GetTickCount64() + SLeaveDuringSearch::kGiveUpMs};
    g_leave = &run;
    const UINT_PTR timer = SetTimer(nullptr, 0, SLeaveDuringSearch::kPollMs, &LeaveDayDuringSearch);
    m_page.OnDaySelected(2024, 5, 6);  // returns when its wait dialog has closed
    KillTimer(nullptr, timer);
    g_leave = nullptr;
    EXPECT_TRUE(run.left);
    EXPECT_FALSE(run.gaveUp) << "the wait dialog stayed up after its day was left";
    EXPECT_EQ(m_list.Count("logs"), 0) << "the day left reported its logs";
    // The page takes the next day as usual, with a wait dialog of its own.
    m_search.SetEventLogState(Searching_Done);
    m_page.OnDaySelected(2024, 5, 7);
    EXPECT_EQ(m_list.Count("logs"), 1);
}

// The page's own track list follows the day once the client hands over its map.
TEST_F(PlaybackPage, TheMapGetsTheTrackListAsObserverAndFollower) {
    CMapRecord map;
    m_page.SetMapMain(&map);
    ASSERT_EQ(map.observers.size(), 1U);
    EXPECT_EQ(map.zoom, 13.0);
    m_search.SetFiles(1, {Recording(0, 8)}, 1);
    m_page.OnDaySelected(2024, 5, 6);
    ASSERT_TRUE(test_support::PumpUntil([&] { return m_list.Count("day") == 1; }));
    EXPECT_EQ(map.trackClears, 1) << "the track list was told of the day";
}

TEST_F(PlaybackPage, PlayTimesWithinOneSecondFanOutOnce) {
    m_page.OnPlayMessage(0, "playtime;2024-05-06 10:15:30");
    m_page.OnPlayMessage(0, "playtime;2024-05-06 10:15:30");
    m_page.OnPlayMessage(0, "playtime;2024-05-06 11:15:30");
    EXPECT_EQ(m_page.OnPlayMessage(0, "other;x"), 0);
    EXPECT_EQ(m_list.Count("time"), 2);
}

// Changing the day or closing the page while a download holds must stop and join its worker.
TEST_F(PlaybackPage, LeavingADayDuringItsDownloadsIsClean) {
    m_search.HoldDownloads(true);
    m_page.GetThreadObject().SetDownloadMode(kDownloadModeQuarterHours);
    m_page.OnDaySelected(2024, 5, 6);
    ASSERT_TRUE(test_support::PumpUntil([&] { return m_list.Count("logs") == 1; }));
    m_page.GetThreadObject().StartBlackFile();
    ASSERT_TRUE(test_support::PumpUntil([&] { return m_search.Waiting() == 1; }));
    m_page.OnDaySelected(2024, 5, 7);
    ASSERT_TRUE(test_support::PumpUntil([&] { return m_list.Count("logs") == 2; }));
    EXPECT_EQ(m_search.Waiting(), 0) << "the first day's download was stopped";
    m_page.GetThreadObject().StartBlackFile();
    ASSERT_TRUE(test_support::PumpUntil([&] { return m_search.Waiting() == 1; }));
    EXPECT_EQ(SlotOfTime(m_search.Downloads().back()), 0);
    EXPECT_EQ(m_search.Downloads().back().GetDay(), 7);
}

// A seek on the time-line reaches the page as the bar's move event; in quarter-hour mode its slot is
// fetched as soon as the slot in work is given up.
TEST_F(PlaybackPage, ASeekMakesItsQuarterHourTheNextFetched) {
    m_search.HoldDownloads(true);
    m_page.GetThreadObject().SetDownloadMode(kDownloadModeQuarterHours);
    m_page.OnDaySelected(2024, 5, 6);
    ASSERT_TRUE(test_support::PumpUntil([&] { return m_list.Count("logs") == 1; }));
    m_page.GetThreadObject().StartBlackFile();
    ASSERT_TRUE(test_support::PumpUntil([&] { return m_search.Waiting() == 1; }));
    Event_CKzPlayBackBar_MoveTo seek(COleDateTime(2024, 5, 6, 14, 20, 0));
    m_page.OnEvent(&seek);
    m_search.Release();
    ASSERT_TRUE(test_support::PumpUntil([&] { return m_search.Downloads().size() >= 2; }));
    EXPECT_EQ(SlotOfTime(m_search.Downloads()[1]), 57);
}

// Every kind of file that fails to open says so once and closes the wait dialog (OpenFile returns only
// when it is closed); a GPS file also ends the time-line's loading state, with samples or without. The
// page then takes the next choice.
TEST_F(PlaybackPage, AFileThatCannotBeOpenedIsReportedAndLeavesThePageFree) {
    struct SCase {
        const char* path;
        int gpsLoaded;
        int messages;
        int loadings;
    };
    SDataEnvironmentPaths paths;
    paths.user = (test_support::MakeTempFolder("open-file") + "user\\").c_str();
    CDataEnvironment::GetData()->Configure(paths);
    CDataEnvironment::GetData()->SetIniDataUser("Playback", "FileType", "264,0;ZIP,1;GPS,2");
    CRecordingSlider slider;
    m_page.SetSliderForTest(&slider);
    for (const SCase& c : {
             SCase{"C:\\rec\\a.264", 1, 1, 0}, SCase{"C:\\rec\\a.zip", 1, 1, 0},
             SCase{"C:\\rec\\a.gps", 0, 1, 1},
             SCase{"C:\\rec\\empty.gps", 1, 0, 1},  // loaded, but no position in it
         }) {
        m_search.SetGpsLoadResult(c.gpsLoaded);
        const int loadingsBefore = slider.Loadings();
        const int endsBefore = slider.LoadingEnds();
        CMessageAnswerer answerer;
        EXPECT_EQ(m_page.OpenFile(c.path), 1) << c.path;
        EXPECT_EQ(answerer.Count(), c.messages) << c.path;
        EXPECT_EQ(slider.Loadings() - loadingsBefore, c.loadings) << c.path;
        EXPECT_EQ(slider.LoadingEnds() - endsBefore, c.loadings) << c.path;
    }
    m_page.SetSliderForTest(nullptr);
    m_search.SetFiles(1, {Recording(0, 8)}, 1);
    m_page.OnDaySelected(2024, 5, 6);
    ASSERT_TRUE(test_support::PumpUntil([&] { return m_list.Count("logs") == 1; }));
}

TEST(FixedText, CutsBeforeTheCharacterThatWouldOverrun) {
    char field[6];
    EXPECT_TRUE(CopyFixedText(field, "abcde"));
    EXPECT_STREQ(field, "abcde");
    EXPECT_FALSE(CopyFixedText(field, "abcdef"));
    EXPECT_STREQ(field, "abcde");
    // Two double-byte characters of code page 936, then one more: the third does not fit whole.
    EXPECT_FALSE(CopyFixedText(field, "\xB0\xA1\xB0\xA1\xB0\xA1"));
    EXPECT_STREQ(field, "\xB0\xA1\xB0\xA1");
    EXPECT_FALSE(CopyFixedText(field, "abcd\xB0\xA1"));
    EXPECT_STREQ(field, "abcd");
}

}  // namespace

#include "playback/page/file_kind.h"

namespace {

TEST(OpenedFileKind, TheTableGivesTheKindAfterTheExtension) {
    struct SCase {
        const char* path;
        const char* table;
        EOpenFileKind kind;
    };
    const char* table = "264,0;ZIP,1;GPS,2";
    for (const SCase& c : {
             SCase{"C:\\rec\\a.264", table, EOpenFileKind::Single},
             SCase{"C:\\rec\\a.zip", table, EOpenFileKind::Zip},
             SCase{"C:\\rec\\day.Gps", table, EOpenFileKind::Gps},
             SCase{"C:\\rec\\a.avi", table, EOpenFileKind::None},
             // "64" is found inside "264" first and takes the kind that follows there.
             SCase{"C:\\rec\\a.64", "264,0;64,2", EOpenFileKind::Single},
             SCase{"C:\\rec\\a.264", "264", EOpenFileKind::None},  // the kind would lie beyond the table
             SCase{"C:\\rec\\a.264", "264,", EOpenFileKind::None},
             SCase{"GPS", table, EOpenFileKind::Gps},  // no "." : the whole path is the extension
         }) {
        EXPECT_EQ(FileKindOf(c.path, c.table), c.kind) << c.path << " in " << c.table;
    }
}

TEST(OpenedFileKind, TheChooserOffersTheFirstFieldOfEveryRecord) {
    EXPECT_EQ(OfferedExtensions("264,0;ZIP,1;GPS,2;"), (std::vector<CString>{"264", "ZIP", "GPS"}));
    EXPECT_EQ(OfferedExtensions("264"), (std::vector<CString>{"264"}));
    EXPECT_EQ(OfferedExtensions(";;264,0;,1"), (std::vector<CString>{"264"}));
    EXPECT_TRUE(OfferedExtensions("").empty());
}

}  // namespace

#include "playback/page/kz_playback_menu.h"

namespace {

TEST(VideoMenu, OnlyTheTwoKnownAspectsAreSavedAsSuch) {
    EXPECT_EQ(VideoRatioOfAspect(16, 9), 1);
    EXPECT_EQ(VideoRatioOfAspect(4, 3), 0);
    EXPECT_EQ(VideoRatioOfAspect(-1, -1), -1);
    EXPECT_EQ(VideoRatioOfAspect(5, 4), -1);
}

// The framework's menu class is there; a page without a video wall still takes every command.
TEST(VideoMenu, CommandsWithoutAVideoWallAreSafe) {
    CKzPlaybackMenu menu;
    menu.Build(nullptr, "Playback", nullptr);
    menu.OnCommand("Menu_Size_4_3");
    EXPECT_EQ(menu.SetFullWindowCheck(1), 1);
    menu.Close();
}

}  // namespace
