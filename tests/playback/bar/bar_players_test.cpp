#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "contracts/kz_video_playback_observer.h"
#include "contracts/play_time_record.h"
#include "contracts/playback_device.h"
#include "frame/model/class_object.h"
#include "frame/theme_text.h"
#include "platform/data/black_box_data.h"
#include "platform/data/change_type.h"
#include "platform/theme/theme_controls.h"
#include "platform/theme/theme_events.h"
#include "playback/bar/user_play_back_bar.h"
#include "playback/players/kz_video_playback_black_file.h"
#include "tests/playback/support/page_markup.h"
#include "tests/support/markup_window.h"
#include "tests/support/message_pump.h"
#include "tests/support/playback_data_stand_in.h"
#include "tests/support/video_playback_stand_in.h"
#include "tests/support/video_view_stand_in.h"
#include "timeline/theme_control_slider_kz.h"

namespace {

// The client's video engine as the bar drives it: it keeps a play state and tells its observers of
// every change, and it writes down what the bar asks of it. The test plays the engine's own side
// (errors, buffering, play time) through the Report calls.
class CScriptedVideoEngine final : public test_support::CVideoPlaybackStandIn,
                                   public CDVRObject<CScriptedVideoEngine, IDVRObject, 1> {
  public:
    int OpenNetDevice(CString, int, CString) override { return ++opens; }
    int OpenLocalSource(CString, CString, CString, int) override { return ++opens; }
    int IsOpen() override { return opens > 0 ? 1 : 0; }
    EPlayState GetState() override { return m_state; }
    int Play() override { return ChangeState(EPlayState::Playing); }
    int PlayPause() override {
        ++playPauses;
        return ChangeState(m_state == EPlayState::Playing ? EPlayState::Paused : EPlayState::Playing);
    }
    int Pause(int on) override {
        if (on == 1) {
            return ChangeState(EPlayState::Paused);
        }
        return m_state == EPlayState::Paused ? ChangeState(EPlayState::Playing) : 1;
    }
    int Stop() override {
        ++stops;
        return ChangeState(EPlayState::Stopped);
    }
    int SeekTo(COleDateTime at) override {
        seeks.push_back(at);
        time = at;
        return 1;
    }
    int GetTime(COleDateTime& out) override {
        out = time;
        return 1;
    }
    int SetSpeed(int code) override {
        speeds.push_back(code);
        return 1;
    }
    int CaptureImage(int, CString) override { return ++captures; }
    int CaptureImageEx(int, CString, int) override { return ++captures; }
    int Reconnect() override {
        ++reconnects;
        if (errorOnReconnect) {
            errorOnReconnect = false;
            ReportError(EPlayErrorKind::Disconnected);
        }
        return 1;
    }

    void ReportError(EPlayErrorKind kind) {
        for (IKzVideoPlaybackObserver* observer : GetObservers()) {
            observer->OnPlayError(static_cast<int>(kind), 0);
        }
    }
    void ReportBuffering(int on) {
        for (IKzVideoPlaybackObserver* observer : GetObservers()) {
            observer->OnBuffering(on);
        }
    }
    void ReportPlayTime(const COleDateTime& at) {
        time = at;
        SendPlayMessage(*this, MakePlayTimeRecord(at));
    }

    int opens = 0;
    int playPauses = 0;
    int stops = 0;
    int reconnects = 0;
    int captures = 0;
    bool errorOnReconnect = false;  // the next reconnect is lost again at once
    COleDateTime time{0.0};
    std::vector<COleDateTime> seeks;
    std::vector<int> speeds;

  private:
    int ChangeState(EPlayState state) {
        const EPlayState old = m_state;
        m_state = state;
        if (old != state) {
            NotifyPlayStateChange(*this, static_cast<int>(old), static_cast<int>(state));
        }
        return 1;
    }

    EPlayState m_state = EPlayState::Closed;
};

// The bar creates its players by class name: the scripted engine stands in for the client's, the
// black-box player is the module's own.
IDVRClassObjectImp<CScriptedVideoEngine> g_videoEngine("CKzVideoPlayback", "IKzVideoPlayback");
IDVRClassObjectImp<CKzVideoPlaybackBlackFile> g_blackFilePlayer("CKzVideoPlaybackBlackFile",
                                                                "IKzVideoPlayback");

COleDateTime At(int hour, int minute, int second = 0) {
    return COleDateTime(2024, 5, 6, hour, minute, second);
}

// To the second, as the operator reads a time: the time under the mouse, or one 5 s earlier, carries
// a fraction of a second of floating-point arithmetic.
std::string Text(const COleDateTime& time) {
    return CFChangeType::FAllChangeType(time).GetString();
}

// The page as the bar reads it: one recorder with a day from 08:00 to 18:00.
class CPageData final : public test_support::CPlaybackDataStandIn {
  public:
    CPageData() {
        std::strcpy(device.name, "Bus 7");
        device.dataType = kDataTypeRecorder;
        device.channelCount = 4;
        device.channels = {0, 1, 2, 3};
        device.dayStart = At(8, 0);
        device.dayEnd = At(18, 0);
    }
    CString GetDeviceName() override { return device.name; }
    SPlaybackDevice* GetDeviceInfo() override { return &device; }
    SPlaybackDevice device;
};

// The page's own observer of the players, which the bar registers with both.
class CPageObserver final : public IKzVideoPlaybackObserver {};

class CBarWindow final : public test_support::TEventWindow<CBarWindow> {};

// The bar of the program folder's markup in a shown window, with its real controllers, time-line and
// black-box player, over the scripted video engine.
class PlaybackBarPlaying : public ::testing::Test {
  protected:
    void SetUp() override {
        m_window = test_support::OpenMarkupWindow<CBarWindow>(
            "playback-bar", "bar.xaml",
            "<Window Width=\"1280\" Height=\"300\">\n"
            "  <UserPlayBackBar Name=\"PlayBackBar\" ConfigSource=\"Kz_UserPlayBackBar.xaml\"/>\n"
            "</Window>\n");
        ASSERT_NE(m_window, nullptr);
        m_bar = dynamic_cast<CUserPlayBackBar*>(m_window->FindElement("PlayBackBar"));
        ASSERT_NE(m_bar, nullptr);
        m_engine = dynamic_cast<CScriptedVideoEngine*>(m_bar->GetCurrentPlayer());
        ASSERT_NE(m_engine, nullptr) << "the bar made the scripted engine current";
        m_slider = dynamic_cast<CThemeControlSliderKZ*>(m_bar->FindElement("PlaySlider"));
        ASSERT_NE(m_slider, nullptr);
        m_bar->AttachVideoView(&m_pageObserver, &m_view);
        m_bar->SetPlaybackData(&m_page);
        PumpMessages();
    }
    void TearDown() override { test_support::CloseMarkupWindow(m_window); }

