/*
 * Drives CPlaybackClip with a scripted engine, a time-line that keeps its marks and a counter of
 * ended clips, and checks what reaches the engine, what the operator is told and how a clip ends.
 * StartClip begins a clip directly, while Export and ShowClipConfig reach the engine through the
 * client's dialog; after that, OnTimer polls the engine until it reports an end or OnCancel stops
 * it. The helper that answers messages or the dialog has to exist before the call that opens them.
 * Rights, settings, log and recording folders live in process-wide objects that outlast a test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "frame/model/class_object.h"
#include "frame/theme_text.h"
#include "host/client/client_dialogs.h"
#include "platform/data/change_type.h"
#include "platform/data/data_environment.h"
#include "platform/data/kz_data_info.h"
#include "platform/data/system_api.h"
#include "playback/clip/clip_texts.h"
#include "playback/clip/playback_clip.h"
#include "tests/playback/support/message_answerer.h"
#include "tests/playback/support/recording_slider.h"
#include "tests/playback/support/scripted_engine.h"
#include "tests/support/temp_files.h"
#include "tests/support/thread_window_watcher.h"

namespace {

// The client's clip configuration dialog, as the client registers it.
IDVRClassObjectImp<CKzDlgClipConfig> g_clipDialog("CKzDlgClipConfig", "IKzDlgClipConfig");

using playback_test::CMessageAnswerer;
using playback_test::CScriptedEngine;

// A time-line that keeps the two clip marks.
class CMarkSlider : public playback_test::CRecordingSlider {
  public:
    // Kept in the order they were set, so the first mark may be the later one.
    COleDateTime marks[2];
    int SetClipMark(int mark, COleDateTime time) override {
        marks[mark] = time;
        return 1;
    }
    // Sorts the marks on reading: 9:10 and 9:02 come out as 9:02 to 9:10. Equal marks give 0,
    // meaning there is no range.
    int GetClipRange(COleDateTime* first, COleDateTime* second) override {
        *first = std::min(marks[0], marks[1]);
        *second = std::max(marks[0], marks[1]);
        return marks[0] != marks[1] ? 1 : 0;
    }
};

// Counts the calls rather than setting a flag, so that a clip reported as ended twice is noticed.
class CEndCounter : public IMsgPlaybackClip {
  public:
    void OnClipEnd() override { ++ends; }
    int ends = 0;
};

COleDateTime At(int hour, int minute, int second = 0) {
    return COleDateTime(2013, 6, 8, hour, minute, second);
}

// Gives a time to the whole second, so that computed times are compared at that precision and
// failures are readable.
std::string Text(const COleDateTime& time) {
    return time.Format("%Y-%m-%d %H:%M:%S").GetString();
}

class ClipController : public ::testing::Test {
  protected:
    void SetUp() override {
        const std::string root = test_support::MakeTempFolder("clip-controller");
        m_root = root.c_str();
        SDataEnvironmentPaths paths;
        paths.temp = m_root + "temp\\";
        paths.user = m_root + "user\\";
        CDataEnvironment::GetData()->Configure(paths);
        // Without this the clip right would be missing and StartClip would refuse before reaching
        // the engine.
        CKzDataInfo::GetData()->SetUserAdmin(1);
        m_clip.Init(&m_engine, nullptr, &m_ends, &m_slider);
        m_slider.SetCurrentTime(At(9, 0));
        // Sets the kept range, 9:00 to 9:10, to which an abandoned clip returns the marks. The
        // four channels decide the mask of a clip that lists none, and "B" is the device name
        // found in the log.
        m_clip.SetClip(At(9, 0), At(9, 10), "B", 4, At(0, 0), At(23, 59, 59));
    }

    // Its range differs from the one kept in SetUp, so a test can tell which of the two was used.
    // The channel list stays empty, which asks for all channels.
    SClipConfig StandardClip() {
        SClipConfig config;
        config.start = At(8, 0, 5);
        config.end = At(8, 10);
        config.folder = m_root + "out\\";
        config.standardOutput = 1;
        return config;
    }

    CString m_root;
    CScriptedEngine m_engine;
    CMarkSlider m_slider;
    CEndCounter m_ends;
    // Declared last and so destroyed first, while the engine, slider and counter whose addresses
    // Init received still exist.
    CPlaybackClip m_clip;
};

// A range wholly outside the limits becomes the limits themselves: 13:00 to 14:00 within 8:00 to
// 12:00 gives 8:00 to 12:00, not an empty range.
TEST_F(ClipController, NormalizingKeepsTheRangeInsideItsLimitsEarlierFirst) {
    const struct {
        COleDateTime start, end, expectedStart, expectedEnd;
    } cases[] = {
        {At(10, 10), At(10, 0), At(10, 0), At(10, 10)},  // reversed
        {At(7, 0), At(9, 0), At(8, 0), At(9, 0)},        // starts before the range
        {At(11, 0), At(13, 0), At(11, 0), At(12, 0)},    // ends after it
        {At(13, 0), At(14, 0), At(8, 0), At(12, 0)},     // wholly after it
    };
    for (const auto& c : cases) {
        COleDateTime start = c.start;
        COleDateTime end = c.end;
        m_clip.NormalizeRange(start, end, At(8, 0), At(12, 0));
        EXPECT_EQ(start, c.expectedStart) << c.start.Format("%H:%M").GetString();
        EXPECT_EQ(end, c.expectedEnd) << c.start.Format("%H:%M").GetString();
        // Normalizing also moves the time-line's marks, so they have to agree with the returned
        // range.
        EXPECT_EQ(m_slider.marks[0], start);
        EXPECT_EQ(m_slider.marks[1], end);
    }
}

// The range is cut at the day's edge, not shifted: a cursor at 0:02 gives 0:00 to 0:07, seven
// minutes instead of ten.
TEST_F(ClipController, ClipModeMarksFiveMinutesEitherSideOfTheCursorWithinItsDay) {
    const struct {
        COleDateTime cursor, start, end;
    } cases[] = {
        {At(12, 0), At(11, 55), At(12, 5)},
        {At(0, 2), At(0, 0), At(0, 7)},
        {At(23, 57), At(23, 52), At(23, 59, 59)},
    };
    for (const auto& c : cases) {
        m_slider.SetCurrentTime(c.cursor);
        m_clip.SetClipMode(1);
        EXPECT_EQ(Text(m_slider.marks[0]), Text(c.start)) << Text(c.cursor);
        EXPECT_EQ(Text(m_slider.marks[1]), Text(c.end)) << Text(c.cursor);
        // Leaves clip mode so that the next cursor enters it afresh.
        m_clip.SetClipMode(0);
    }
}

// Whatever ends a clip, the bar hears of it once, and the operator is told unless they cancelled.
TEST_F(ClipController, EveryClipEndsExactlyOnce) {
    using R = playback_test::SProgressReport;
    // The success message names the output folder in place of %s, so the expected text is built
    // the same way.
    CString done = GetThemeText("PlaybackMain_80", "F录像剪辑成功。\n %s");
    done.Replace("%s", m_root + "out\\");
    const std::string failed = GetThemeText("Sys_ClipFaild").GetString();
    const struct {
        const char* what;
        std::vector<R> reports;
        int unknownStatus;
        bool cancel;
        std::vector<std::string> messages;
    } cases[] = {
        {"finished after 100 %",
         {{EClipStatus::Running, 200, 50},
          {EClipStatus::Running, 200, 200},
          {EClipStatus::Finished, 200, 200}},
         0,
         false,
         {done.GetString()}},
        {"failed with no total",
         {{EClipStatus::Running, 0, 0}, {EClipStatus::Failed, 0, 0}},
         0,
         false,
         {failed}},
        {"disk full",
         {{EClipStatus::Running, 10, 5}, {EClipStatus::DiskFull, 10, 5}},
         0,
         false,
         {GetThemeText("Sys_WrongDiskFull").GetString()}},
        {"an unknown status", {}, 7, false, {failed}},
        {"cancelled", {{EClipStatus::Running, 10, 5}}, 0, true, {}},
    };
    for (const auto& c : cases) {
        m_engine.reports.assign(c.reports.begin(), c.reports.end());
        m_engine.unknownStatus = c.unknownStatus;
        m_ends.ends = 0;
        // The engine's stop count runs on across the cases, so the cancelled case compares it with
        // the value from before its own start.
        const int stopsBefore = m_engine.stops;
        // One for each case, so that its texts hold the messages of this clip alone.
        CMessageAnswerer answerer;
        SClipConfig config = StandardClip();
        EXPECT_EQ(m_clip.StartClip(&config), 1) << c.what;
        if (c.cancel) {
            // One poll takes the running report, so the cancel meets a clip already in progress.
            EXPECT_EQ(m_clip.OnTimer(), 1);
            m_clip.OnCancel("");
            EXPECT_EQ(m_engine.stops, stopsBefore + 1);
        }
        // Polling goes on, at 100 % too, until the engine reports an end.
        for (int tick = 0; tick < 6; ++tick) {
            // Six ticks are more than the longest script of three reports; the spare ones would
            // show a second end or message.
            m_clip.OnTimer();
        }
        EXPECT_EQ(m_ends.ends, 1) << c.what;
        EXPECT_EQ(answerer.Texts(), c.messages) << c.what;
        EXPECT_EQ(m_clip.IsConfigOpen(), 0) << c.what;
    }
    // The polls of the five cases in order. A finished, failed or cancelled clip is not polled
    // again, although six more ticks follow each start.
    EXPECT_EQ(m_engine.polls, 3 + 2 + 2 + 1 + 1);
}

TEST_F(ClipController, TheEngineCutsTheChosenChannelsOrAllOfThemAndARefusalIsSaid) {
    // The engine notes each request and then refuses it. As no clip is left running, the second
    // request reaches the engine too.
    m_engine.startAnswer = 0;
    CMessageAnswerer answerer;
    SClipConfig config = StandardClip();
    config.channels = {0, 2};
    m_clip.StartClip(&config);
    SClipConfig all = StandardClip();
    m_clip.StartClip(&all);
    ASSERT_EQ(m_engine.clips.size(), 2U);
    // Channels 0 and 2 set bits 0 and 2, giving 5. The empty list of the second clip sets the bits
    // of all four channels.
    EXPECT_EQ(m_engine.clips[0].channelMask, 0b101);
    EXPECT_EQ(m_engine.clips[1].channelMask, 0b1111);
    EXPECT_EQ(m_engine.clips[0].start, At(8, 0, 5));
    EXPECT_EQ(m_engine.clips[0].folder, m_root + "out\\");
    const std::string refused = GetThemeText("Sys_OperationFaild").GetString();
    EXPECT_EQ(answerer.Texts(), std::vector<std::string>(2, refused));
    EXPECT_EQ(answerer.Captions(), std::vector<std::string>(2, GetThemeText("Sys_Clip").GetString()));
    // A refused start leaves nothing to poll, and the bar is not told of an end because no clip
    // began.
    EXPECT_EQ(m_clip.OnTimer(), 0);
    EXPECT_EQ(m_ends.ends, 0);
    // A standard clip's folder becomes a recording folder, once.
    EXPECT_NE(CKzDataInfo::GetData()->GetFileDvrGroups().FindPath(m_root + "out\\"), nullptr);
}

// A clip asked for while another is cut is refused with the operator told; the running clip goes on
// and ends once.
TEST_F(ClipController, AClipAskedForWhileOneRunsIsRefusedAndSaid) {
    // One report for each of the two ticks at the end of the test, so the first clip is still
    // running when the second is asked for.
    m_engine.reports = {{EClipStatus::Running, 10, 5}, {EClipStatus::Finished, 10, 10}};
    SClipConfig first = StandardClip();
    ASSERT_EQ(m_clip.StartClip(&first), 1);
    CMessageAnswerer answerer;
    SClipConfig second = StandardClip();
    second.folder = m_root + "second\\";
    m_clip.StartClip(&second);
    EXPECT_EQ(m_engine.clips.size(), 1U);
    EXPECT_EQ(answerer.Texts(), std::vector<std::string>{GetThemeText("Sys_OperationFaild").GetString()});
    EXPECT_EQ(answerer.Captions(), std::vector<std::string>{GetThemeText("Sys_Clip").GetString()});
    // The refusal has to come before the output folder is made, or an empty folder would be left
    // behind.
    EXPECT_FALSE(CFSystemApi::DirExists(m_root + "second\\"));
    m_clip.OnTimer();
    m_clip.OnTimer();
    EXPECT_EQ(m_ends.ends, 1);
}

// The mask holds all 32 channels; a list with none of them in range is refused, never sent as the
// empty mask that the engine reads as every channel.
TEST_F(ClipController, TheChannelMaskReachesChannel31AndAnEmptyOneIsRefused) {
    const struct {
        std::vector<int> channels;
        bool cut;
        uint32_t mask;
    } cases[] = {
        {{31}, true, 0x80000000u},
        {{0, 31}, true, 0x80000001u},
        {{32, -1}, false, 0},
        {{40}, false, 0},
    };
    for (const auto& c : cases) {
        // Cleared so that the size tells whether this case reached the engine.
        m_engine.clips.clear();
        CMessageAnswerer answerer;
        SClipConfig config = StandardClip();
        config.channels = c.channels;
        m_clip.StartClip(&config);
        ASSERT_EQ(m_engine.clips.size(), c.cut ? 1U : 0U) << c.channels.front();
        if (c.cut) {
            // Compared as unsigned, since channel 31 is the top bit of 32 and a signed mask
            // holding it would be negative.
            EXPECT_EQ(static_cast<uint32_t>(m_engine.clips[0].channelMask), c.mask);
            // Ends this clip; otherwise the next case would be refused for the running clip and
            // not for its channels.
            m_clip.OnCancel("");
        } else {
            EXPECT_EQ(answerer.Count(), 1) << c.channels.front();  // the failure is said
        }
    }
}

TEST_F(ClipController, WithoutTheRightNothingIsCut) {
    CKzDataInfo::GetData()->SetUserAdmin(0);
    // Rights that another test registered (the sample operator's) are not this user's.
    CKzDataInfo::GetData()->GetUserPermissions().DeleteData("DvrClip");
    CMessageAnswerer answerer;
    SClipConfig config = StandardClip();
    m_clip.StartClip(&config);
    EXPECT_TRUE(m_engine.clips.empty());
    EXPECT_EQ(answerer.Texts(), std::vector<std::string>{GetThemeText("Sys_NoPermission").GetString()});
    EXPECT_EQ(m_clip.IsConfigOpen(), 0);
    // The user data is shared by the whole process, so the right is given back for whatever runs
    // next.
    CKzDataInfo::GetData()->SetUserAdmin(1);
}

// A clip into the source being played asks for another folder; giving none abandons the clip, leaves
// the page free, and takes the marks back from where the dialog's range had put them.
TEST_F(ClipController, AnAbandonedFolderChoiceFreesThePageAndLeavesTheMarksOnTheKeptRange) {
    // The source lies one level below the clip's folder, and that already counts as cutting into
    // the source.
    m_clip.SetText(m_root + "out\\day\\");
    m_slider.SetClipMark(0, At(8, 0, 5));
    m_slider.SetClipMark(1, At(8, 10));
    // Answers no, so the folder choice that follows the message yields no folder.
    CMessageAnswerer answerer(false);
    SClipConfig config = StandardClip();
    EXPECT_EQ(m_clip.StartClip(&config), 0);
    EXPECT_TRUE(m_engine.clips.empty());
    EXPECT_EQ(m_clip.IsConfigOpen(), 0);
    EXPECT_GE(answerer.Count(), 2);  // the message, then the folder choice
    // Back on the range given to SetClip in SetUp, not on the 8:00:05 to 8:10 of the abandoned
    // clip.
    EXPECT_EQ(Text(m_slider.marks[0]), Text(At(9, 0)));
    EXPECT_EQ(Text(m_slider.marks[1]), Text(At(9, 10)));
}

// Windows takes these for the folder being played: the clip is not cut into it.
TEST_F(ClipController, AFolderIsComparedWithTheSourceAsWindowsComparesFolders) {
    m_clip.SetText(m_root + "out\\day\\");
    // Another letter case without the closing backslash, a detour through "..", and the parent
    // folder in another letter case.
    const CString sameFolders[] = {m_root + "OUT\\Day", m_root + "out\\day\\..\\day\\", m_root + "Out\\"};
    for (const CString& folder : sameFolders) {
        CMessageAnswerer answerer(false);
        SClipConfig config = StandardClip();
        config.folder = folder;
        EXPECT_EQ(m_clip.StartClip(&config), 0) << folder.GetString();
        EXPECT_TRUE(m_engine.clips.empty()) << folder.GetString();
        ASSERT_GE(answerer.Count(), 1);
        // The first text is the one compared, because the folder choice may add more. The folder
        // goes through DirNameFormat, as the message shows the formatted name and not the spelling
        // passed in.
        EXPECT_EQ(
            answerer.Texts().front(),
            InsertTextValue(GetThemeText("PlaybackMain_21"), CFSystemApi::DirNameFormat(folder)).GetString());
    }
}

// Both questions can be answered without a clip running; yes gives 1 and no gives 0.
TEST_F(ClipController, TheEnginesQuestionsAreTheOperatorsToAnswer) {
    for (bool yes : {true, false}) {
        CMessageAnswerer answerer(yes);
        EXPECT_EQ(m_clip.OnAskOverwrite(), yes ? 1 : 0);
        EXPECT_EQ(m_clip.OnAskContinue(), yes ? 1 : 0);
        EXPECT_EQ(answerer.Texts(),
                  (std::vector<std::string>{
                      GetThemeText("PlaybackMain_1", "发现相同文件，是否覆盖？").GetString(),
                      GetThemeText("PlaybackMain_2", "目录存在问题，是否继续？").GetString()}));
        EXPECT_EQ(answerer.Captions(), std::vector<std::string>(2, GetThemeText("Sys_Clip").GetString()));
    }
}

TEST_F(ClipController, EveryStartedClipIsLoggedWithItsRange) {
    CKzDataInfo::GetData()->EnableOperationLog(1);
    SClipConfig config = StandardClip();
    m_clip.StartClip(&config);
    m_clip.OnCancel("");
    // Read after the cancel, which shows that cancelling a clip does not remove its entry.
    const auto entries = CKzDataInfo::GetData()->GetOperationLog()->GetEntries();
    CKzDataInfo::GetData()->EnableOperationLog(0);
    // Stops here on an empty log, since back() on an empty container is undefined.
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.back().operation, "DvrClip");
    EXPECT_EQ(entries.back().device, "B");
    EXPECT_EQ(entries.back().detail,
              CFChangeType::FAllChangeType(At(8, 0, 5)) + "  " + CFChangeType::FAllChangeType(At(8, 10)));
}

// Stands for the operator at the client's clip dialog: notes its title and the folder it offers, then
// confirms it (with a folder typed in, unless none is given) or cancels it.
class CClipDialogHand {
  public:
    CClipDialogHand(bool confirm, CString folder = "") : m_confirm(confirm), m_folder(std::move(folder)) {}
    std::vector<std::string> titles;
    std::vector<std::string> offeredFolders;

  private:
    // The folder field's control id, by which Answer tells the clip dialog from other windows.
    static constexpr int kFolderEditId = 100;

    // Runs for windows the watcher reports and answers each dialog once. The field is looked up
    // before the window is remembered, so a dialog reported before its controls exist can still be
    // answered on a later call.
    void Answer(HWND window) {
        HWND folderEdit = GetDlgItem(window, kFolderEditId);
        if (folderEdit == nullptr || !m_answered.insert(window).second) {
            return;
        }
        char text[MAX_PATH] = {};
        GetWindowTextA(window, text, sizeof text);
        titles.push_back(text);
        // Read before a folder is typed in, so that it is the dialog's own offer that gets noted.
        GetWindowTextA(folderEdit, text, sizeof text);
        offeredFolders.push_back(text);
        if (!m_folder.IsEmpty()) {
            SetWindowTextA(folderEdit, m_folder);
        }
        // Posted, not sent, so this call returns at once and the dialog handles the button in its
        // own message loop.
        PostMessageA(window, WM_COMMAND, MAKEWPARAM(m_confirm ? IDOK : IDCANCEL, BN_CLICKED), 0);
    }

    bool m_confirm;
    CString m_folder;
    std::set<HWND> m_answered;
    // Declared last so that the members Answer uses are built before the watcher and outlive it.
    test_support::CThreadWindowWatcher m_watcher{10000, [this](HWND window) { Answer(window); }};
};

// "ClipOk" cuts the range of the time-line's marks, in order, into the folder the operator chose.
TEST_F(ClipController, ExportCutsTheTimeLinesMarksThroughTheClientsDialog) {
    // The first mark is deliberately the later one; the engine must still get 9:02 to 9:10.
    m_slider.SetClipMark(0, At(9, 10));
    m_slider.SetClipMark(1, At(9, 2));
    {
        // The inner scope ends this hand before the cancelling one appears, so two hands never
        // compete for the same dialog.
        CClipDialogHand hand(true, m_root + "export");
        EXPECT_EQ(m_clip.Export(), 1);
        EXPECT_EQ(hand.titles, std::vector<std::string>{GetThemeText("Sys_Export").GetString()});
    }
    ASSERT_EQ(m_engine.clips.size(), 1U);
    EXPECT_EQ(m_engine.clips[0].start, At(9, 2));
    EXPECT_EQ(m_engine.clips[0].end, At(9, 10));
    // The folder was typed without a closing backslash and reaches the engine with one.
    EXPECT_EQ(m_engine.clips[0].folder, m_root + "export\\");
    EXPECT_EQ(m_clip.IsConfigOpen(), 0);
    // Ends the running clip, so that the second Export returns 0 because of the cancelled dialog
    // and not because a clip is still being cut.
    m_clip.OnCancel("");

    CClipDialogHand cancelling(false);
    EXPECT_EQ(m_clip.Export(), 0);
    EXPECT_EQ(cancelling.titles.size(), 1U);
    EXPECT_EQ(m_engine.clips.size(), 1U);
    EXPECT_EQ(m_clip.IsConfigOpen(), 0);
}

// A list row's clip offers the default recording folder without the output subfolder, and cuts into the
// subfolder, made for it, below the folder confirmed.
TEST_F(ClipController, AListRowsClipGoesToTheOutputSubfolderOfTheChosenFolder) {
    // Names the output subfolder. The default folder below ends in the same name, which the
    // dialog's offer has to leave out.
    CDataEnvironment::GetData()->SetIniDataUser("Playback", "DirStandard", "standard");
    CDataFileDvrGroup& folders = CKzDataInfo::GetData()->GetFileDvrGroups();
    folders.AddData(m_root + "records\\standard\\", 9);
    SDataFileDvrGroup* recordings = folders.FindPath(m_root + "records\\standard\\");
    ASSERT_NE(recordings, nullptr);
    recordings->m_isDefault = 1;
    // No folder is given, so the one offered is confirmed unchanged.
    CClipDialogHand hand(true);
    m_clip.ShowClipConfig(At(8, 0), At(8, 10), {1});
    // The shared default flag and setting are put back before the checks, because a failed ASSERT
    // leaves the test at once.
    recordings->m_isDefault = 0;
    CDataEnvironment::GetData()->SetIniDataUser("Playback", "DirStandard", "");
    EXPECT_EQ(hand.offeredFolders, std::vector<std::string>{(m_root + "records\\").GetString()});
    ASSERT_EQ(m_engine.clips.size(), 1U);
    // The offer was records, and the subfolder is added again after confirming, once and not
    // twice.
    EXPECT_EQ(m_engine.clips[0].folder, m_root + "records\\standard\\");
    // Channel 1 alone sets bit 1, which is 2.
    EXPECT_EQ(m_engine.clips[0].channelMask, 0b10);
    EXPECT_NE(CFSystemApi::DirExists(m_root + "records\\standard\\"), 0);
    EXPECT_EQ(m_clip.IsConfigOpen(), 0);
    m_clip.OnCancel("");
}

// With no folder anywhere, the operator is asked for one; a clip is never cut to the root of the drive.
TEST_F(ClipController, AClipWithoutAFolderAsksForOneAndWritesNothingWithoutIt) {
    // Declines the folder choice, so the clip is left without any folder and must be dropped.
    CMessageAnswerer answerer(false);
    SClipConfig config = StandardClip();
    config.folder = "";
    EXPECT_EQ(m_clip.StartClip(&config), 0);
    EXPECT_TRUE(m_engine.clips.empty());
    EXPECT_EQ(m_clip.IsConfigOpen(), 0);
    EXPECT_GE(answerer.Count(), 1);  // the folder choice
}

}  // namespace
