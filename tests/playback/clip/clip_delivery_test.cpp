#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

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
#include "frame/theme_text.h"
#include "tests/playback/support/message_answerer.h"
#include "tests/playback/support/recording_slider.h"
#include "tests/support/message_pump.h"
#include "tests/support/program_folder.h"
#include "tests/support/shell_record.h"
#include "tests/support/temp_files.h"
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

    // Runs one clip to its end; the operator's messages are answered, and their texts returned.
    std::vector<std::string> Deliver(SClipConfig config, const char* folder) {
        config.start = At(8, 5);
        config.end = At(8, 25);
        config.folder = m_root + folder;
        m_bar.ends = 0;
        CMessageAnswerer answerer;
        m_clip.StartClip(&config);
        EXPECT_TRUE(test_support::PumpUntil([&] { return m_bar.ends > 0; })) << folder;
        EXPECT_EQ(m_bar.ends, 1) << folder;
        return answerer.Texts();
    }

    // A clip of 08:05 to 08:25 with one kind of output into a folder below the root.
    SClipConfig Clip(int SClipConfig::*output, const char* folder) const {
        SClipConfig config;
        config.*output = 1;
        config.start = At(8, 5);
        config.end = At(8, 25);
        config.folder = m_root + folder;
        return config;
    }

    // Holds the named sibling programs before their work while the hold lives.
    class CToolHold {
      public:
        CToolHold(const CString& root, const char* tools) : m_file(root + "hold.txt") {
            data_files::WriteAll(m_file, "held");
            SetEnvironmentVariableA("KZ_SIBLING_HOLD", m_file);
            SetEnvironmentVariableA("KZ_SIBLING_HOLD_TOOLS", tools);
        }
        ~CToolHold() {
            Release();
            SetEnvironmentVariableA("KZ_SIBLING_HOLD", nullptr);
            SetEnvironmentVariableA("KZ_SIBLING_HOLD_TOOLS", nullptr);
        }
        void Release() { DeleteFileA(m_file); }

      private:
        CString m_file;
    };

    // A tool writes its log into the output folder as soon as it runs.
    bool ToolRuns(const char* folder, const char* log) {
        return test_support::PumpUntil([&] { return Exists(m_root + folder + log); });
    }

    CString m_root;
    test_support::CShellRecord m_shell;
    test_support::CWindowedVideoView m_view{320, 240};
    CKzVideoPlayback m_engine;
    playback_test::CRecordingSlider m_slider;
    CBarElement m_bar;
    CPlaybackClip m_clip;
};

CString Text(const char* key, const char* defaultText = "") {
    return GetThemeText(key, defaultText);
}

std::string ReadyText(const char* key) {
    CString text;
    text.Format("%s", Text(key).GetString());
    return text.GetString();
}

