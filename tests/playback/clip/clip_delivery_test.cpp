#include <gtest/gtest.h>

#include <string>

#include "host/data/file_text.h"
#include "host/data/search_source.h"
#include "host/video/kz_video_playback.h"
#include "host/video/video_stand_in_settings.h"
#include "platform/data/data_environment.h"
#include "platform/data/download_item.h"
#include "platform/data/kz_data_info.h"
#include "platform/data/system_api.h"
#include "playback/clip/playback_clip.h"
#include "playback/snapshot/playback_save_image.h"
#include "frame/theme_templates.h"
#include "tests/playback/support/message_answerer.h"
#include "tests/playback/support/recording_slider.h"
#include "tests/support/message_pump.h"
#include "tests/support/program_folder.h"
#include "tests/support/shell_record.h"
#include "tests/support/video_view_stand_in.h"

namespace {

using playback_test::CMessageAnswerer;

// Stands for the bar: hands the controller its thread ends and its progress timer's ticks.
class CBarElement : public CThemeControlUserImp<CBarElement>, public IMsgPlaybackClip {
  public:
    int OnEvent(IThemeEvent* event) override {
        if (clip == nullptr || clip->OnThemeEvent(event) == 1) {
            return 0;
        }
        if (event->GetName() == kTimerEventName && event->GetParam1() == CPlaybackClip::kProgressTimerId) {
            clip->OnTimer();
        }
        return 0;
    }
    void OnClipEnd() override { ++ends; }
    IPlaybackClip* clip = nullptr;
    int ends = 0;
};

COleDateTime At(int hour, int minute) {
    return COleDateTime(2024, 5, 6, hour, minute, 0);
}

bool Exists(const CString& path) {
    return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES;
}

CBitmap LoadBitmapFile(const CString& path) {
    CBitmap bitmap;
    bitmap.LoadImage(path);
    return bitmap;
}

bool AnyFile(const CString& pattern) {
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA(pattern, &found);
    if (search == INVALID_HANDLE_VALUE) {
        return false;
    }
    FindClose(search);
    return true;
}

// The real video engine cuts a recorder's day, the real sibling programs convert and package it.
class ClipDelivery : public ::testing::Test {
  protected:
    void SetUp() override {
        const CString exe = test_support::ProgramFolder().c_str();
        SDataEnvironmentPaths paths;
        paths.exe = exe;
        paths.temp = exe + "Temp\\clip-delivery\\";
        paths.user = exe + "Temp\\clip-delivery-user\\";
        CDataEnvironment::GetData()->Configure(paths);
        m_root = paths.temp + "work\\";
        CFSystemApi::DirDelete(m_root);
        const CString day = m_root + "bus\\2024-05-06\\";
        ASSERT_EQ(CFSystemApi::DirCreate(day), 1);
        ASSERT_TRUE(
            data_files::WriteAll(m_root + "bus\\device.ini", "[Device]\r\nName=Bus\r\nChannels=2\r\n"));
        ASSERT_TRUE(data_files::WriteAll(day + "files.txt",
                                         "Channel,Start,End,Type,Size;\r\n"
                                         "0,2024-05-06 08:00:00,2024-05-06 08:10:00,0,1000;\r\n"
                                         "1,2024-05-06 08:00:00,2024-05-06 08:05:00,1,1000;\r\n"
                                         "0,2024-05-06 08:20:00,2024-05-06 08:30:00,0,1000;\r\n"));
        SetSearchSource(KzData_None, m_root + "bus\\");
        // The recording-folder item the clip is cut from, whose folder a recorder download reads.
        SDataFileDvrGroupItem item;
        item.m_key = "bus";
        item.m_name = "Bus";
        item.m_path = m_root + "bus\\";
        CKzDataInfo::GetData()->GetFileDvrItems().DeleteData(item.m_key);
        CKzDataInfo::GetData()->GetFileDvrItems().AddData(item);
        CKzDataInfo::GetData()->SetUserAdmin(1);
        SetVideoStandInSettings({0, 0, 10});
        ASSERT_EQ(m_engine.Create(&m_view), 1);
        m_engine.SetChannelCount(2);
        ASSERT_EQ(m_engine.OpenNetDevice("Bus", 0, ""), 1);
        m_clip.Init(&m_engine, &m_bar, &m_bar, &m_slider);
        m_bar.clip = &m_clip;
        m_slider.SetCurrentTime(At(8, 0));
        m_clip.SetClip(At(8, 5), At(8, 25), "Bus", 2, At(8, 0), At(8, 30));
        m_clip.SetDevice("bus", 6);
    }
    void TearDown() override {
        CKzDataInfo::GetData()->GetFileDvrItems().DeleteData("bus");
        SetVideoStandInSettings({});
        SetEnvironmentVariableA("KZ_SIBLING_FAIL", nullptr);
    }

