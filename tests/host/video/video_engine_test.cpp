#include <gtest/gtest.h>
#include <json/json.h>

#include <string>
#include <vector>

#include "host/data/file_text.h"
#include "host/data/search_source.h"
#include "host/data/stand_in_settings.h"
#include "host/video/kz_video_playback.h"
#include "host/video/video_stand_in_settings.h"
#include "frame/model/class_object.h"
#include "platform/data/data_environment.h"
#include "platform/data/kz_data_info.h"
#include "platform/data/system_api.h"
#include "tests/support/message_pump.h"
#include "tests/support/video_view_stand_in.h"

namespace {

class CRecordingObserver : public IKzVideoPlaybackObserver {
  public:
    int OnPlayMessage(int type, CString text) override {
        (type == kPlayMessageFrameInfo ? frameInfos : playTimes).push_back(text.GetString());
        return 0;
    }
    int PlayStateChange(int oldState, int newState) override {
        states.emplace_back(oldState, newState);
        return 0;
    }
    int OnPlayError(int kind, int code) override {
        errors.emplace_back(kind, code);
        return -1;
    }
    int OnAskOverwrite() override {
        ++overwriteQuestions;
        return overwriteAnswer;
    }

    std::vector<std::pair<int, int>> states;
    std::vector<std::pair<int, int>> errors;
    std::vector<std::string> playTimes;
    std::vector<std::string> frameInfos;
    int overwriteQuestions = 0;
    int overwriteAnswer = 1;
};

using States = std::vector<std::pair<int, int>>;

// A recorder "bus" with one day: channel 0 from 08:00 to 08:10 and 08:20 to 08:30, channel 1 from 08:00
// to 08:05, and a few black-box seconds.
class VideoEngine : public ::testing::Test {
  protected:
    void SetUp() override {
        m_root = CDataEnvironment::GetData()->GetPathTemp() + "tests\\video\\";
        CFSystemApi::DirDelete(m_root);
        m_day = m_root + "bus\\2024-05-06\\";
        ASSERT_EQ(CFSystemApi::DirCreate(m_day), 1);
        Write(m_root + "bus\\device.ini", "[Device]\r\nName=Bus\r\nChannels=2\r\n");
        Write(m_day + "files.txt",
              "Channel,Start,End,Type,Size;\r\n"
              "0,2024-05-06 08:00:00,2024-05-06 08:10:00,0,1000;\r\n"
              "1,2024-05-06 08:00:00,2024-05-06 08:05:00,1,1000;\r\n"
              "0,2024-05-06 08:20:00,2024-05-06 08:30:00,0,1000;\r\n");
        Write(m_day + "blackbox.txt",
              "Time,gpsx,gpsy,angle,speed:1,accx,accy,accz,voltage,door1;\r\n"
              "08:00:00,113.5,22.5,90,12,0.1,-0.2,1,24.1,1;\r\n"
              "08:00:01,113.51,22.51,91,13,0.1,-0.2,1,24.1,0;\r\n"
              "08:00:02,113.52,22.52,92,14,0.1,-0.2,1,24.1,0;\r\n");
        SetSearchSource(KzData_None, m_root + "bus\\");
        SetDataStandInSettings({});
        SetVideoStandInSettings({0, 0, 0});
        m_engine.AddObserver(&m_observer);
        ASSERT_EQ(m_engine.Create(&m_view), 1);
        m_engine.SetChannelCount(2);
    }
    void TearDown() override { SetVideoStandInSettings({}); }

    static void Write(const CString& path, const char* text) {
        ASSERT_TRUE(data_files::WriteAll(path, text));
    }
    static COleDateTime At(int hour, int minute, int second) {
        return COleDateTime(2024, 5, 6, hour, minute, second);
    }

    void OpenDay() {
        ASSERT_EQ(m_engine.OpenNetDevice("Bus", 0, ""), 1);
        ASSERT_EQ(m_engine.SeekTo(At(8, 0, 0)), 1);
    }
    COleDateTime Time() {
        COleDateTime time;
        EXPECT_EQ(m_engine.GetTime(time), 1);
        return time;
    }

