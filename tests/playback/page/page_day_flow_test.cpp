#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "contracts/thread_events.h"
#include "contracts/user_playback_event_list.h"
#include "platform/client/client_host.h"
#include "platform/client/kz_data_tree.h"
#include "platform/client/kz_map.h"
#include "host/data/search_source.h"
#include "host/data/stand_in_settings.h"
#include "host/data/zip_archive.h"
#include "host/theme/controls/list_box.h"
#include "platform/data/data_environment.h"
#include "platform/data/kz_data_info.h"
#include "platform/data/system_api.h"
#include "platform/data/unit_change.h"
#include "platform/theme/theme_controls.h"
#include "contracts/kz_video_playback.h"
#include "timeline/control_player.h"
#include "playback/bar/playback_bar_events.h"
#include "playback/bar/user_play_back_bar.h"
#include "playback/page/user_play_back_main.h"
#include "tests/playback/support/message_answerer.h"
#include "tests/playback/support/page_markup.h"
#include "tests/support/message_pump.h"
#include "tests/support/temp_files.h"

using playback_test::CMessageAnswerer;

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
    void ClearOneDay() override {
        calls.push_back("clearday");
        if (onDayCleared) {
            onDayCleared();
        }
    }
    void SetEventMsg(IUserPlaybackEventMsg*) override { calls.push_back("msg"); }
    void OnDayLoaded(int year, int month, int day) override {
        calls.push_back("day");
        loadedDay = {year, month, day};
        if (onDayLoaded) {
            onDayLoaded();
        }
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
    std::function<void()> onDayLoaded;   // what the operator does once the day reaches the lists
    std::function<void()> onDayCleared;  // what happens meanwhile, once the page clears the lists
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
    void ClearObjects() override { ++objectClears; }
    void SetTrack(int, CString, SGpsTrackSegment*) override {}
    void SetNoTrack(CString) override {}
    void MoveToTime(CString, COleDateTime) override {}
    void MoveToPosition(CString, double, double, int) override {}
    std::vector<IKzMapObserver*> observers;
    double zoom = 0;
    int trackClears = 0;
    int objectClears = 0;
};

// The client's device tree: it counts the refreshes the page asks of it.
class CCountingTree : public IKzDataTree {
  public:
    void SetMenuItems(const std::vector<SDataTreeMenuItem>& items) override { menuItems = items; }
    void AddObserver(IKzDataTree_Observer*) override {}
    void SetSelection(int, CString, int) override {}
    void OnDayCleared() override {}
    void OnSourceCleared() override {}
    void OnSearchStarted() override {}
    void UpdateLayout() override {}
    void SetDisplayOptions(const unsigned char*) override {}
    void SetOption(int) override {}
    void SetActive(int) override {}
    void RefreshFirst() override {}
    void RefreshSecond() override { ++secondRefreshes; }
    void RefreshThird() override {}
    void SetInfoText(CString) override {}
    int secondRefreshes = 0;
    std::vector<SDataTreeMenuItem> menuItems;
};

// The client's object that holds the device tree.
class CTreeHostStandIn : public IKzTreeHost {
  public:
    explicit CTreeHostStandIn(IKzDataTree* tree) : m_tree(tree) {}
    void ReservedA() override {}
    IKzDataTree* GetDataTree() override { return m_tree; }

  private:
    IKzDataTree* m_tree;
};

// The client's object that hands the page its shared data and its network-device messages.
class CClientHostStandIn : public IKzClientHost {
  public:
    CKzDataInfo* GetDataInfo() override { return CKzDataInfo::GetData(); }
    void ReservedA() override {}
    void ReservedB() override {}
    CFMessageSubject* GetMessageSubject() override { return &messages; }
    CFMessageSubject messages;
};

// A page that goes leaves the client's message subject, whose message window would otherwise deliver
// the next device message to freed memory.
TEST(PlaybackPageLife, APageThatGoesLeavesTheClientsMessageSubject) {
    playback_test::CProgramMarkup markup;
    CClientHostStandIn host;
    {
        CUserPlayBackMain page;
        page.CreateElement(nullptr);
        page.Init(&host, nullptr);
        ASSERT_EQ(host.messages.GetObjects().size(), 1u);
        page.DestroyElement();
    }
    EXPECT_TRUE(host.messages.GetObjects().empty());
}

// The page's markup from the program folder, with the real bar and time-line, over a recorder folder
// read by the real data library, whose downloads the stand-in settings make hold or fail.
class PlaybackPage : public ::testing::Test {
  protected:
    static constexpr const char* kRecorder = "page-bus";

    PlaybackPage() {
        m_root = CString(test_support::MakeTempFolder("page-day").c_str());
        WriteRecorder();
        SDataEnvironmentPaths paths;
        paths.exe = test_support::ProgramFolder().c_str();  // the tab strip's definitions
        paths.user = m_root + "user\\";
        CDataEnvironment::GetData()->Configure(paths);
        CDataEnvironment::GetData()->SetIniDataUser("Playback", "FileType", "264,0;ZIP,1;GPS,2");
        SetDataStandInSettings({});
        m_page.CreateElement(nullptr);
        m_page.AddEventList(&m_list);
    }
    ~PlaybackPage() override {
        m_page.DestroyElement();
        SetDataStandInSettings({});
        CKzDataInfo::GetData()->GetDevices().DeleteData(kRecorder);
        CFSystemApi::DirDelete(m_root);
    }