    // Runs one clip to its end; the operator's messages are answered.
    int Deliver(SClipConfig config, const char* folder) {
        config.start = At(8, 5);
        config.end = At(8, 25);
        config.folder = m_root + folder;
        m_bar.ends = 0;
        CMessageAnswerer answerer;
        m_clip.StartClip(&config);
        EXPECT_TRUE(test_support::PumpUntil([&] { return m_bar.ends > 0; })) << folder;
        EXPECT_EQ(m_bar.ends, 1) << folder;
        return answerer.Count();
    }

    CString m_root;
    test_support::CShellRecord m_shell;
    test_support::CWindowedVideoView m_view{320, 240};
    CKzVideoPlayback m_engine;
    playback_test::CRecordingSlider m_slider;
    CBarElement m_bar;
    CPlaybackClip m_clip;
};

TEST_F(ClipDelivery, EachOutputKindArrivesInItsFolder) {
    SClipConfig standard;
    standard.standardOutput = 1;
    EXPECT_EQ(Deliver(standard, "standard\\"), 1);
    EXPECT_TRUE(Exists(m_root + "standard\\Bus\\2024-05-06\\CH01_20240506_080500_081000.264"));

    SClipConfig avi;
    avi.aviOutput = 1;
    EXPECT_EQ(Deliver(avi, "avi\\"), 1);
    // The conversion runs on after the clip has ended.
    EXPECT_TRUE(test_support::PumpUntil([&] { return AnyFile(m_root + "avi\\*.avi"); }));
    EXPECT_EQ(m_shell.Shown(), std::vector<std::string>{(m_root + "avi\\").GetString()})
        << "the output folder opens in the shell";

    SClipConfig package;
    package.packageOutput = 1;
    package.packageKey = "secret";
    EXPECT_EQ(Deliver(package, "package\\"), 1);
    EXPECT_TRUE(Exists(m_root + "package\\Bus_20240506_080500_082500.exe"));
    EXPECT_EQ(m_shell.Shown().size(), 2u);
    EXPECT_EQ(m_shell.Shown().back(), (m_root + "package\\").GetString());
}

TEST_F(ClipDelivery, AFailedPackageIsReportedAndItsCutFilesStay) {
    SetEnvironmentVariableA("KZ_SIBLING_FAIL", "Wrapo");
    SClipConfig package;
    package.packageOutput = 1;
    EXPECT_EQ(Deliver(package, "failed\\"), 1);
    EXPECT_FALSE(Exists(m_root + "failed\\Bus_20240506_080500_082500.exe"));
    EXPECT_TRUE(AnyFile(CPlaybackClip::TempFolder("Bus") + "2024-05-06\\*.264"));
}

TEST_F(ClipDelivery, AFailingEngineAndAFullDiskEndTheClipWithTheirMessage) {
    for (const SVideoStandInSettings& settings :
         {SVideoStandInSettings{1, 0, 10}, SVideoStandInSettings{0, 1, 10}}) {
        SetVideoStandInSettings(settings);
        SClipConfig standard;
        standard.standardOutput = 1;
        EXPECT_EQ(Deliver(standard, settings.clipFails != 0 ? "fails\\" : "full\\"), 1);
    }
}

TEST_F(ClipDelivery, ARecorderDownloadIsQueuedWithTheDataLibrarysManager) {
    SClipConfig download;
    download.recorderDownload = 1;
    download.start = At(8, 5);
    download.end = At(8, 25);
    download.folder = m_root + "download\\";
    EXPECT_EQ(m_clip.StartClip(&download), 1);
    CKzDownloadItemManager* manager = CKzDownloadItemManager::GetData();
    CKzDownloadItem* item = manager->GetDownloadItem(manager->GetDownloadDvr("bus", "Bus", 0, nullptr));
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->WaitIdle(10000));
    const auto jobs = item->GetJobs();
    ASSERT_FALSE(jobs.empty());
    EXPECT_EQ(jobs.back().done, 1);
    EXPECT_EQ(jobs.back().channels, (std::vector<int>{0, 1}));
}