    // The page loaded the day, and the operator pressed Play.
    void LoadDayAndPlay() {
        m_bar->OnDayLoaded(2024, 5, 6);
        Click("Play");
        ASSERT_EQ(m_engine->GetState(), EPlayState::Playing);
    }
    void Click(const char* name, IThemeElement* at = nullptr) {
        CThemeEventButton click;
        click.SetName(name);
        (at != nullptr ? at : m_bar)->OnEvent(&click);
    }
    IThemeElement* Element(const char* name) {
        IThemeElement* element = m_bar->FindElement(name);
        EXPECT_NE(element, nullptr) << name;
        return element;
    }
    CString TextOf(const char* name) {
        auto* text = dynamic_cast<IThemeEleTextBlock*>(Element(name));
        return text != nullptr ? text->GetText() : CString("(no text block)");
    }
    bool Enabled(const char* name) { return Element(name)->GetIsEnabled(); }
    VisibilityType Visibility(const char* name) { return Element(name)->GetVisibility(); }
    int CheckState(const char* name, IThemeElement* root) {
        auto* button = dynamic_cast<IThemeControlButton*>(root->FindElement(name));
        return button != nullptr ? button->GetCheckState() : -1;
    }

    // Mouse messages posted to the time-line's window, as the operator's mouse puts them there, and
    // handled up to a marker behind them.
    void PostToTimeLine(UINT message, WPARAM keys, const COleDateTime& time) {
        const int x = static_cast<int>(m_slider->Axis().TimeToX(time) + 0.5);
        CRect client;
        m_slider->GetClientRect(&client);
        PostMessageA(m_slider->GetSafeHwnd(), message, keys, MAKELPARAM(x, client.Height() / 2));
    }
    void SettleTimeLine() {
        bool marked = false;
        CWnd marker;
        marker.CreateEx(0, nullptr, "marker", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr);
        constexpr UINT kMarker = WM_APP + 17;
        PostMessageA(marker.GetSafeHwnd(), kMarker, 0, 0);
        const ULONGLONG deadline = GetTickCount64() + test_support::kDefaultPumpTimeoutMs;
        while (!marked && GetTickCount64() < deadline) {
            MSG message;
            if (!PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
                MsgWaitForMultipleObjects(0, nullptr, FALSE, test_support::kConditionPollMs, QS_ALLINPUT);
            } else if (message.message == kMarker) {
                marked = true;
            } else {
                TranslateMessage(&message);
                DispatchMessageA(&message);
            }
        }
        marker.DestroyWindow();
        EXPECT_TRUE(marked) << "the posted messages were not handled in time";
    }