    void Write(const CString& path, const char* text) {
        ASSERT_TRUE(test_support::WriteTextFile(path.GetString(), text)) << path.GetString();
    }
    void WriteDay(const char* day, const char* files, const char* blackBox, const char* events = nullptr) {
        const CString folder = m_root + "bus\\" + day + "\\";
        ASSERT_EQ(CFSystemApi::DirCreate(folder), 1);
        Write(folder + "files.txt", files);
        if (blackBox != nullptr) {
            Write(folder + "blackbox.txt", blackBox);
        }
        if (events != nullptr) {
            Write(folder + "events.txt", events);
        }
    }
    // 05-06 and 05-07 are sound days; 05-08's recordings list is damaged, 05-09's event log; 05-10 has
    // no recording.
    void WriteRecorder() {
        ASSERT_EQ(CFSystemApi::DirCreate(m_root + "bus\\"), 1);
        Write(m_root + "bus\\device.ini", "[Device]\r\nName=Page bus\r\nChannels=4\r\n");
        WriteDay("2024-05-06",
                 "Channel,Start,End,Type,Size;\r\n"
                 "0,2024-05-06 08:00:00,2024-05-06 09:00:00,0,1024;\r\n"
                 "2,2024-05-06 09:00:00,2024-05-06 10:00:00,0,1024;\r\n",
                 "Time,speed:1,canFrontDoor;\r\n08:00:00,40,2;\r\n14:20:00,50,1;\r\n",
                 "Time,Type,Name;\r\n2024-05-06 08:30:00,Alarm,Door;\r\n");
        WriteDay("2024-05-07", "Channel,Start,End;\r\n1,2024-05-07 08:00:00,2024-05-07 09:00:00;\r\n",
                 "Time,speed:1;\r\n08:00:00,30;\r\n");
        WriteDay("2024-05-08", "Channel,Start,End;\r\nx,no time,no time;\r\n", nullptr);
        WriteDay("2024-05-09", "Channel,Start,End;\r\n0,2024-05-09 08:00:00,2024-05-09 09:00:00;\r\n",
                 nullptr, "Name,Detail;\r\nno time,;\r\n");
        WriteDay("2024-05-10", "Channel,Start,End;\r\n", nullptr);
        SDataDeviceInfo device;
        device.m_key = kRecorder;
        device.m_name = "Page bus";
        device.m_channelCount = 4;
        device.m_path = m_root + "bus\\";
        CKzDataInfo::GetData()->GetDevices().DeleteData(kRecorder);
        CKzDataInfo::GetData()->GetDevices().AddData(device);
    }

    // As the client's tree does: the data library's searches follow the node, then the page is told.
    void ChooseRecorder() {
        SetSearchSource(KzData_Device, kRecorder);
        m_page.OnMenuCommand(0, 0, KzData_Device, kRecorder, "Dvr_SearchMainCode");
    }
    // Picks a day and waits until its search has ended, its logs told or not.
    void PickDay(int day) {
        const int logs = m_list.Count("logs");
        m_page.OnDaySelected(2024, 5, day);
        ASSERT_TRUE(test_support::PumpUntil([&] { return m_list.Count("logs") > logs; }));
    }
    // The bar's Play, as a click on it raises it.
    void PressPlay() {
        IThemeEvent click;
        click.SetName("Play");
        ASSERT_NE(m_page.FindElement("PlayBackBar"), nullptr);
        m_page.FindElement("PlayBackBar")->OnEvent(&click);
    }
    void HoldDownloads() {
        SDataStandInSettings settings;
        settings.downloadHeld = 1;
        SetDataStandInSettings(settings);
    }
    CBlackFileAutoTime& Scheduler() { return m_page.GetThreadObject().GetScheduler(); }
    void TellPlayTime(const char* time) { m_page.OnPlayMessage(0, CString("playtime;") + time); }
    IThemeControlButton* CanSwitch(const char* signal) {
        return dynamic_cast<IThemeControlButton*>(m_page.FindElement(CString("State_") + signal));
    }

    playback_test::CProgramMarkup m_markup;
    CString m_root;
    CRecordingFollower m_list;
    CCountingTree m_tree;  // outlives the page
    CUserPlayBackMain m_page;
};

TEST_F(PlaybackPage, AFollowerGetsItsSinkBeforeItsDataAndNullIsIgnored) {
    m_page.AddEventList(nullptr);
    EXPECT_EQ(m_list.calls, (std::vector<CString>{"msg", "data"}));
    EXPECT_EQ(m_list.data, static_cast<IPlaybackData*>(&m_page));
}

// The followers and the bar are told the chosen day, not the search's placeholder of a day without
// recordings (which read as 3000-01-01 on the bar).
TEST_F(PlaybackPage, ADayWithoutRecordingsIsTheChosenDayWhole) {
    ChooseRecorder();
    PickDay(10);
    EXPECT_EQ(m_list.loadedDay, (std::vector<int>{2024, 5, 10}));
    const SPlaybackDevice* device = m_page.GetDeviceInfo();
    EXPECT_EQ(device->dayStart, COleDateTime(2024, 5, 10, 0, 0, 0));
    EXPECT_EQ(device->dayEnd, COleDateTime(2024, 5, 10, 23, 59, 59));
}