    CString m_root;
    CString m_day;
    test_support::CWindowedVideoView m_view{640, 480};
    CRecordingObserver m_observer;
    CKzVideoPlayback m_engine;
};

TEST(VideoEngineClass, IsFoundByNameAsAPlayer) {
    IDVRClassObject* found = FindClassObject("CKzVideoPlayback");
    ASSERT_NE(found, nullptr);
    EXPECT_STREQ(found->GetInterfaceName(), "IKzVideoPlayback");
    IDVRObject* created = found->CreateInstance();
    ASSERT_NE(created, nullptr);
    EXPECT_NE(dynamic_cast<IKzVideoPlayback*>(created), nullptr);
    created->Release();
}

TEST_F(VideoEngine, ReportsEveryStateChangeOnceInOrder) {
    OpenDay();
    EXPECT_TRUE(m_observer.states.empty());  // opening leaves the engine closed until it plays
    EXPECT_EQ(m_engine.IsOpen(), 1);
    EXPECT_NE(m_engine.PlayPause(), 0);
    EXPECT_NE(m_engine.PlayPause(), 0);
    EXPECT_NE(m_engine.PlayPause(), 0);
    EXPECT_EQ(m_engine.Pause(0), 1);  // already playing: nothing to tell
    EXPECT_EQ(m_engine.Stop(), 1);
    m_engine.Close();
    EXPECT_EQ(m_observer.states, (States{{0, 2}, {2, 3}, {3, 5}, {5, 3}, {3, 1}, {1, 0}}));
    EXPECT_EQ(m_engine.IsOpen(), 0);
    EXPECT_EQ(m_engine.PlayPause(), 0);
}

TEST_F(VideoEngine, KeepsARealClockAtTheChosenSpeed) {
    OpenDay();
    ASSERT_EQ(m_engine.SetSpeed(32), 1);
    EXPECT_EQ(m_engine.SetSpeed(3), 0);
    EXPECT_EQ(m_engine.GetSpeed(), 32);
    const ULONGLONG started = GetTickCount64();
    ASSERT_EQ(m_engine.Play(), 1);
    ASSERT_TRUE(test_support::PumpUntil([&] { return Time() >= At(8, 0, 16); }));
    const double elapsedSeconds = (GetTickCount64() - started) / 1000.0;
    const double playedSeconds = (Time().m_dt - At(8, 0, 0).m_dt) * 86400.0;
    EXPECT_GE(elapsedSeconds, 0.45);  // 16 s of recording at 32 times take half a second
    EXPECT_NEAR(playedSeconds / 32.0, (GetTickCount64() - started) / 1000.0, 0.2);
    ASSERT_FALSE(m_observer.playTimes.empty());
    EXPECT_EQ(m_observer.playTimes.front(), "playtime;2024-05-06 08:00:00");
}

TEST_F(VideoEngine, JumpsOverGapsAndReportsTheEndOfTheRecording) {
    OpenDay();
    ASSERT_EQ(m_engine.SeekTo(At(8, 15, 0)), 1);
    EXPECT_EQ(Time(), At(8, 20, 0));
    ASSERT_EQ(m_engine.SeekTo(At(8, 29, 58)), 1);
    m_engine.SetSpeed(32);
    ASSERT_EQ(m_engine.Play(), 1);
    ASSERT_TRUE(test_support::PumpUntil([&] { return m_engine.GetState() == EPlayState::Finished; }));
    EXPECT_EQ(m_observer.states.back(), std::make_pair(3, 6));
    EXPECT_EQ(Time(), At(8, 30, 0));
    // Playing again starts the day over.
    ASSERT_EQ(m_engine.PlayPause(), 1);
    EXPECT_LT(Time(), At(8, 0, 5));
}

TEST_F(VideoEngine, StepsOneFrameEitherWayAndPauses) {
    OpenDay();
    ASSERT_EQ(m_engine.SeekTo(At(8, 0, 1)), 1);
    ASSERT_EQ(m_engine.StepNext(), 1);
    EXPECT_NEAR((Time().m_dt - At(8, 0, 1).m_dt) * 86400.0, 0.04, 1e-3);
    EXPECT_EQ(m_engine.GetState(), EPlayState::Paused);
    m_engine.StepPrev();
    m_engine.StepPrev();
    EXPECT_NEAR((Time().m_dt - At(8, 0, 1).m_dt) * 86400.0, -0.04, 1e-3);
    ASSERT_EQ(m_engine.SeekTo(At(8, 0, 0)), 1);
    m_engine.StepPrev();
    EXPECT_EQ(Time(), At(8, 0, 0));  // nothing before the first recording
}

TEST_F(VideoEngine, SendsFrameInformationFromTheDaysBlackBoxData) {
    OpenDay();
    ASSERT_TRUE(test_support::PumpUntil([&] {
        m_engine.SeekTo(At(8, 0, 1));
        return !m_observer.frameInfos.empty() &&
               m_observer.frameInfos.back().find("GPSX") != std::string::npos;
    }));
    Json::Value root;
    ASSERT_TRUE(Json::Reader().parse(m_observer.frameInfos.back(), root));
    const Json::Value& param = root["PARAM"];
    EXPECT_EQ(param["GPSX"].asString(), "113.510000");
    EXPECT_EQ(param["SPEED"].asString(), "13:KM/H");
    EXPECT_EQ(param["ACCEL"].asString(), "0.10,-0.20,1.00");
    EXPECT_EQ(param["SENSOR"].asString(), "DOOR1:0");
    EXPECT_EQ(param["Ign"].asString(), "1");
    EXPECT_EQ(param["VEHICLE ID"].asString(), "Bus");
}

TEST_F(VideoEngine, ReportsASourceThatCannotBeOpened) {
    EXPECT_EQ(m_engine.OpenLocalSource("File", m_root + "missing.264", "", 1), 0);
    EXPECT_EQ(m_observer.errors, (States{{static_cast<int>(EPlayErrorKind::FileCannotOpen), 0}}));
    EXPECT_EQ(m_engine.IsOpen(), 0);
    EXPECT_EQ(m_engine.Play(), 0);
    EXPECT_TRUE(m_observer.states.empty());

    // A recorder that cannot be reached reports a disconnect; a reconnect once it is back opens it.
    SetSearchSource(KzData_None, m_root + "gone\\");
    EXPECT_EQ(m_engine.OpenNetDevice("Bus", 0, ""), 0);
    EXPECT_EQ(m_observer.errors.back(), std::make_pair(static_cast<int>(EPlayErrorKind::Disconnected), 0));
    EXPECT_EQ(m_engine.Reconnect(), 0);
    SetSearchSource(KzData_None, m_root + "bus\\");
    EXPECT_EQ(m_engine.Reconnect(), 1);
    EXPECT_EQ(m_engine.IsOpen(), 1);
    EXPECT_EQ(m_observer.errors.size(), 2u);
}

TEST_F(VideoEngine, KeepsSoundVolumeAndChannel) {
    EXPECT_EQ(m_engine.SetSound(1), 1);
    EXPECT_EQ(m_engine.GetSound(), 1);
    m_engine.SetVolume(250);
    EXPECT_EQ(m_engine.GetVolume(), 100);
    EXPECT_EQ(m_engine.SetCurrentChannel(-1), 0);
}

TEST_F(VideoEngine, WritesASnapshotBitmapWithItsMaskAndAnInformationBand) {
    OpenDay();
    std::vector<RECT> regions{RECT{0, 0, 50, 50}};
    ASSERT_EQ(m_engine.SetMosaicsPara(0, &regions, kMosaicShown, 32, 32), 1);
    const CString path = m_root + "shot.bmp";
    ASSERT_EQ(m_engine.CaptureImage(0, path), 1);
    EXPECT_EQ(m_engine.CaptureImage(2, m_root + "none.bmp"), 0);
    EXPECT_FALSE(CFSystemApi::FileExists(m_root + "none.bmp"));

    CBitmap bitmap;
    ASSERT_TRUE(bitmap.LoadImage(path));
    EXPECT_EQ(bitmap.GetSize(),
              CSize(CKzVideoPlayback::kPictureWidth,
                    CKzVideoPlayback::kPictureHeight + CKzVideoPlayback::kSnapshotBandHeight));
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    const HGDIOBJ previous = dc.SelectObject(&bitmap);
    // One 32-pixel block of the masked quarter has a single colour.
    const COLORREF corner = dc.GetPixel(64, 64);
    for (int y = 64; y < 96; y += 3) {
        for (int x = 64; x < 96; x += 3) {
            EXPECT_EQ(dc.GetPixel(x, y), corner);
        }
    }
    dc.SelectObject(previous);

    std::vector<RECT> read;
    int state = 0;
    int block = 5;
    ASSERT_EQ(m_engine.GetMosaicsPara(0, &read, &state, &block, &block), 1);
    EXPECT_EQ(read.size(), 1u);
    EXPECT_EQ(state, kMosaicShown);
    EXPECT_EQ(block, 32);
    ASSERT_EQ(m_engine.SetMosaicsMode(0, kMosaicHidden), 1);
    ASSERT_EQ(m_engine.GetMosaicsPara(0, &read, &state, &block, &block), 1);
    EXPECT_EQ(state, kMosaicHidden);
}

TEST_F(VideoEngine, ShowsTheMaskInTheChannelWindow) {
    OpenDay();
    std::vector<RECT> regions{RECT{0, 0, 100, 100}};
    ASSERT_EQ(m_engine.SetMosaicsPara(1, &regions, kMosaicShown, 40, 40), 1);
    const CChannelPicture* picture = m_engine.GetShownPicture(1);
    ASSERT_NE(picture, nullptr);
    ASSERT_GT(picture->GetWidth(), 80);
    for (int x = 0; x < 40; x += 5) {
        EXPECT_EQ(picture->GetPixel(x, 10), picture->GetPixel(0, 0));
    }
}

TEST_F(VideoEngine, ShowsAWindowForEachChannelItPlaysAndNoneOnceClosed) {
    // The channel windows are the children of the stage, the view's one child.
    const auto shownWindows = [&] {
        int shown = 0;
        const HWND stage = GetWindow(m_view.GetViewWindow(), GW_CHILD);
        for (HWND child = GetWindow(stage, GW_CHILD); child != nullptr;
             child = GetWindow(child, GW_HWNDNEXT)) {
            shown += (GetWindowLongA(child, GWL_STYLE) & WS_VISIBLE) != 0 ? 1 : 0;
        }
        return shown;
    };
    OpenDay();
    EXPECT_EQ(shownWindows(), 2);
    std::vector<int> first{0};
    m_engine.SetPlayChannels(&first);
    EXPECT_EQ(shownWindows(), 1);
    EXPECT_EQ(m_engine.GetShownPicture(1), nullptr);
    m_engine.SetPlayChannels(nullptr);
    EXPECT_EQ(shownWindows(), 2);
    m_engine.Close();
    EXPECT_EQ(shownWindows(), 0);
    EXPECT_EQ(m_engine.GetShownPicture(0), nullptr);
    OpenDay();
    EXPECT_EQ(shownWindows(), 2);
    for (const int channel : {0, 1}) {
        const CChannelPicture* picture = m_engine.GetShownPicture(channel);
        ASSERT_NE(picture, nullptr);
        EXPECT_GT(picture->GetWidth(), 0);
    }
}

TEST_F(VideoEngine, LaysItsWindowsOutAgainWhenTheViewIsResizedWhilePaused) {
    OpenDay();
    const CChannelPicture* picture = m_engine.GetShownPicture(0);
    ASSERT_NE(picture, nullptr);
    const int width = picture->GetWidth();
    m_view.Resize(1280, 480);
    ASSERT_TRUE(test_support::PumpUntil([&] { return picture->GetWidth() > width; }));
    EXPECT_NEAR(picture->GetWidth(), 640, 4);  // two channels side by side
}

TEST_F(VideoEngine, GoesWithoutWaitingForASlowBlackBoxDownload) {
    SetDataStandInSettings({60000, 0});
    const ULONGLONG started = GetTickCount64();
    {
        CKzVideoPlayback engine;
        ASSERT_EQ(engine.OpenNetDevice("Bus", 0, ""), 1);
        ASSERT_EQ(engine.SeekTo(At(8, 0, 0)), 1);
        ASSERT_EQ(engine.Play(), 1);
    }
    EXPECT_LT(GetTickCount64() - started, 5000u);
}

TEST_F(VideoEngine, CutsAClipIntoAFolderNamedAfterTheDevice) {
    ASSERT_EQ(m_engine.OpenNetDevice("Bus:7/2", 0, ""), 1);
    ASSERT_EQ(m_engine.SeekTo(At(8, 0, 0)), 1);
    SetVideoStandInSettings({0, 0, 50});
    const CString output = m_root + "out\\";
    ASSERT_EQ(m_engine.StartClip(output, At(8, 25, 0), At(8, 5, 0), 0), 1);
    int total = 0;
    int done = 0;
    EXPECT_EQ(m_engine.GetClipProgress(&total, &done), static_cast<int>(EClipStatus::Running));
    EXPECT_EQ(total, 2);
    EXPECT_EQ(m_engine.StartClip(output, At(8, 5, 0), At(8, 6, 0), 0), 0);  // one clip at a time
    ASSERT_TRUE(test_support::PumpUntil(
        [&] { return m_engine.GetClipProgress(&total, &done) == static_cast<int>(EClipStatus::Finished); }));
    EXPECT_EQ(done, 2);

    const CString folder = output + "Bus_7_2\\";
    std::string list;
    ASSERT_TRUE(data_files::ReadAll(folder + "2024-05-06\\files.txt", list));
    EXPECT_NE(list.find("0,2024-05-06 08:05:00,2024-05-06 08:10:00"), std::string::npos);
    EXPECT_NE(list.find("0,2024-05-06 08:20:00,2024-05-06 08:25:00"), std::string::npos);
    EXPECT_TRUE(CFSystemApi::FileExists(folder + "2024-05-06\\CH01_20240506_080500_081000.264"));
    EXPECT_TRUE(CFSystemApi::FileExists(folder + "device.ini"));

    // The same clip again asks before it overwrites; a refusal starts nothing.
    m_observer.overwriteAnswer = 0;
    EXPECT_EQ(m_engine.StartClip(output, At(8, 5, 0), At(8, 25, 0), 0), 0);
    EXPECT_EQ(m_observer.overwriteQuestions, 1);
    // Channel 1 only, where the range holds nothing of it.
    EXPECT_EQ(m_engine.StartClip(m_root + "other\\", At(8, 5, 0), At(8, 25, 0), 1 << 1), 0);
}

TEST_F(VideoEngine, ClipFailureAndFullDiskComeFromTheStandInSettings) {
    OpenDay();
    const struct {
        SVideoStandInSettings settings;
        EClipStatus expected;
    } cases[] = {
        {{1, 0, 0}, EClipStatus::Failed},
        {{0, 1, 0}, EClipStatus::DiskFull},
    };
    int round = 0;
    for (const auto& item : cases) {
        SetVideoStandInSettings(item.settings);
        CString folder;
        folder.Format("%sclip%d\\", m_root.GetString(), round++);
        ASSERT_EQ(m_engine.StartClip(folder, At(8, 5, 0), At(8, 25, 0), 0), 1);
        ASSERT_TRUE(test_support::PumpUntil([&] {
            return m_engine.GetClipProgress(nullptr, nullptr) != static_cast<int>(EClipStatus::Running);
        }));
        EXPECT_EQ(m_engine.GetClipProgress(nullptr, nullptr), static_cast<int>(item.expected));
    }
    // Cancelling a running clip reports it failed.
    SetVideoStandInSettings({0, 0, 1000});
    ASSERT_EQ(m_engine.StartClip(m_root + "cancelled\\", At(8, 5, 0), At(8, 25, 0), 0), 1);
    EXPECT_EQ(m_engine.StopClip(), 1);
    EXPECT_EQ(m_engine.GetClipProgress(nullptr, nullptr), static_cast<int>(EClipStatus::Failed));
}

}  // namespace