std::vector<std::string> FileNames(const CString& pattern) {
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA(pattern, &found);
    if (search == INVALID_HANDLE_VALUE) {
        return names;
    }
    do {
        names.push_back(found.cFileName);
    } while (FindNextFileA(search, &found));
    FindClose(search);
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(ClipDelivery, EachOutputKindArrivesInItsFolder) {
    SClipConfig standard;
    standard.standardOutput = 1;
    CString done = Text("PlaybackMain_80", "F录像剪辑成功。\n %s");
    done.Replace("%s", m_root + "standard\\");
    EXPECT_EQ(Deliver(standard, "standard\\"), std::vector<std::string>{done.GetString()});
    EXPECT_TRUE(Exists(m_root + "standard\\Bus\\2024-05-06\\CH01_20240506_080500_081000.264"));

    SClipConfig avi;
    avi.aviOutput = 1;
    EXPECT_EQ(Deliver(avi, "avi\\"), std::vector<std::string>{ReadyText("PlaybackMain_70")});
    // The conversion runs on after the clip has ended.
    EXPECT_TRUE(test_support::PumpUntil([&] { return AnyFile(m_root + "avi\\*.avi"); }));
    EXPECT_EQ(m_shell.Shown(), std::vector<std::string>{(m_root + "avi\\").GetString()})
        << "the output folder opens in the shell";

    SClipConfig package;
    package.packageOutput = 1;
    package.packageKey = "secret";
    // It may have to wait for the conversion to let go of the temporary folder first.
    EXPECT_EQ(Deliver(package, "package\\").back(), ReadyText("PlaybackMain_71"));
    EXPECT_TRUE(Exists(m_root + "package\\Bus_20240506_080500_082500.exe"));
    EXPECT_EQ(m_shell.Shown().size(), 2u);
    EXPECT_EQ(m_shell.Shown().back(), (m_root + "package\\").GetString());
}

TEST_F(ClipDelivery, AFailedPackageIsReportedAndItsCutFilesStay) {
    SetEnvironmentVariableA("KZ_SIBLING_FAIL", "Wrapo");
    SClipConfig package;
    package.packageOutput = 1;
    EXPECT_EQ(Deliver(package, "failed\\"), std::vector<std::string>{Text("Sys_ClipFaild").GetString()});
    EXPECT_FALSE(Exists(m_root + "failed\\Bus_20240506_080500_082500.exe"));
    EXPECT_TRUE(AnyFile(CPlaybackClip::TempFolder("Bus") + "2024-05-06\\*.264"));
}

TEST_F(ClipDelivery, AFailingEngineAndAFullDiskEndTheClipWithTheirMessage) {
    for (const SVideoStandInSettings& settings :
         {SVideoStandInSettings{1, 0, 10}, SVideoStandInSettings{0, 1, 10}}) {
        SetVideoStandInSettings(settings);
        SClipConfig standard;
        standard.standardOutput = 1;
        const char* said = settings.clipFails != 0 ? "Sys_ClipFaild" : "Sys_WrongDiskFull";
        EXPECT_EQ(Deliver(standard, settings.clipFails != 0 ? "fails\\" : "full\\"),
                  std::vector<std::string>{Text(said).GetString()});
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

// The second clip would empty the temporary folder under the first one's conversion: it waits, and
// says so, until the conversion has let go of it.
TEST_F(ClipDelivery, TwoAviClipsInARowEachGiveAllTheirFilesInTheirOwnFolders) {
    CToolHold hold(m_root, "YwFileChange");
    SClipConfig first;
    first.aviOutput = 1;
    EXPECT_EQ(Deliver(first, "avi-1\\"), std::vector<std::string>{ReadyText("PlaybackMain_70")});
    ASSERT_TRUE(ToolRuns("avi-1\\", "YwFileChange.log"));

    SClipConfig second;
    second.aviOutput = 1;
    second.start = At(8, 21);
    second.end = At(8, 29);
    second.folder = m_root + "avi-2\\";
    m_bar.ends = 0;
    CMessageAnswerer answerer;
    m_clip.StartClip(&second);
    ASSERT_TRUE(test_support::PumpUntil([&] { return answerer.Count() > 0; }));
    EXPECT_EQ(
        answerer.Texts().front(),
        Text("PlaybackMain_ClipWaits", "上一段剪辑仍在转换或打包，本段剪辑将在它完成后开始。").GetString());
    hold.Release();
    ASSERT_TRUE(test_support::PumpUntil([&] { return m_bar.ends > 0; }, 20000));
    EXPECT_EQ(answerer.Texts().back(), ReadyText("PlaybackMain_70"));
    // The conversion turns every file of the folder it was given, the engine's lists too, into a file.
    ASSERT_TRUE(
        test_support::PumpUntil([&] { return !FileNames(m_root + "avi-2\\CH*.avi").empty(); }, 20000));
    EXPECT_EQ(
        FileNames(m_root + "avi-1\\CH*.avi"),
        (std::vector<std::string>{"CH01_20240506_080500_081000.avi", "CH01_20240506_082000_082500.avi"}));
    EXPECT_EQ(FileNames(m_root + "avi-2\\CH*.avi"),
              std::vector<std::string>{"CH01_20240506_082100_082900.avi"});
}

// Cancelled while packaging: no package, no "ready", no folder opened, and the packaging's end does not
// end the clip that came after it.
TEST_F(ClipDelivery, ACancelledPackageLeavesNoPackageAndEndsNoLaterClip) {
    CToolHold hold(m_root, "Wrapo");
    SClipConfig package = Clip(&SClipConfig::packageOutput, "cancelled\\");
    CMessageAnswerer answerer;
    m_clip.StartClip(&package);
    ASSERT_TRUE(ToolRuns("cancelled\\", "Wrapo.log"));
    m_clip.OnCancel("");
    EXPECT_EQ(m_bar.ends, 1);

    SClipConfig standard = Clip(&SClipConfig::standardOutput, "after\\");
    m_clip.StartClip(&standard);
    hold.Release();
    ASSERT_TRUE(test_support::PumpUntil([&] { return m_bar.ends > 1; }, 20000));
    CString done = Text("PlaybackMain_80", "F录像剪辑成功。\n %s");
    done.Replace("%s", m_root + "after\\");
    EXPECT_EQ(answerer.Texts(), std::vector<std::string>{done.GetString()});
    EXPECT_TRUE(Exists(m_root + "after\\Bus\\2024-05-06\\CH01_20240506_080500_081000.264"));
    EXPECT_TRUE(FileNames(m_root + "cancelled\\*.exe").empty());
    EXPECT_TRUE(m_shell.Shown().empty());
}

TEST_F(ClipDelivery, AConversionThatFailsOrCannotStartIsReported) {
    SetEnvironmentVariableA("KZ_SIBLING_FAIL", "YwFileChange");
    SClipConfig avi = Clip(&SClipConfig::aviOutput, "not-converted\\");
    {
        CMessageAnswerer answerer;
        m_clip.StartClip(&avi);
        EXPECT_TRUE(test_support::PumpUntil([&] { return answerer.Count() == 2; }, 20000));
        EXPECT_EQ(answerer.Texts(), (std::vector<std::string>{ReadyText("PlaybackMain_70"),
                                                              Text("Sys_ClipFaild").GetString()}));
        EXPECT_EQ(answerer.Captions().back(), Text("Sys_Clip").GetString());
    }

    const CString program = test_support::ProgramFolder().c_str() + CString("RuraVivuza\\YwFileChange.exe");
    ASSERT_NE(MoveFileA(program, program + ".away"), 0);
    const std::vector<std::string> told = Deliver(avi, "no-program\\");
    MoveFileA(program + ".away", program);
    EXPECT_EQ(told, std::vector<std::string>{Text("Sys_ClipFaild").GetString()});
}

// The package is written into the folder even when its name comes without a backslash, from the files
// that the engine cut, whatever name the module knows the device by; a key with ';' is refused.
TEST_F(ClipDelivery, APackageIsMadeInItsFolderFromWhatTheEngineCut) {
    m_clip.SetClip(At(8, 5), At(8, 25), "Bus;12", 2, At(8, 0), At(8, 30));
    SClipConfig package;
    package.packageOutput = 1;
    EXPECT_EQ(Deliver(package, "clipout"), std::vector<std::string>{ReadyText("PlaybackMain_71")});
    EXPECT_TRUE(Exists(m_root + "clipout\\Bus_12_20240506_080500_082500.exe"));
    EXPECT_FALSE(Exists(m_root + "clipoutBus_12_20240506_080500_082500.exe"));

    package.packageKey = "key;Record=C:\\";
    package.start = At(8, 5);
    package.end = At(8, 25);
    package.folder = m_root + "keyed\\";
    CMessageAnswerer answerer;
    m_clip.StartClip(&package);
    EXPECT_EQ(answerer.Texts(),
              std::vector<std::string>{
                  Text("PlaybackMain_PackageKeyWrong", "打包密钥不能含有“;”，请修改后再试。").GetString()});
    EXPECT_FALSE(CFSystemApi::DirExists(m_root + "keyed\\"));
}

// The bar may go while the packaging program still runs: the package is given up at once, and its end
// reaches nobody.
TEST_F(ClipDelivery, TheControllerMayGoWhilePackaging) {
    CToolHold hold(m_root, "Wrapo");
    auto clip = std::make_unique<CPlaybackClip>();
    clip->Init(&m_engine, &m_bar, &m_bar, &m_slider);
    clip->SetClip(At(8, 5), At(8, 25), "Bus", 2, At(8, 0), At(8, 30));
    m_bar.clip = clip.get();
    SClipConfig package = Clip(&SClipConfig::packageOutput, "gone\\");
    clip->StartClip(&package);
    m_bar.clip = nullptr;  // the test drives the poll itself
    ASSERT_TRUE(test_support::PumpUntil([&] {
        return m_engine.GetClipProgress(nullptr, nullptr) != static_cast<int>(EClipStatus::Running);
    }));
    clip->OnTimer();  // finished: the packaging worker starts
    ASSERT_TRUE(ToolRuns("gone\\", "Wrapo.log"));
    clip.reset();  // returns with the packaging program ended, the hold still on
    EXPECT_EQ(m_bar.ends, 0);
    EXPECT_TRUE(FileNames(m_root + "gone\\*.exe").empty());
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