// The bar may go while the packaging program still runs: its end then reaches nobody.
TEST_F(ClipDelivery, TheControllerMayGoWhilePackaging) {
    auto clip = std::make_unique<CPlaybackClip>();
    clip->Init(&m_engine, &m_bar, &m_bar, &m_slider);
    clip->SetClip(At(8, 5), At(8, 25), "Bus", 2, At(8, 0), At(8, 30));
    m_bar.clip = clip.get();
    SClipConfig package;
    package.packageOutput = 1;
    package.start = At(8, 5);
    package.end = At(8, 25);
    package.folder = m_root + "gone\\";
    clip->StartClip(&package);
    m_bar.clip = nullptr;  // the test drives the poll itself
    ASSERT_TRUE(test_support::PumpUntil([&] {
        return m_engine.GetClipProgress(nullptr, nullptr) != static_cast<int>(EClipStatus::Running);
    }));
    clip->OnTimer();  // finished: the packaging worker starts
    clip.reset();
    EXPECT_EQ(m_bar.ends, 0);
}

// Every snapshot mode writes its bitmaps through the real engine, or the taker's own writer. They stay
// in the program folder's Temp\snapshot-modes\ for the check that ImageMagick reads them.
TEST_F(ClipDelivery, EverySnapshotModeWritesItsBitmaps) {
    CDataEnvironment& environment = *CDataEnvironment::GetData();
    const CString folder = environment.GetPathExe() + "Temp\\snapshot-modes\\";
    CFSystemApi::DirDelete(folder);
    environment.SetIniDataUser("System", "SaveImage", folder);
    CPlaybackSaveImage taker;
    taker.Init(&m_engine, nullptr, "NoSuchDialog");
    taker.SetName("Bus");
    HWND window = CreateWindowExA(0, "STATIC", "Kz Playback Client V1.0.0", WS_POPUP | WS_VISIBLE, 20, 20,
                                  200, 120, nullptr, nullptr, nullptr, nullptr);
    // The main window's picture is taken a second later: its name would be the current channel's.
    const struct {
        const char* key;
        int second;
        const char* file;
    } modes[] = {
        {nullptr, 7, "PB_Bus_20240506080507.bmp"},
        {"SaveImage_Range", 7, "PB_Bus_01_20240506080507.bmp"},
        {"SaveImage_All", 7, "PB_Bus_02_20240506080507.bmp"},
        {"CatchImage_AllSoft", 8, "PB_Bus_20240506080508.bmp"},
    };
    CMessageAnswerer answerer;
    for (const auto& mode : modes) {
        for (const char* key : {"SaveImage_Range", "SaveImage_All", "CatchImage_AllSoft"}) {
            environment.SetIniDataUser("Playback", key,
                                       mode.key != nullptr && CString(key) == mode.key ? 1 : 0);
        }
        ASSERT_EQ(m_engine.SeekTo(COleDateTime(2024, 5, 6, 8, 5, mode.second)), 1);
        taker.Capture(1);
        EXPECT_TRUE(Exists(folder + mode.file)) << mode.file;
    }
    DestroyWindow(window);
    // The main window's picture is what the screen showed at its place.
    const CBitmap saved = LoadBitmapFile(folder + "PB_Bus_20240506080508.bmp");
    EXPECT_EQ(saved.GetSize(), CSize(200, 120));
    // Without the window there is nothing to save, and the operator is told.
    const int told = answerer.Count();
    ASSERT_EQ(m_engine.SeekTo(COleDateTime(2024, 5, 6, 8, 5, 9)), 1);
    taker.Capture(1);
    EXPECT_EQ(answerer.Count(), told + 1);
    EXPECT_FALSE(Exists(folder + "PB_Bus_20240506080509.bmp"));
}

}  // namespace