TEST_F(PlaybackPage, AChosenDayIsSearchedAndReachesTheFollowersAndTheTimeLine) {
    ASSERT_NE(m_page.GetSlider(), nullptr) << "the page's markup holds the time-line";
    ASSERT_NE(m_page.FindElement("LayoutChange"), nullptr);
    EXPECT_EQ(m_page.FindElement("LayoutChange")->GetVisibility(), VisibilityType::Collapsed)
        << "without the client's layout chooser its button stays hidden";
    ChooseRecorder();
    PickDay(6);
    EXPECT_EQ(m_list.loadedDay, (std::vector<int>{2024, 5, 6}));
    EXPECT_EQ(m_list.Count("day"), 1);
    const SPlaybackDevice* device = m_page.GetDeviceInfo();
    EXPECT_STREQ(device->name, "Page bus");
    EXPECT_EQ(device->channelCount, 4) << "the recorder's record gives at least four";
    EXPECT_EQ(device->dayStart, COleDateTime(2024, 5, 6, 8, 0, 0));
    EXPECT_EQ(device->dayEnd, COleDateTime(2024, 5, 6, 10, 0, 0));
    auto* timeLine = dynamic_cast<CControlPlayer*>(m_page.GetSlider());
    ASSERT_NE(timeLine, nullptr);
    EXPECT_EQ(timeLine->ChannelCount(), 4);

    // Play without the client's configuration dialog plays the recorded channels and downloads the day.
    PressPlay();
    EXPECT_EQ(device->channels, (std::vector<int>{0, 2}));
    ASSERT_NE(m_page.GetSearchDay()->GetEventDataIo(), nullptr);
    EXPECT_EQ(m_page.GetSearchDay()->GetEventDataIo()->size(), 1u)
        << "the lists show, filter and export the day's events after Play too";
    ASSERT_TRUE(test_support::PumpUntil([&] { return m_page.GetThreadObject().GetBlackBoxReady() == 1; }));
    EXPECT_EQ(m_page.GetSearchDay()->GetBlackBoxData()->GetDay().GetDay(), 6);

    // The next day of the same recorder keeps the channel choice, and its Play still downloads its data.
    PickDay(7);
    EXPECT_EQ(m_page.GetThreadObject().GetBlackBoxReady(), 0);
    PressPlay();
    ASSERT_TRUE(test_support::PumpUntil([&] { return m_page.GetThreadObject().GetBlackBoxReady() == 1; }));
    EXPECT_EQ(m_page.GetSearchDay()->GetBlackBoxData()->GetDay().GetDay(), 7);
}

// The second choice waits for the first search's worker, whose events are still queued: they belong to
// the day that was left and must neither load it nor end the new day's wait.
TEST_F(PlaybackPage, AQuickDayChangeDropsTheEventsOfTheDayLeft) {
    ChooseRecorder();
    // Started without the wait dialog, whose loop would deliver the first day's events at once.
    m_page.GetThreadObject().ThreadSearchChannelAndLog(2024, 5, 6);
    PickDay(7);
    m_page.GetThreadObject().Shutdown();  // joins the worker: whatever it posted is queued now
    PumpMessages();
    EXPECT_EQ(m_list.Count("day"), 1);
    EXPECT_EQ(m_list.Count("logs"), 1);
    EXPECT_EQ(m_list.loadedDay, (std::vector<int>{2024, 5, 7}));
}

// Another source chosen while a day's search runs leaves the day from within its wait dialog, here as
// soon as the day reaches the lists and before its logs are searched. The day's events are dropped from
// then on, the one that would close the wait among them, so leaving the day must close the wait itself.
// Should it stay up, the test gives up after a while, fails, and lets a new day's search close it.
struct SGiveUpOnWait {
    static constexpr UINT kPollMs = 20;
    static constexpr ULONGLONG kGiveUpMs = 5000;
    CUserPlayBackMain* page;
    ULONGLONG giveUpAt;
    bool gaveUp = false;
};
SGiveUpOnWait* g_giveUp = nullptr;

void CALLBACK GiveUpOnWait(HWND, UINT, UINT_PTR, DWORD) {
    if (g_giveUp != nullptr && !g_giveUp->gaveUp && GetTickCount64() >= g_giveUp->giveUpAt) {
        g_giveUp->gaveUp = true;
        g_giveUp->page->OnDaySelected(2024, 5, 7);
    }
}

TEST_F(PlaybackPage, LeavingADayWhileItsSearchRunsClosesItsWaitDialog) {
    ChooseRecorder();
    bool left = false;
    m_list.onDayLoaded = [&] {
        if (!left) {
            left = true;
            m_page.ClearOneDay();
        }
    };
    SGiveUpOnWait giveUp{&m_page, GetTickCount64() + SGiveUpOnWait::kGiveUpMs};
    g_giveUp = &giveUp;
    const UINT_PTR timer = SetTimer(nullptr, 0, SGiveUpOnWait::kPollMs, &GiveUpOnWait);
    m_page.OnDaySelected(2024, 5, 6);  // returns when its wait dialog has closed
    KillTimer(nullptr, timer);
    g_giveUp = nullptr;
    m_list.onDayLoaded = nullptr;
    EXPECT_TRUE(left);
    EXPECT_FALSE(giveUp.gaveUp) << "the wait dialog stayed up after its day was left";
    EXPECT_EQ(m_list.Count("logs"), giveUp.gaveUp ? 1 : 0) << "only a day still chosen reports its logs";
    // The page takes the next day as usual, with a wait dialog of its own.
    PickDay(7);
    EXPECT_EQ(m_list.loadedDay, (std::vector<int>{2024, 5, 7}));
}