    playback_test::CProgramMarkup m_markup;
    CBarWindow* m_window = nullptr;
    CUserPlayBackBar* m_bar = nullptr;
    CScriptedVideoEngine* m_engine = nullptr;
    CThemeControlSliderKZ* m_slider = nullptr;
    CPageData m_page;
    CPageObserver m_pageObserver;
    test_support::CVideoViewStandIn m_view;
};

// Every way of choosing a speed ends at the player with the code chosen, and the pop-up then ticks
// that speed alone.
TEST_F(PlaybackBarPlaying, EveryWayOfChoosingASpeedReachesThePlayer) {
    LoadDayAndPlay();
    auto* pop = Element("UserPlaybackSpeedPop");
    ASSERT_NE(pop, nullptr);
    struct SCase {
        const char* name;
        bool onPopup;
        int code;
        const char* text;
    };
    for (const SCase& c : {
             SCase{"Fast", false, 2, "x2"},
             SCase{"Fast", false, 4, "x4"},
             SCase{"Slow", false, 2, "x2"},
             SCase{"Speed_1_8", true, -8, "x1/8"},
             SCase{"Speed_16", true, 16, "x16"},
             SCase{"Slow", false, 8, "x8"},
         }) {
        m_engine->speeds.clear();
        Click(c.name, c.onPopup ? pop : nullptr);
        EXPECT_EQ(m_engine->speeds, std::vector<int>{c.code}) << c.name;
        EXPECT_EQ(TextOf("InfoSpeed"), c.text) << c.name;
    }
    int ticked = 0;
    for (const char* tick :
         {"PopSpeed_1", "PopSpeed_2", "PopSpeed_4", "PopSpeed_8", "PopSpeed_16", "PopSpeed_32",
          "PopSpeed_1_2", "PopSpeed_1_4", "PopSpeed_1_8", "PopSpeed_1_16"}) {
        ticked += CheckState(tick, pop) == 1 ? 1 : 0;
    }
    EXPECT_EQ(ticked, 1);
    EXPECT_EQ(CheckState("PopSpeed_16", pop), 1);

    // The speed menu button opens the pop-up at itself.
    Click("SpeedMenu");
    auto* popup = dynamic_cast<IThemeControlPopup*>(Element("Pop_SpeedMenu"));
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsOpen());
    popup->Close();
}

