/*
 * Checks the path of a snapshot from screen pixels to a bitmap file, the names and result messages
 * of the playback snapshots, and the pane that holds the capture settings. The snapshot tests set
 * modes in the user settings, call Capture, and read the paths that a scripted engine was asked to
 * write. Settings, rights and the operation log live in objects shared by the whole process, so
 * the fixture sets them afresh for each test. Results appear in windows, which a helper has to
 * answer while Capture runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/device_folder_name.h"
#include "frame/model/class_object.h"
#include "frame/theme_text.h"
#include "host/client/client_dialogs.h"
#include "platform/data/data_environment.h"
#include "platform/data/kz_data_info.h"
#include "platform/data/system_api.h"
#include "platform/theme/theme_events.h"
#include "playback/snapshot/playback_save_image.h"
#include "playback/snapshot/screen_bitmap.h"
#include "playback/snapshot/user_captureset_pan.h"
#include "tests/playback/support/message_answerer.h"
#include "tests/playback/support/scripted_engine.h"
#include "tests/support/temp_files.h"
#include "tests/support/thread_window_watcher.h"

namespace {

// The client's snapshot result dialog, as the client registers it.
IDVRClassObjectImp<CKzDlgSaveImage> g_resultDialog("CKzDlgSaveImage", "IKzDlgSaveImage");

using playback_test::CMessageAnswerer;
using screen_bitmap::SBitmapLayout;

// Reads a little-endian number: byte i is shifted left by 8 * i, so 1E 00 00 00 gives 30. The cast
// to unsigned char keeps bytes from 0x80 up from spreading their sign into the higher bits. Size
// may be at most 4, and bytes past the end count as 0.
uint32_t Field(const std::string& bytes, size_t offset, size_t size) {
    uint32_t value = 0;
    for (size_t i = 0; i < size && offset + i < bytes.size(); ++i) {
        value |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[offset + i])) << (8 * i);
    }
    return value;
}

// True for a folder as well as for a file; the tests ask about both.
bool Exists(const CString& path) {
    return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES;
}

BOOL CALLBACK CollectStaticText(HWND child, LPARAM texts) {
    char className[32] = {};
    GetClassNameA(child, className, sizeof className);
    // Windows reports this class as "Static", so the comparison has to ignore case.
    if (lstrcmpiA(className, "STATIC") == 0) {
        char text[1024] = {};
        GetWindowTextA(child, text, sizeof text);
        reinterpret_cast<std::vector<std::string>*>(texts)->push_back(text);
    }
    // TRUE keeps the enumeration going; FALSE would end it at this child.
    return TRUE;
}

TEST(ScreenBitmap, TheLayoutFollowsTheDisplayDepth) {
    const struct {
        int displayBits, bits;
        uint32_t colourTable, pixels;
    } cases[] = {
        {1, 1, 8, 8}, {2, 4, 64, 8}, {8, 8, 1024, 8}, {16, 24, 0, 24}, {24, 24, 0, 24}, {32, 32, 0, 24},
    };
    // A picture of 3 by 2 shows the padding of rows to 4 bytes: at 24 bits a row of 9 bytes takes
    // 12, so two take 24; at 1 bit a row still takes 4, so two take 8. The colour table has 4
    // bytes a colour, 16 * 4 = 64 at 4 bits. The 54 is the file header of 14 bytes plus the info
    // header of 40.
    for (const auto& c : cases) {
        const SBitmapLayout layout = screen_bitmap::LayoutFor(c.displayBits, 3, 2);
        EXPECT_EQ(layout.bitsPerPixel, c.bits) << c.displayBits;
        EXPECT_EQ(layout.colourTableBytes, c.colourTable) << c.displayBits;
        EXPECT_EQ(layout.pixelBytes, c.pixels) << c.displayBits;
        EXPECT_EQ(layout.FileBytes(), 54 + c.colourTable + c.pixels) << c.displayBits;
    }
}

TEST(ScreenBitmap, APictureClippedToTheScreenIsWrittenWholeAndAFailureLeavesNoFile) {
    const std::string folder = test_support::MakeTempFolder("screen-bitmap");
    // Clipping at the screen's origin takes off 10 columns and 20 rows, so 40 by 40 becomes 30 by
    // 20.
    const CBitmap picture = screen_bitmap::GrabScreenRect(RECT{-10, -20, 30, 20});
    BITMAP info{};
    ASSERT_NE(picture.GetBitmap(&info), 0);
    EXPECT_EQ(info.bmWidth, 30);
    EXPECT_EQ(info.bmHeight, 20);
    const std::string path = folder + "shot.bmp";
    ASSERT_TRUE(screen_bitmap::WriteBitmapFile(picture, path.c_str()));
    const std::string bytes = test_support::ReadTextFile(path);
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    EXPECT_EQ(Field(bytes, 2, 4), bytes.size());
    EXPECT_EQ(Field(bytes, 14, 4), 40U);
    EXPECT_EQ(Field(bytes, 18, 4), 30U);
    EXPECT_EQ(Field(bytes, 22, 4), 20U);
    const SBitmapLayout layout = screen_bitmap::LayoutFor(static_cast<int>(Field(bytes, 28, 2)), 30, 20);
    EXPECT_EQ(Field(bytes, 10, 4), 54 + layout.colourTableBytes);
    EXPECT_EQ(bytes.size(), layout.FileBytes());
    // At 32 bits, readers take the fourth byte of a pixel for its opacity: the screen's 0 would make the
    // picture transparent.
    if (layout.bitsPerPixel == 32) {
        size_t transparent = 0;
        // There is no colour table at 32 bits, so the pixels start at 54 and the first fourth byte
        // is at 57.
        for (size_t at = 54 + 3; at < bytes.size(); at += 4) {
            transparent += static_cast<unsigned char>(bytes[at]) != 0xFF ? 1 : 0;
        }
        EXPECT_EQ(transparent, 0U);
    }

    EXPECT_FALSE(screen_bitmap::GrabScreenRect(RECT{-50, -50, -10, -10}).GetSafeHandle());
    const std::string empty = folder + "empty.bmp";
    EXPECT_FALSE(screen_bitmap::WriteBitmapFile(CBitmap(), empty.c_str()));
    EXPECT_FALSE(Exists(empty.c_str()));
    // The writer does not create a folder that is absent; it reports failure.
    EXPECT_FALSE(screen_bitmap::WriteBitmapFile(picture, (folder + "missing\\shot.bmp").c_str()));
}

class Snapshot : public ::testing::Test {
  protected:
    void SetUp() override {
        m_root = test_support::MakeTempFolder("snapshot").c_str();
        m_folder = m_root + "config\\SaveImage\\";
        // Cleared before the set-up goes on, so the folder the first test finds was made by it,
        // and old pictures cannot affect the file names.
        CFSystemApi::DirDelete(m_folder);
        SDataEnvironmentPaths paths;
        paths.user = m_root + "user\\";
        paths.configMain = m_root + "config\\";
        CDataEnvironment::GetData()->Configure(paths);
        // The settings object outlives the fixture, so a mode switched on by one test would
        // otherwise carry over into the next.
        for (const char* key : {"SaveImage_Range", "SaveImage_All", "CatchImage_AllSoft"}) {
            Environment().SetIniDataUser("Playback", key, 0);
        }
        Environment().SetIniDataUser("System", "SaveImage", "");
        CKzDataInfo::GetData()->SetUserAdmin(1);
        CKzDataInfo::GetData()->EnableOperationLog(1);
        // No result dialog of the client here: results come in message boxes.
        m_taker.Init(&m_engine, nullptr, "NoSuchDialog");
        m_taker.SetName("Bus12");
    }
    // The log switch is shared by the process and would stay on for later tests.
    void TearDown() override { CKzDataInfo::GetData()->EnableOperationLog(0); }

    static CDataEnvironment& Environment() { return *CDataEnvironment::GetData(); }

    CString LastLogDetail() {
        const auto entries = CKzDataInfo::GetData()->GetOperationLog()->GetEntries();
        return entries.empty() ? CString() : entries.back().detail;
    }

    CString m_root;
    CString m_folder;
    playback_test::CScriptedEngine m_engine;
    CPlaybackSaveImage m_taker;
};

TEST_F(Snapshot, AnEmptyFolderSettingBecomesTheConfigurationsSaveImageFolder) {
    EXPECT_EQ(Environment().GetIniData("System", "SaveImage", ""), m_folder);
    EXPECT_TRUE(Exists(m_folder));
}

TEST_F(Snapshot, EachModeNamesItsFilesAfterTheDeviceTheChannelAndThePlayTime) {
    // Made before Capture, because a message box holds up its caller until it is answered.
    CMessageAnswerer answerer;
    m_taker.Capture(2);
    Environment().SetIniDataUser("Playback", "SaveImage_Range", 1);
    Environment().SetIniDataUser("Playback", "SaveImage_All", 1);  // the numbered one-channel mode wins
    m_taker.Capture(2);
    // Channels count from 0 in Capture but from 1 in the log, so channel 2 is logged as 3. The
    // numbered one-channel mode puts the bare 2 in the file name, as 02, while the every-channel
    // mode below names channel 0 as 01.
    EXPECT_EQ(LastLogDetail().Right(3), ": 3");
    ASSERT_EQ(m_engine.capturedPaths.size(), 2U);
    EXPECT_EQ(m_engine.capturedPaths[0], m_folder + "PB_Bus12_20130608090503.bmp");
    EXPECT_EQ(m_engine.capturedPaths[1], m_folder + "PB_Bus12_02_20130608090503.bmp");
    EXPECT_EQ(m_engine.capturedChannels, (std::vector<int>{2, 2}));
    EXPECT_EQ(answerer.Count(), 2);
}

// An archive's day is named after its unpacked folder, a whole path; its snapshots still land in the
// snapshot folder, one file each.
TEST_F(Snapshot, ADeviceNameThatIsAPathStaysOneFileNameInTheFolder) {
    const CString name = "C:\\Temp\\Archives\\..\\..\\bus";
    m_taker.SetName(name);
    CMessageAnswerer answerer;
    m_taker.Capture(2);
    ASSERT_EQ(m_engine.capturedPaths.size(), 1U);
    const CString path = m_engine.capturedPaths[0];
    ASSERT_EQ(path.Left(m_folder.GetLength()), m_folder);
    const CString file = path.Mid(m_folder.GetLength());
    EXPECT_EQ(file, "PB_" + DeviceFolderName(name) + "_20130608090503.bmp");
    // Any of these characters would make the engine write to another place than one file in the
    // folder.
    EXPECT_EQ(file.FindOneOf("\\/:"), -1) << file.GetString();
}

TEST_F(Snapshot, EveryChannelModeSavesEachChannelAndListsWhatFailed) {
    Environment().SetIniDataUser("Playback", "SaveImage_All", 1);
    m_engine.failingChannels = {1, 3};
    CMessageAnswerer answerer;
    m_taker.Capture(0);
    // The engine lists each path it was asked for, failed ones included, so four are here although
    // two were saved.
    ASSERT_EQ(m_engine.capturedPaths.size(), 4U);
    EXPECT_EQ(m_engine.capturedPaths[0], m_folder + "PB_Bus12_01_20130608090503.bmp");
    EXPECT_EQ(m_engine.capturedPaths[3], m_folder + "PB_Bus12_04_20130608090503.bmp");
    // These are the saved channels, not the failing ones: 1 and 3 fail counted from 0, so 0 and 2
    // are saved and logged as 1 and 3.
    EXPECT_EQ(LastLogDetail().Right(6), ": 1 3 ");
    m_engine.failingChannels = {0, 1, 2, 3};
    m_taker.Capture(0);
    EXPECT_EQ(LastLogDetail().Right(6), ": 1 3 ");  // nothing saved: no entry
    EXPECT_EQ(answerer.Count(), 2);
}

// Two channels in one paused second, and the numbered mode's channel 1 beside the all-channels mode's
// first file, would share a name: each picture gets a file of its own, and each result names it.
TEST_F(Snapshot, NoSnapshotOverwritesAnotherAndEachResultNamesItsOwnFile) {
    CMessageAnswerer answerer;
    m_taker.Capture(1);
    m_taker.Capture(2);
    Environment().SetIniDataUser("Playback", "SaveImage_Range", 1);
    m_taker.Capture(1);
    Environment().SetIniDataUser("Playback", "SaveImage_Range", 0);
    Environment().SetIniDataUser("Playback", "SaveImage_All", 1);
    m_engine.failingChannels = {1, 2, 3};
    m_taker.Capture(0);
    const std::vector<CString> expected = {
        m_folder + "PB_Bus12_20130608090503.bmp",
        m_folder + "PB_Bus12_20130608090503_2.bmp",
        m_folder + "PB_Bus12_01_20130608090503.bmp",
        m_folder + "PB_Bus12_01_20130608090503_2.bmp",
    };
    // Three single captures and four channels make 7. The last three are the failing channels, so
    // only the first four paths are compared.
    ASSERT_EQ(m_engine.capturedPaths.size(), 7U);
    EXPECT_EQ(std::vector<CString>(m_engine.capturedPaths.begin(), m_engine.capturedPaths.begin() + 4),
              expected);
    const CString ok = GetThemeText("Sys_OperationOk");
    const CString channel = GetThemeText("Sys_Channel");
    CString partial;
    partial.Format("%s\n%s: 1 \n\n%s\n%s: 2 3 4 ", ok.GetString(), channel.GetString(),
                   GetThemeText("Sys_OperationFaild").GetString(), channel.GetString());
    // The plain mode's boxes name the file, the numbered mode's box has the success text alone,
    // and the every-channel box lists channel numbers, saved ones first.
    EXPECT_EQ(answerer.Texts(), (std::vector<std::string>{(ok + "\n" + expected[0]).GetString(),
                                                          (ok + "\n" + expected[1]).GetString(),
                                                          ok.GetString(), partial.GetString()}));
}

TEST_F(Snapshot, AFolderSetWithoutItsBackslashStillHoldsTheFiles) {
    // Set after Init has run, so this also shows that Capture reads the folder anew.
    Environment().SetIniDataUser("System", "SaveImage", m_root + "shots");
    CMessageAnswerer answerer;
    m_taker.Capture(0);
    ASSERT_EQ(m_engine.capturedPaths.size(), 1U);
    EXPECT_EQ(m_engine.capturedPaths[0], m_root + "shots\\PB_Bus12_20130608090503.bmp");
}

// The client's result dialog is made once and shown for every snapshot.
TEST_F(Snapshot, TheClientsResultDialogNamesTheFileJustWritten) {
    // The fixture's taker was set up with a dialog name that does not exist, so this test needs
    // one of its own.
    CPlaybackSaveImage taker;
    taker.Init(&m_engine, nullptr, "CKzDlgSaveImage");
    taker.SetName("Bus12");
    std::vector<std::string> shownPaths;
    for (int channel : {1, 2}) {
        bool answered = false;
        // Capture does not return while the dialog is open, so the watcher must be in place
        // beforehand to press OK.
        test_support::CThreadWindowWatcher operatorAtTheScreen(10000, [&](HWND window) {
            std::vector<std::string> texts;
            EnumChildWindows(window, &CollectStaticText, reinterpret_cast<LPARAM>(&texts));
            // The dialog shows the message, then the path.
            if (answered || texts.size() != 2) {
                return;
            }
            // Marked before the click, so a further call for the same dialog neither records the
            // path twice nor presses again.
            answered = true;
            shownPaths.push_back(texts[1]);
            PostMessageA(window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        });
        taker.Capture(channel);
        EXPECT_FALSE(operatorAtTheScreen.GaveUp());
    }
    ASSERT_EQ(m_engine.capturedPaths.size(), 2U);
    // Both captures fall in the same played second, so the names differ only by the second one's
    // suffix; a dialog that kept its first text would fail here.
    EXPECT_EQ(shownPaths, (std::vector<std::string>{m_engine.capturedPaths[0].GetString(),
                                                    m_engine.capturedPaths[1].GetString()}));
}

TEST_F(Snapshot, WithoutTheRightNothingIsCaptured) {
    // Either being administrator or holding the named right could allow the capture, so both are
    // taken away.
    CKzDataInfo::GetData()->SetUserAdmin(0);
    // Rights that another test registered (the sample operator's) are not this user's.
    CKzDataInfo::GetData()->GetUserPermissions().DeleteData("DvrVideoCatchImage");
    CMessageAnswerer answerer;
    m_taker.Capture(1);
    EXPECT_TRUE(m_engine.capturedPaths.empty());
    EXPECT_EQ(answerer.Count(), 1);
}

// Outside a pop-up and without its markup the pane keeps its values and closes nothing.
TEST(CaptureSettingsPane, KeepsItsValuesWithoutItsChildren) {
    CUserCapturesetPan pane;
    // Whatever theme folder an earlier test of the same process left, which may hold the pane's markup.
    pane.SetConfigSource("");
    pane.CreateElement(nullptr);
    EXPECT_EQ(pane.GetCaptureValue(), 0);
    for (const char* name : {"UseCapture", "CaptureAllChannel", "Ok", "Cancel", "Other"}) {
        IThemeEvent event;
        event.SetName(name);
        EXPECT_EQ(pane.OnEvent(&event), 0) << name;
    }
    // Without its children the pane answers -1 here, so a caller must be ready for a value that is
    // neither 0 nor 1.
    EXPECT_EQ(pane.GetCaptureAllChannel(), -1);
    EXPECT_EQ(pane.GetCaptureValue(), 0);
    CThemeEventSlider slide;
    slide.SetName("CaptureSetingSlider");
    slide.SetParam1(CThemeEventSlider::kValueChanged);
    // The value comes from the event itself, which is why it is kept even with no slider child to
    // ask.
    slide.SetParam2(4);
    pane.OnEvent(&slide);
    EXPECT_EQ(pane.GetCaptureValue(), 4);
    pane.DestroyElement();
}

}  // namespace
