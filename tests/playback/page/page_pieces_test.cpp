#include <gtest/gtest.h>

#include <vector>

#include "platform/client/kz_video_wall.h"
#include "platform/data/data_environment.h"
#include "playback/page/file_kind.h"
#include "playback/page/fixed_text.h"
#include "playback/page/kz_playback_menu.h"
#include "tests/support/temp_files.h"
#include "tests/support/video_view_stand_in.h"

namespace {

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

TEST(VideoMenu, OnlyTheTwoKnownAspectsAreSavedAsSuch) {
    EXPECT_EQ(VideoRatioOfAspect(16, 9), 1);
    EXPECT_EQ(VideoRatioOfAspect(4, 3), 0);
    EXPECT_EQ(VideoRatioOfAspect(-1, -1), -1);
    EXPECT_EQ(VideoRatioOfAspect(5, 4), -1);
}

// A video wall whose view keeps its aspect; it holds the context menu it is given.
class CMenuWall : public IKzVideoWall, public test_support::CVideoViewStandIn {
  public:
    void SetShowToolBar(int) override {}
    void SetSetting(int) override {}
    void SetListener(IKzVideoViewMain_Msg*) override {}
    IKzVideoView* GetVideoView() override { return this; }
    void SetContextMenu(HMENU handle) override { menu = handle; }
    void SetFullWindow(int) override {}
    IThemeElement* GetElement() override { return nullptr; }

    int GetWindowCount() override { return 4; }
    void SetAspect(int width, int height) override { aspect = {width, height}; }
    void GetAspect(int* width, int* height) override {
        *width = aspect[0];
        *height = aspect[1];
    }
    void ShowVideoInfo(int on) override { videoInfo = on; }

    bool Checked(UINT position) const {
        return (GetMenuState(menu, position, MF_BYPOSITION) & MF_CHECKED) != 0;
    }
    HMENU menu = nullptr;
    std::vector<int> aspect{-1, -1};
    int videoInfo = -1;
};

// The three aspects are one group with one check; the video information is a switch of its own.
TEST(VideoMenu, OneAspectIsCheckedAtATime) {
    enum : UINT { kFit, kFourThree, kSixteenNine, kSeparator, kVideoInfo };
    CMenuWall wall;
    CKzPlaybackMenu menu;
    menu.Build(&wall, "Playback", nullptr);
    ASSERT_NE(wall.menu, nullptr);
    menu.OnCommand("Menu_Size_4_3");
    menu.OnCommand("Menu_Size_16_9");
    EXPECT_EQ(wall.aspect, (std::vector<int>{16, 9}));
    EXPECT_FALSE(wall.Checked(kFit));
    EXPECT_FALSE(wall.Checked(kFourThree));
    EXPECT_TRUE(wall.Checked(kSixteenNine));
    const bool info = wall.Checked(kVideoInfo);
    menu.OnCommand("Menu_ShowVideoInfo");
    EXPECT_NE(wall.Checked(kVideoInfo), info);
    EXPECT_TRUE(wall.Checked(kSixteenNine)) << "the switch leaves the aspect alone";
    menu.Close();
}

// The menu starts from the user's stored choices and keeps the aspect chosen since for the next time;
// the video information is taken as stored and not written back.
TEST(VideoMenu, StartsFromTheStoredChoicesAndKeepsTheAspectChosen) {
    enum : UINT { kFit, kFourThree, kSixteenNine, kSeparator, kVideoInfo };
    SDataEnvironmentPaths paths;
    paths.user = test_support::MakeTempFolder("video-menu").c_str();
    const std::string userIni = std::string(paths.user.GetString()) + "User.ini";
    ASSERT_TRUE(test_support::WriteTextFile(userIni, "[Playback]\r\nVideoRatio=0\r\nVideoInfo=0\r\n"));
    CDataEnvironment::GetData()->Configure(paths);

    CMenuWall wall;
    CKzPlaybackMenu menu;
    menu.Build(&wall, "Playback", nullptr);
    ASSERT_NE(wall.menu, nullptr);
    EXPECT_EQ(wall.aspect, (std::vector<int>{4, 3}));
    EXPECT_TRUE(wall.Checked(kFourThree));
    EXPECT_FALSE(wall.Checked(kSixteenNine));
    EXPECT_FALSE(wall.Checked(kVideoInfo));
    EXPECT_EQ(wall.videoInfo, 0);

    menu.OnCommand("Menu_Size_16_9");
    menu.OnCommand("Menu_ShowVideoInfo");
    EXPECT_EQ(wall.videoInfo, 1);
    menu.Close();
    const std::string stored = test_support::ReadTextFile(userIni);
    EXPECT_NE(stored.find("VideoRatio=1"), std::string::npos) << stored;
    EXPECT_NE(stored.find("VideoInfo=0"), std::string::npos) << stored;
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