// A click on the time-line seeks to the time under the mouse; so does a drag, as it goes, on a
// recorder that seeks while dragging, and only at the release on one that does not.
TEST_F(PlaybackBarPlaying, AClickAndADragOnTheTimeLineSeek) {
    LoadDayAndPlay();
    m_slider->SetZoomLevel(8);  // a minute across the axis: the mouse lands on its second
    m_slider->SetVisibleRange(At(10, 0), At(10, 1));
    PostToTimeLine(WM_LBUTTONDOWN, MK_LBUTTON, At(10, 0, 30));
    PostToTimeLine(WM_LBUTTONUP, 0, At(10, 0, 30));
    SettleTimeLine();
    ASSERT_FALSE(m_engine->seeks.empty());
    EXPECT_EQ(Text(m_engine->seeks.back()), Text(At(10, 0, 30)));

    for (const int seekOnDrag : {0, 1}) {
        m_page.device.deviceFlag = seekOnDrag;
        m_engine->seeks.clear();
        PostToTimeLine(WM_LBUTTONDOWN, MK_LBUTTON, At(10, 0, 15));
        // The time-line reports the cursor as it last drew it: a mouse that keeps moving moves it on.
        for (int move = 0; move < 2; ++move) {
            PostToTimeLine(WM_MOUSEMOVE, MK_LBUTTON, At(10, 0, 45));
            SettleTimeLine();
            m_slider->UpdateWindow();
        }
        if (seekOnDrag == 0) {
            ASSERT_FALSE(m_engine->seeks.empty()) << "a drag seeks as it goes";
            EXPECT_EQ(Text(m_engine->seeks.back()), Text(At(10, 0, 45)));
        } else {
            EXPECT_TRUE(m_engine->seeks.empty()) << "this recorder is sought once the mouse is let go";
        }
        PostToTimeLine(WM_LBUTTONUP, 0, At(10, 0, 45));
        SettleTimeLine();
        ASSERT_FALSE(m_engine->seeks.empty());
        EXPECT_EQ(Text(m_engine->seeks.back()), Text(At(10, 0, 45))) << seekOnDrag;
    }
}

// "JumpPreFrame" goes 5 s back from the play time, never before the start of the day's range.
TEST_F(PlaybackBarPlaying, TheJumpBackGoesFiveSecondsButNotBeforeTheRange) {
    LoadDayAndPlay();
    struct SCase {
        COleDateTime playing;
        COleDateTime sought;
    };
    for (const SCase& c : {
             SCase{At(9, 30, 20), At(9, 30, 15)}, SCase{At(8, 0, 5), At(8, 0, 0)},
             SCase{At(8, 0, 3), At(8, 0, 0)},  // the range starts at 08:00:00
         }) {
        m_engine->ReportPlayTime(c.playing);
        Click("JumpPreFrame");
        ASSERT_FALSE(m_engine->seeks.empty());
        EXPECT_EQ(Text(m_engine->seeks.back()), Text(c.sought)) << c.playing.GetSecond();
        EXPECT_EQ(Text(m_slider->GetCurrentTime()), Text(c.sought));
    }
}

// Stop ends the play and puts the player, the time-line and the time text back at the range's start.
TEST_F(PlaybackBarPlaying, StopRewindsToTheStartOfTheRange) {
    LoadDayAndPlay();
    m_engine->ReportPlayTime(At(9, 30));
    EXPECT_EQ(Text(m_slider->GetCurrentTime()), Text(At(9, 30)));
    m_engine->seeks.clear();
    Click("Stop");
    EXPECT_EQ(m_engine->GetState(), EPlayState::Stopped);
    EXPECT_EQ(m_engine->seeks, std::vector<COleDateTime>{At(8, 0)});
    EXPECT_EQ(Text(m_slider->GetCurrentTime()), Text(At(8, 0)));
    EXPECT_EQ(TextOf("InfoTime"), "2024-05-06 08:00:00");
    EXPECT_EQ(Visibility("Play"), VisibilityType::Visible);
    EXPECT_FALSE(Enabled("Stop"));

    // Play again starts the player afresh from the range's start.
    Click("Play");
    EXPECT_EQ(m_engine->GetState(), EPlayState::Playing);
    EXPECT_EQ(Visibility("Pause"), VisibilityType::Visible);
    EXPECT_TRUE(Enabled("Stop"));
}