// The page's own track list follows the day once the client hands over its map.
TEST_F(PlaybackPage, TheMapGetsTheTrackListAsObserverAndFollower) {
    CMapRecord map;
    m_page.SetMapMain(&map);
    ASSERT_EQ(map.observers.size(), 1U);
    EXPECT_EQ(map.zoom, 13.0);
    ChooseRecorder();
    PickDay(6);
    EXPECT_GE(map.trackClears, 1) << "the track list was told of the day";
}

// The zoom label shows the markup's text until the operator first zooms.
TEST_F(PlaybackPage, TheZoomLabelKeepsItsMarkupTextUntilAZoom) {
    auto* label = dynamic_cast<IThemeEleTextBlock*>(m_page.FindElement("playbar_ZoomSize"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetText(), " ");
}

TEST_F(PlaybackPage, PlayTimesWithinOneSecondFanOutOnce) {
    m_page.OnPlayMessage(0, "playtime;2024-05-06 10:15:30");
    m_page.OnPlayMessage(0, "playtime;2024-05-06 10:15:30");
    m_page.OnPlayMessage(0, "playtime;2024-05-06 11:15:30");
    EXPECT_EQ(m_page.OnPlayMessage(0, "other;x"), 0);
    EXPECT_EQ(m_list.Count("time"), 2);
}

// Changing the day or closing the page while a download holds stops and joins its worker, in both
// download modes; the next day's download starts from its own first slot. The hold counts every
// black-box download of the process, the video engine's own included where there is one.
TEST_F(PlaybackPage, LeavingADayDuringItsDownloadIsClean) {
    HoldDownloads();
    ChooseRecorder();
    m_page.GetThreadObject().SetDownloadMode(kDownloadModeQuarterHours);
    PickDay(6);
    m_page.GetThreadObject().StartBlackFile();
    ASSERT_TRUE(test_support::PumpUntil(
        [&] { return GetHeldDataDownloadCount() >= 1 && Scheduler().GetSlotInWork() == 0; }));
    PickDay(7);
    EXPECT_FALSE(Scheduler().IsRunning()) << "the first day's download was stopped";
    m_page.GetThreadObject().StartBlackFile();
    ASSERT_TRUE(test_support::PumpUntil([&] {
        return GetHeldDataDownloadCount() >= 1 && Scheduler().GetSlotInWork() == 0;
    })) << "the next day's download starts from its own first slot";
    EXPECT_EQ(m_page.GetThreadObject().GetDay(), 7);

    // The mode changed since the run began: the day change still stops the quarter-hour download.
    m_page.GetThreadObject().SetDownloadMode(kDownloadModeWholeDay);
    PickDay(6);
    EXPECT_FALSE(Scheduler().IsRunning());
    PressPlay();
    auto* timeLine = dynamic_cast<CControlPlayer*>(m_page.GetSlider());
    ASSERT_NE(timeLine, nullptr);
    ASSERT_TRUE(test_support::PumpUntil(
        [&] { return GetHeldDataDownloadCount() >= 1 && timeLine->LoadingState() == 1; }));
    m_page.DestroyElement();
    EXPECT_EQ(GetHeldDataDownloadCount(), 0) << "closing the page stopped the whole-day download";
}

// Stop ends the day's download and takes its data from the CAN-bus panel; the next Play fetches the day
// again, and its end gives the panel the data back.
TEST_F(PlaybackPage, PlayAfterStopFetchesTheDaysDataAgain) {
    HoldDownloads();
    ChooseRecorder();
    m_page.GetThreadObject().SetDownloadMode(kDownloadModeQuarterHours);
    PickDay(6);
    PressPlay();
    ASSERT_TRUE(test_support::PumpUntil([&] { return GetHeldDataDownloadCount() >= 1; }));
    m_page.PlayStateChange(static_cast<int>(EPlayState::Playing), static_cast<int>(EPlayState::Stopped));
    EXPECT_FALSE(Scheduler().IsRunning());
    SetDataStandInSettings({});
    ReleaseHeldDataDownloads();

    PressPlay();
    ASSERT_TRUE(test_support::PumpUntil([&] {
        return m_page.GetThreadObject().GetBlackBoxReady() == 1 && !Scheduler().IsRunning();
    })) << "Play after Stop fetched the day's data again";
    PumpMessages();  // the end of the download, which the scheduler posted before it ended
    ASSERT_NE(CanSwitch("canFrontDoor"), nullptr);
    for (const auto& [time, doorOpen] :
         {std::pair{"2024-05-06 08:00:00", 1}, std::pair{"2024-05-06 14:20:00", 0}}) {
        TellPlayTime(time);
        EXPECT_TRUE(CanSwitch("canFrontDoor")->GetIsEnabled()) << time;
        EXPECT_EQ(CanSwitch("canFrontDoor")->GetCheckState(), doorOpen) << time;
    }
}

// A recorder that counts its speed in miles an hour, on a strip built while kilometres an hour were shown:
// once the day's data is in, the speed curve and its button show the recorder's unit, and each play time
// writes that second's sample into the button.
TEST_F(PlaybackPage, TheDaysDataGivesTheTabStripItsUnitsAndThePlayTimeItsValues) {
    // The shown unit is the process's: the next tests' strips are built with the one before.
    struct SKeepShownSpeedUnit {
        const int unit = CFUnitChange::GetUnitTarget(UnitQuantity_Speed);
        ~SKeepShownSpeedUnit() { CFUnitChange::SetUnitTarget(UnitQuantity_Speed, unit); }
    } keepShownUnit;
    WriteDay("2024-05-11", "Channel,Start,End;\r\n0,2024-05-11 08:00:00,2024-05-11 09:00:00;\r\n",
             "Time,speed:2;\r\n08:00:00,40;\r\n08:00:01,41.5;\r\n");
    auto* timeLine = dynamic_cast<CControlPlayer*>(m_page.GetSlider());
    auto* speedButton = dynamic_cast<CUserRadioButtonText*>(m_page.FindElement("Tab_Speed"));
    ASSERT_NE(timeLine, nullptr);
    ASSERT_NE(speedButton, nullptr) << "the tab strip's speed item";
    const auto speedUnit = [&] {
        std::vector<SChartField> fields;
        timeLine->GetTabFields("Tab_Speed", &fields);
        return fields.empty() ? CString("no curve") : fields[0].unit;
    };
    ASSERT_EQ(speedUnit(), CString("km/h"));

    ChooseRecorder();
    PickDay(11);
    PressPlay();
    ASSERT_TRUE(test_support::PumpUntil([&] { return m_page.GetThreadObject().GetBlackBoxReady() == 1; }));
    PumpMessages();  // the end of the download
    EXPECT_EQ(speedUnit(), CString("mph"));
    for (const auto& [time, shown] :
         {std::pair{"2024-05-11 08:00:00", "40.0 mph"}, std::pair{"2024-05-11 08:00:01", "41.5 mph"}}) {
        TellPlayTime(time);
        EXPECT_EQ(speedButton->GetValueText(), CString(shown)) << time;
    }
}

// A GPS file's runs of samples less than 5 s apart become its recordings; the last run ends on the file's
// last sample, not a second after it. A run after a gap starts at the sample after the one that closed
// the run before.
TEST_F(PlaybackPage, AGpsFilesRecordingsEndOnItsLastSample) {
    Write(m_root + "runs.gps",
          "Time,gpsx,gpsy;\r\n"
          "2024-05-10 09:00:10,114.10,22.50;\r\n2024-05-10 09:00:11,114.11,22.51;\r\n"
          "2024-05-10 09:00:12,114.12,22.52;\r\n2024-05-10 09:00:20,114.13,22.53;\r\n"
          "2024-05-10 09:00:21,114.14,22.54;\r\n");
    ASSERT_EQ(m_page.OpenFile(m_root + "runs.gps"), 1);
    auto* timeLine = dynamic_cast<CControlPlayer*>(m_page.GetSlider());
    ASSERT_NE(timeLine, nullptr);
    std::map<int, SChannelRow> rows = timeLine->RowsSnapshot();
    std::vector<CString> recordings;
    for (const SRecordSegment& segment : rows[1].segments) {
        recordings.push_back(segment.start.Format("%Y-%m-%d %H:%M:%S") + segment.end.Format(" to %H:%M:%S"));
    }
    EXPECT_EQ(recordings,
              (std::vector<CString>{"2024-05-10 09:00:10 to 09:00:12", "2024-05-10 09:00:21 to 09:00:21"}));
}

// The calendar clears the day while its log search is about to end. The search is held until the page
// has cleared the followers and then let go to its end: stopped before, it adds none of the day's events
// to the emptied time-line.
TEST_F(PlaybackPage, ALogSearchEndingWhileTheDayIsClearedAddsNothing) {
    ChooseRecorder();
    SDataStandInSettings held;
    held.eventLogHeld = 1;
    SetDataStandInSettings(held);
    m_page.GetThreadObject().ThreadSearchChannelAndLog(2024, 5, 6);  // without the wait dialog
    ASSERT_TRUE(test_support::PumpUntil([&] { return m_list.Count("day") == 1; }))
        << "the day's recordings are in, its logs held";
    m_list.onDayCleared = [&] {
        SetDataStandInSettings({});
        m_page.GetThreadObject().Shutdown();  // joins the search, wherever a stop left it
    };
    m_page.ClearOneDay();
    m_list.onDayCleared = nullptr;
    auto* timeLine = dynamic_cast<CControlPlayer*>(m_page.GetSlider());
    ASSERT_NE(timeLine, nullptr);
    timeLine->SelectTab("Tab_Event", 0);
    int events = 0;
    for (const SChartInterval& bin : timeLine->EventBins()) {
        events += bin.count;
    }
    EXPECT_EQ(events, 0) << "the day left put its events on the time-line";
    PumpMessages();
    EXPECT_EQ(m_list.Count("logs"), 0);
}

// Until the next day's data arrives, neither the CAN-bus panel nor the map shows anything of the day left.
TEST_F(PlaybackPage, ADayChangeClearsTheCanPanelAndTheMapOfTheDayLeft) {
    CMapRecord map;
    m_page.SetMapMain(&map);
    ChooseRecorder();
    PickDay(6);
    PressPlay();
    ASSERT_TRUE(test_support::PumpUntil([&] { return m_page.GetThreadObject().GetBlackBoxReady() == 1; }));
    PumpMessages();
    TellPlayTime("2024-05-06 08:00:00");
    ASSERT_NE(CanSwitch("canFrontDoor"), nullptr);
    ASSERT_EQ(CanSwitch("canFrontDoor")->GetCheckState(), 1);
    const int objectClears = map.objectClears;

    PickDay(7);
    EXPECT_FALSE(CanSwitch("canFrontDoor")->GetIsEnabled()) << "no state shown";
    EXPECT_EQ(CanSwitch("canFrontDoor")->GetCheckState(), 0);
    EXPECT_GT(map.objectClears, objectClears) << "the day's marker left with it";
}

// Another handler on the bar's element, as a client module would add one: it writes down what it hears.
class CEventTypeRecorder : public IThemeEventHander {
  public:
    int OnEvent(IThemeEvent* event) override {
        types.push_back(event->GetEventType());
        return 0;
    }
    int Count(const char* type) const {
        return static_cast<int>(std::count(types.begin(), types.end(), type));
    }
    std::vector<CString> types;
};

// The bar fires its events on its own element: every handler there hears them, the page among them.
TEST_F(PlaybackPage, EveryHandlerOnTheBarHearsItsEvents) {
    IThemeElement* barElement = m_page.FindElement("PlayBackBar");
    auto* bar = dynamic_cast<CUserPlayBackBar*>(barElement);
    ASSERT_NE(bar, nullptr);
    CEventTypeRecorder recorder;
    barElement->AddEventHander(&recorder);
    ChooseRecorder();
    PickDay(6);

    bar->MoveTo(COleDateTime(2024, 5, 6, 8, 30, 0));
    EXPECT_EQ(recorder.Count("Event_CKzPlayBackBar_MoveTo"), 1);
    EXPECT_EQ(m_list.Count("time"), 1) << "the page heard the move";

    PressPlay();
    EXPECT_EQ(recorder.Count("Event_CKzPlayBackBar_BeforeClick"), 1);
    EXPECT_EQ(m_page.GetDeviceInfo()->channels, (std::vector<int>{0, 2})) << "the page started the day";

    // A switch of source also ends clip mode, with an event of its own: only the one after the click counts.
    PumpMessages();
    const int clipEvents = recorder.Count("Event_CKzPlayBackBar_Clip");
    IThemeEvent clip;
    clip.SetName("Clip");
    barElement->OnEvent(&clip);
    ASSERT_TRUE(
        test_support::PumpUntil([&] { return recorder.Count("Event_CKzPlayBackBar_Clip") > clipEvents; }));
    PumpMessages();
    EXPECT_EQ(recorder.Count("Event_CKzPlayBackBar_Clip"), clipEvents + 1) << "heard once";
    ASSERT_NE(m_page.FindElement("HideBottom"), nullptr);
    EXPECT_FALSE(m_page.FindElement("HideBottom")->GetIsEnabled()) << "the page heard clip mode turn on";
    barElement->DelEventHander(&recorder);
}

// The search's worker is stopped and joined with the page; what it posted is dropped unread.
TEST_F(PlaybackPage, ClosingThePageDuringADaySearchIsClean) {
    ChooseRecorder();
    m_page.OnDaySelected(2024, 5, 6);
    m_page.DestroyElement();
    const size_t heard = m_list.calls.size();
    PumpMessages();
    EXPECT_EQ(m_list.calls.size(), heard);
}

// A seek on the time-line reaches the page as the bar's move event; in quarter-hour mode its slot is
// fetched as soon as the slot in work is given up.
TEST_F(PlaybackPage, ASeekMakesItsQuarterHourTheNextFetched) {
    HoldDownloads();
    ChooseRecorder();
    m_page.GetThreadObject().SetDownloadMode(kDownloadModeQuarterHours);
    PickDay(6);
    m_page.GetThreadObject().StartBlackFile();
    ASSERT_TRUE(test_support::PumpUntil([&] {
        return GetHeldDataDownloadCount() >= 1 && Scheduler().GetSlotInWork() == 0;
    })) << GetHeldDataDownloadCount()
        << " held, slot " << Scheduler().GetSlotInWork() << " in work";
    Event_CKzPlayBackBar_MoveTo seek(COleDateTime(2024, 5, 6, 14, 20, 0));
    m_page.OnEvent(&seek);
    ReleaseHeldDataDownloads();
    // Between two slots none is in work (-1); the next one then waits on the hold, so it stays in work.
    ASSERT_TRUE(test_support::PumpUntil([&] { return Scheduler().GetSlotInWork() > 0; }));
    EXPECT_EQ(Scheduler().GetSlotInWork(), 57);
}

// A failed file search, log search or download says so where it has a message, and leaves a page on
// which the next day loads.
TEST_F(PlaybackPage, AFailedSearchOrDownloadIsReportedAndLeavesThePageFree) {
    ChooseRecorder();
    {
        CMessageAnswerer answerer;
        m_page.OnDaySelected(2024, 5, 8);  // the recordings list cannot be read
        ASSERT_TRUE(test_support::PumpUntil([&] { return answerer.Count() >= 1; }));
    }
    EXPECT_EQ(m_list.Count("day"), 0);
    {
        CMessageAnswerer answerer(false);
        m_page.OnDaySelected(2024, 5, 9);  // the event log cannot be read
        ASSERT_TRUE(test_support::PumpUntil([&] { return answerer.Count() >= 1; }));
    }
    EXPECT_EQ(m_list.Count("logs"), 0);

    PickDay(6);
    SDataStandInSettings failing;
    failing.downloadFails = 1;
    failing.downloadHeld = 1;  // held, so that the loading state is seen before the failure ends it
    SetDataStandInSettings(failing);
    PressPlay();
    auto* timeLine = dynamic_cast<CControlPlayer*>(m_page.GetSlider());
    ASSERT_NE(timeLine, nullptr);
    ASSERT_TRUE(test_support::PumpUntil(
        [&] { return GetHeldDataDownloadCount() >= 1 && timeLine->LoadingState() == 1; }));
    ReleaseHeldDataDownloads();
    ASSERT_TRUE(test_support::PumpUntil([&] { return timeLine->LoadingState() == 2; }))
        << "the failed download ends the time-line's loading state";
    EXPECT_EQ(m_page.GetThreadObject().GetBlackBoxReady(), 0);

    SetDataStandInSettings({});
    PickDay(7);
    PressPlay();
    ASSERT_TRUE(test_support::PumpUntil([&] { return m_page.GetThreadObject().GetBlackBoxReady() == 1; }));
}

// Every kind of file that fails to open says so once and closes the wait dialog (OpenFile returns only
// when it is closed); a GPS file also ends the time-line's loading state, with samples or without. The
// page then takes the next choice.
TEST_F(PlaybackPage, AFileThatCannotBeOpenedIsReportedAndLeavesThePageFree) {
    struct SCase {
        CString path;
        int result;
        int messages;
    };
    Write(m_root + "no-position.gps", "Time,speed:1;\r\n2024-05-10 09:00:00,40;\r\n");
    auto* timeLine = dynamic_cast<CControlPlayer*>(m_page.GetSlider());
    ASSERT_NE(timeLine, nullptr);
    for (const SCase& c : {
             SCase{m_root + "missing.264", 1, 1},
             SCase{m_root + "missing.zip", 1, 1},
             SCase{m_root + "missing.gps", 1, 1},
             SCase{m_root + "no-position.gps", 1, 0},  // loaded, but no position in it
             // One byte more than the search text holds, with its terminating zero.
             SCase{m_root + CString('a', kSearchTextSize) + ".264", 0, 1},
         }) {
        CMessageAnswerer answerer;
        EXPECT_EQ(m_page.OpenFile(c.path), c.result) << c.path.Left(80).GetString();
        EXPECT_EQ(answerer.Count(), c.messages) << c.path.Left(80).GetString();
        EXPECT_EQ(timeLine->LoadingState(), 2) << c.path.Left(80).GetString();
    }
    ChooseRecorder();
    PickDay(6);
    EXPECT_EQ(m_list.loadedDay, (std::vector<int>{2024, 5, 6}));
}

// An archive counts its own channels, also after a recorder of many; and deleting the chosen recorder
// in the device tree clears the page.
TEST_F(PlaybackPage, AnArchiveAfterALargeRecorderHasItsOwnChannelCount) {
    SDataDeviceInfo large;
    large.m_key = "page-coach";
    large.m_name = "Page coach";
    large.m_channelCount = 16;
    large.m_path = m_root + "bus\\";
    CKzDataInfo::GetData()->GetDevices().AddData(large);
    m_page.OnMenuCommand(0, 0, KzData_Device, "page-coach", "Dvr_SearchMainCode");
    PickDay(6);
    EXPECT_EQ(m_page.GetDeviceInfo()->channelCount, 16);

    ASSERT_TRUE(zip_archive::Write(
        m_root + "days.zip",
        {{"2024-05-06/files.txt", "Channel,Start,End;\r\n0,2024-05-06 08:00:00,2024-05-06 09:00:00;\r\n"}}));
    const int days = m_list.Count("day");
    ASSERT_EQ(m_page.OpenFile(m_root + "days.zip"), 1);
    ASSERT_TRUE(test_support::PumpUntil([&] { return m_list.Count("day") > days; }));
    EXPECT_EQ(m_page.GetDeviceInfo()->channelCount, 4) << "one channel, shown in the first step";

    m_page.OnMenuCommand(0, 0, KzData_Device, "page-coach", "Dvr_SearchMainCode");
    PickDay(6);
    const int clears = m_list.Count("clear");
    m_page.DataChangeBefore(KzData_Device, KzDataCmd_Delete, "page-coach");
    EXPECT_EQ(m_list.Count("clear"), clears + 1) << "the deleted recorder's page was cleared";
    EXPECT_STREQ(m_page.GetDeviceInfo()->name, "");
    CKzDataInfo::GetData()->GetDevices().DeleteData("page-coach");
}

// The client tells the end of its own day search with the event's plain SetData, the one way a client
// module has; the page reads the day list, frees it, and says so only when it is empty.
TEST_F(PlaybackPage, TheClientsDayListIsReadFromItsPlainData) {
    for (const size_t days : {1u, 0u}) {
        auto* block = new SDayListBlock;  // the page frees it
        block->days.resize(days);
        Event_Thread_End end(kThreadSearchMain, kThreadSucceeded);
        end.SetData(block);
        CMessageAnswerer answerer;
        m_page.OnEvent(&end);
        EXPECT_EQ(answerer.Count(), days == 0 ? 1 : 0) << days << " days";
        EXPECT_EQ(end.GetData(), nullptr) << "the page took the list";
    }
}

// The device tree's menu offers the first search that the [Menu] settings switch on, or an empty item.
TEST_F(PlaybackPage, TheMenuSettingChoosesTheTreesSearchItem) {
    struct SCase {
        const char* switchedOn;
        const char* command;
    };
    CClientHostStandIn host;
    for (const SCase& c : {SCase{"Dvr_SearchSubCode", "Dvr_SearchSubCode"},
                           SCase{"Dvr_SearchMainMirror", "Dvr_SearchMainMirror"}, SCase{nullptr, ""}}) {
        for (const char* key : {"Dvr_SearchMainCode", "Dvr_SearchSubCode", "Dvr_SearchMainMirror"}) {
            CDataEnvironment::GetData()->SetIniDataUser(
                "Menu", key, c.switchedOn != nullptr && CString(key) == c.switchedOn ? 1 : 0);
        }
        CCountingTree tree;
        CTreeHostStandIn treeHost(&tree);
        CUserPlayBackMain page;
        page.Init(&host, &treeHost);
        ASSERT_EQ(tree.menuItems.size(), 1u);
        EXPECT_EQ(tree.menuItems[0].command, c.command);
        EXPECT_EQ(tree.menuItems[0].text.IsEmpty(), c.switchedOn == nullptr) << c.command;
    }
}

// An archive of two days goes on to its second day when the first has played to its end.
TEST_F(PlaybackPage, AnArchiveDayPlayedToItsEndMovesToTheNextDay) {
    const char* recordings = "Channel,Start,End;\r\n0,%s 08:00:00,%s 09:00:00;\r\n";
    CString first;
    first.Format(recordings, "2024-05-06", "2024-05-06");
    CString second;
    second.Format(recordings, "2024-05-07", "2024-05-07");
    ASSERT_TRUE(zip_archive::Write(m_root + "two-days.zip", {{"2024-05-06/files.txt", first.GetString()},
                                                             {"2024-05-07/files.txt", second.GetString()}}));
    ASSERT_EQ(m_page.OpenFile(m_root + "two-days.zip"), 1);
    ASSERT_TRUE(test_support::PumpUntil([&] { return m_list.Count("logs") >= 1; }));
    ASSERT_EQ(m_list.loadedDay, (std::vector<int>{2024, 5, 6}));
    m_page.PlayStateChange(static_cast<int>(EPlayState::Playing), static_cast<int>(EPlayState::Finished));
    ASSERT_TRUE(test_support::PumpUntil([&] { return m_list.Count("logs") >= 2; }));
    EXPECT_EQ(m_list.loadedDay, (std::vector<int>{2024, 5, 7}));
}

// A row chosen in a list before Play starts the day there: its channels, its download and the seek.
TEST_F(PlaybackPage, PlayAtFromAListRowStartsTheDayAtThatTime) {
    ChooseRecorder();
    PickDay(6);
    m_page.PlayAt(COleDateTime(2024, 5, 6, 8, 30, 0));
    EXPECT_EQ(m_page.GetDeviceInfo()->channels, (std::vector<int>{0, 2}));
    ASSERT_TRUE(test_support::PumpUntil([&] { return m_page.GetThreadObject().GetBlackBoxReady() == 1; }));
    EXPECT_EQ(m_page.GetSearchDay()->GetBlackBoxData()->GetDay().GetDay(), 6);
}

// Half a second after each activation the device tree is refreshed once more, and only once.
TEST_F(PlaybackPage, ActivatingRefreshesTheDeviceTreeOnceHalfASecondLater) {
    m_page.SetDataInfo(CKzDataInfo::GetData(), &m_tree);
    for (int activation = 1; activation <= 2; ++activation) {
        m_page.Activate(1);
        ASSERT_TRUE(test_support::PumpUntil([&] { return m_tree.secondRefreshes == activation; }));
    }
    test_support::PumpUntil([] { return false; }, 2 * CUserPlayBackMain::kActivationTimerMs);
    EXPECT_EQ(m_tree.secondRefreshes, 2) << "one tick per activation";
    m_page.Activate(0);
}

// An opened file, archive or GPS file lives in none of the shared tables: a refresh of the recording
// folders (a finished clip raises one) and a network-device message leave it loaded, also when a
// recorder was played before it.
TEST_F(PlaybackPage, AnOpenedFileOutlivesFolderRefreshesAndDeviceMessages) {
    m_page.SetDataInfo(CKzDataInfo::GetData(), nullptr);
    const char* recordings = "Channel,Start,End;\r\n0,2024-05-06 08:00:00,2024-05-06 09:00:00;\r\n";
    Write(m_root + "day.264", recordings);
    ASSERT_TRUE(zip_archive::Write(m_root + "days.zip", {{"2024-05-06/files.txt", recordings}}));
    Write(m_root + "track.gps",
          "Time,gpsx,gpsy;\r\n2024-05-10 09:00:00,114.10,22.50;\r\n2024-05-10 09:00:01,114.11,22.51;\r\n"
          "2024-05-10 09:00:02,114.12,22.52;\r\n");
    for (const char* file : {"day.264", "days.zip", "track.gps"}) {
        ChooseRecorder();
        PickDay(6);
        const int days = m_list.Count("day");
        CMessageAnswerer answerer;
        ASSERT_EQ(m_page.OpenFile(m_root + file), 1) << file;
        ASSERT_TRUE(test_support::PumpUntil([&] { return m_list.Count("day") > days; })) << file;
        const int clears = m_list.Count("clear");
        CKzDataInfo::GetData()->RefreshDir();
        m_page.OnNetDeviceChange("");
        EXPECT_EQ(m_list.Count("clear"), clears) << file;
        EXPECT_EQ(answerer.Count(), 0) << file;
    }
}

}  // namespace