// A play error makes the bar reconnect the player once; a disconnect only counts while something
// plays, and a reconnect that fails again at once is not reconnected from within itself.
TEST_F(PlaybackBarPlaying, APlayErrorReconnectsAndADisconnectOnlyWhilePlaying) {
    m_bar->OnDayLoaded(2024, 5, 6);
    struct SCase {
        EPlayErrorKind kind;
        bool playing;
        int reconnects;
    };
    for (const SCase& c : {
             SCase{EPlayErrorKind::Disconnected, false, 0},
             SCase{EPlayErrorKind::Disconnected, true, 1},
             SCase{EPlayErrorKind::FileCannotOpen, false, 1},
             SCase{EPlayErrorKind::RecorderBusy, true, 1},
             SCase{EPlayErrorKind::RecorderError, false, 1},
             SCase{static_cast<EPlayErrorKind>(4), true, 0},
         }) {
        if (c.playing != (m_engine->GetState() == EPlayState::Playing)) {
            Click(c.playing ? "Play" : "Stop");
        }
        m_engine->reconnects = 0;
        m_engine->ReportError(c.kind);
        EXPECT_EQ(m_engine->reconnects, c.reconnects)
            << "kind " << static_cast<int>(c.kind) << (c.playing ? " playing" : " stopped");
    }
    m_engine->errorOnReconnect = true;
    m_engine->reconnects = 0;
    m_engine->ReportError(EPlayErrorKind::RecorderBusy);
    EXPECT_EQ(m_engine->reconnects, 1);
    m_engine->ReportError(EPlayErrorKind::RecorderBusy);
    EXPECT_EQ(m_engine->reconnects, 2) << "the guard was let go";
}

// Clip mode pauses the play and leaves only the clip's own buttons to press; leaving it gives the
// player's buttons back, all but the speed steps, which wait for the next play. This program registers
// no snapshot or clip class: the buttons are the play controls' alone, and a snapshot press is taken
// without a picture.
TEST_F(PlaybackBarPlaying, ClipModeTakesThePlayButtonsAndGivesThemBack) {
    LoadDayAndPlay();
    EXPECT_TRUE(Enabled("Catch"));
    Click("Catch");
    EXPECT_EQ(m_engine->captures, 0);
    const char* const playButtons[] = {"Play",         "Pause",     "Stop",      "Fast", "Slow",
                                       "ShowCalendar", "ShowVideo", "Catch",     "Clip", "Wmt",
                                       "JumpPreFrame", "NextFrame", "HideBottom"};
    Click("Clip");
    EXPECT_EQ(m_engine->GetState(), EPlayState::Paused);
    for (const char* name : playButtons) {
        EXPECT_FALSE(Enabled(name)) << name << " in clip mode";
    }
    EXPECT_EQ(Visibility("GridClipMode"), VisibilityType::Visible);
    EXPECT_EQ(Visibility("Clip_Save"), VisibilityType::Visible);
    EXPECT_EQ(m_bar->IsClipBusy(), 1);

    Click("ClipCancel");
    for (const char* name : {"Play", "Pause", "Stop", "ShowCalendar", "ShowVideo", "Catch", "Clip", "Wmt",
                             "JumpPreFrame", "NextFrame", "HideBottom"}) {
        EXPECT_TRUE(Enabled(name)) << name << " after clip mode";
    }
    EXPECT_FALSE(Enabled("Fast"));
    EXPECT_FALSE(Enabled("Slow"));
    EXPECT_EQ(Visibility("GridClipMode"), VisibilityType::Collapsed);
    EXPECT_EQ(Visibility("Clip_Save"), VisibilityType::Hidden);
    EXPECT_EQ(CheckState("Clip", m_bar), 0);
    EXPECT_EQ(m_bar->IsClipBusy(), 0);
}

// The day scroll bar measures the day in seconds: its page is the visible range, its value where the
// range starts; the zoom label names the time-line's level once the range changed, and until then
// shows what the markup wrote.
TEST_F(PlaybackBarPlaying, TheDayScrollBarFollowsTheVisibleRangeAndNamesTheZoom) {
    EXPECT_EQ(TextOf("playbar_ZoomSize"), " ") << "before any zoom the label is the markup's";
    auto* scrollBar = dynamic_cast<IThemeControlSlider*>(Element("ScrollBar"));
    ASSERT_NE(scrollBar, nullptr);
    m_bar->OnDayLoaded(2024, 5, 6);

    Click("playbar_ZoomIn");
    EXPECT_EQ(m_slider->GetZoomLevel(), 1);
    EXPECT_EQ(TextOf("playbar_ZoomSize"), GetThemeText("Sys_12H", "Sys_12H"));
    COleDateTime start;
    COleDateTime end;
    m_slider->GetVisibleRange(&start, &end);
    const double span = (end - start).GetTotalSeconds();
    EXPECT_NEAR(scrollBar->GetPage(), span, 1.0);
    EXPECT_NEAR(scrollBar->GetMaximum(), 86399 - span, 1.0);

    m_slider->SetVisibleRange(At(10, 0), At(11, 0));
    EXPECT_EQ(scrollBar->GetPage(), 3600);
    EXPECT_EQ(scrollBar->GetMaximum(), 86399 - 3600);
    EXPECT_EQ(scrollBar->GetSliderValue(), 10 * 3600);

    Click("SetTimeRange");
    EXPECT_EQ(m_slider->GetZoomLevel(), 2);
    EXPECT_EQ(TextOf("playbar_ZoomSize"), GetThemeText("Sys_6H", "Sys_6H"));
}

// The buffering indicator shows "Buffering" while the engine says it waits for data, "BufferOk" after;
// hidden, never collapsed, so that the bar keeps its room.
TEST_F(PlaybackBarPlaying, TheBufferingIndicatorFollowsTheEngine) {
    LoadDayAndPlay();
    m_engine->ReportBuffering(1);
    EXPECT_EQ(Visibility("Buffering"), VisibilityType::Visible);
    EXPECT_EQ(Visibility("BufferOk"), VisibilityType::Hidden);
    m_engine->ReportBuffering(0);
    EXPECT_EQ(Visibility("Buffering"), VisibilityType::Hidden);
    EXPECT_EQ(Visibility("BufferOk"), VisibilityType::Visible);
    m_engine->ReportBuffering(1);
    Click("Stop");
    EXPECT_EQ(Visibility("Buffering"), VisibilityType::Hidden) << "a stop ends the wait";
}

// An opened GPS file plays on the module's black-box player: its samples move the time-line, a
// chosen speed paces it, Stop rewinds it, and it has no picture to snapshot or clip.
TEST_F(PlaybackBarPlaying, AGpsFilePlaysOnTheBlackBoxPlayer) {
    CBlackBoxData data;
    const int x = data.AddField("gpsx", 0);
    const int y = data.AddField("gpsy", 0);
    for (int second = 36000; second < 36010; ++second) {
        data.SetSample(2024, 5, 6, second, x, 114.0);
        data.SetSample(2024, 5, 6, second, y, 22.5);
    }
    m_bar->SetBlackBoxData(&data, "day.gps", "");
    IKzVideoPlayback* player = m_bar->GetCurrentPlayer();
    ASSERT_NE(dynamic_cast<CKzVideoPlaybackBlackFile*>(player), nullptr);
    EXPECT_EQ(m_engine->stops, 1) << "the video engine stops for the file";
    ASSERT_EQ(player->GetState(), EPlayState::Playing);
    EXPECT_FALSE(Enabled("Catch"));

    Click("Speed_32", Element("UserPlaybackSpeedPop"));
    EXPECT_EQ(player->GetSpeed(), 32);
    ASSERT_TRUE(test_support::PumpUntil([&] { return m_slider->GetCurrentTime() >= At(10, 0, 3); }));
    EXPECT_TRUE(m_engine->speeds.empty()) << "the engine hears nothing of the file's speed";

    Click("Stop");
    EXPECT_EQ(player->GetState(), EPlayState::Stopped);
    EXPECT_EQ(Text(m_slider->GetCurrentTime()), Text(At(10, 0)));

    // Clip mode leaves alone what a file without pictures never offers.
    Click("Play");
    ASSERT_EQ(player->GetState(), EPlayState::Playing);
    const bool clipEnabled = Enabled("Clip");
    Click("Clip");
    EXPECT_EQ(player->GetState(), EPlayState::Paused);
    EXPECT_FALSE(Enabled("Catch"));
    EXPECT_EQ(Enabled("Clip"), clipEnabled);
    EXPECT_FALSE(Enabled("Stop"));
    Click("ClipCancel");
    m_bar->ClearOneDay();
    EXPECT_EQ(m_bar->GetCurrentPlayer(), m_engine);
}

}  // namespace
