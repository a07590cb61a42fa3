// The module's own readers over damaged inputs: the frame information the video engine sends with each
// frame, the tab strip's definitions and the grid editor's layout file. No input crashes, hangs or
// reads outside a buffer; what a reader keeps of a damaged input stays within what it promises.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame/model/ref_ptr.h"
#include "host/theme/element_builder.h"
#include "host/theme/theme_setup.h"
#include "mosaic/grid_layout_file.h"
#include "mosaic/kz_theme_dlg_mosaic_morva.h"
#include "platform/data/black_box_data.h"
#include "platform/data/data_environment.h"
#include "platform/window/wnd.h"
#include "tests/stress/inputs/damaged_cases.h"
#include "tests/support/temp_files.h"
#include "timeline/control_player.h"
#include "timeline/playback_tab.h"
#include "timeline/user_frame_info.h"

namespace {

using stress_inputs::CInputMutator;
using stress_inputs::RunDamagedCases;

// Each of these is a starting text and also a donor for splices. They are raw strings, so the
// escapes in the last one reach the parser as JSON escapes instead of being turned into characters
// by the compiler.
const char* const kFrames[] = {
    R"({"PARAM": {"ACCEL": "0.10,-0.20,0.98", "COMPANY NAME": "Fleet", "GPSX": "-122.5",
  "GPSY": "37.25", "ANGLE": "90", "Ign": "1", "SENSOR": "BRK:1,HORN:0,DOOR1:1,DOOR2:0", "SPEED": "36:KM/H",
  "SYSTEM TEMP": "40C", "HDD TEMP": "38", "SYSTEM VOLTAGE": "24.1V", "VEHICLE ID": "B-1234",
  "F/W VERSION": "2.1", "MCU VERSION": "0.9", "Htr": "0"}})",
    R"({"PARAM": {"GPSX": "113.123456", "GPSY": "-22.5", "SPEED": "120:MPH", "SYSTEM TEMP": "104F",
  "SENSOR": "L:0,R:1,REV:0,HB:1,EMG:0,B:0,X:1,Y:0,Z:1,W:0,Q:1", "Ign": "0"}, "OTHER": [1, 2, {"a": null}]})",
    R"({"PARAM": {"ACCEL": "1,2", "GPSX": "INVALID", "COMPANY NAME": "\u8f66\u961f \"A\"\n"}})",
};

// The definitions the client ships, shortened: every kind of item on three pages.
const char* const kDefinitions =
    "[Playback]\r\nUserTrainInfo=1\r\n"
    "[TabBar0]\r\nId=Work\r\nItemCount=6\r\nShow=1\r\n"
    "[TabBar0_0]\r\nType=Channel\r\nName=PlaybackTab_Channel\r\nId=Tab_Channel\r\nShow=1\r\nChannel=8\r\n"
    "[TabBar0_1]\r\nType=Event\r\nName=PlaybackTab_Event\r\nId=Tab_Event\r\nShow=1\r\n"
    "[TabBar0_2]\r\nType=Line\r\nName=PlaybackTab_Speed\r\nId=Tab_Speed\r\nShow=1\r\nSame=1\r\n"
    "Line_0=speed;BlackBox_Speed;0,200,255;Unit_Speed;1;0;120\r\n"
    "[TabBar0_3]\r\nType=Line\r\nName=PlaybackTab_Accel\r\nId=Tab_Accel\r\nShow=1\r\nSame=1\r\n"
    "Line_0=accx;BlackBox_AccX;255,90,90;g;2;-2;2\r\nLine_1=accy;BlackBox_AccY;90,230,90;g;2;-2;2\r\n"
    "[TabBar0_4]\r\nType=Sensor\r\nName=PlaybackTab_Sensor\r\nId=Tab_Sensor\r\nShow=1\r\n"
    "[TabBar0_5]\r\nType=Train\r\nName=PlaybackTab_Train\r\nId=Tab_Train\r\nShow=1\r\n"
    "[TabBar1]\r\nId=Dvr\r\nItemCount=2\r\nShow=1\r\n"
    "[TabBar1_0]\r\nType=Line\r\nName=PlaybackTab_Temperature\r\nId=Tab_Temperature\r\nSame=0\r\n"
    "Line_0=systemTemp;BlackBox_SystemTemp;255,120,0;Unit_Temp;1;-20;80\r\n"
    "Line_1=hddTemp;BlackBox_HddTemp;120,200,255;Unit_Temp;1;-20;80\r\n"
    "[TabBar1_1]\r\nType=State\r\nName=PlaybackTab_Switch\r\nId=Tab_SwitchInfo\r\n"
    "Line_0=door1;BlackBox_Door1\r\nLine_1=brake;BlackBox_Brake\r\nColor_0=70,70,70\r\nColor_1=0,200,90\r\n"
    "[TabBar2]\r\nId=CanBus\r\nItemCount=1\r\nShow=1\r\n"
    "[TabBar2_0]\r\nType=State\r\nName=PlaybackTab_CanSwitch\r\nId=Tab_CanSwitch\r\n"
    "Line_0=canFrontDoor;BlackBox_CanFrontDoor\r\nColor_0=70,70,70\r\nColor_1=120,120,120\r\n";

// The item names end in the Ids of the definitions above (Work, Dvr, CanBus). This markup is
// written once and never damaged; only the definitions change from case to case.
const char* const kStripMarkup = R"(<TabControl Name="PlayBarTab">
  <TabItem Name="TabBar_Work" Header="Work"><ListBox Name="List_Work"/></TabItem>
  <TabItem Name="TabBar_Dvr" Header="Dvr"><ListBox Name="List_Dvr"/></TabItem>
  <TabItem Name="TabBar_CanBus" Header="CanBus"><ListBox Name="List_CanBus"/></TabItem>
</TabControl>
)";

// Equals the number of TabItems in the markup, so the two must change together.
constexpr size_t kMostPages = 3;

// One panel lives through the 3000 cases, so whatever a damaged frame leaves in it is there when
// the next one is parsed.
TEST(DamagedModuleInputs, FrameInformationNeverBreaksThePanel) {
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "damaged frames", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr,
                                nullptr));
    CUserFrameInfo panel;
    ASSERT_TRUE(panel.CreatePanel(&parent));
    panel.MoveWindow(0, 0, 400, 300);
    const std::vector<std::string> donors(std::begin(kFrames), std::end(kFrames));
    // The starting frame is drawn from the mutator's own generator, so the case's seed decides it
    // along with the damages.
    RunDamagedCases("frame information", 3000, [&](uint64_t, CInputMutator& mutator) {
        const std::string text = mutator.Mutate(donors[mutator.Random().Below(donors.size())], donors);
        // Passed as a C string, so the parser sees nothing past the first NUL. A frame widened to
        // UTF-16 starts FF FE 7B 00 and arrives as three bytes.
        panel.ParseInfo(text.c_str());
        // Pushes out buffered output now, so that it is not lost if a later call brings the
        // process down.
        fflush(stdout);
        // What the panel paints: the coordinates as degrees and every status cell.
        const SFrameInfo& info = panel.Info();
        // The texts are dropped: what counts is that the call returns for any coordinate the
        // parser kept.
        CUserFrameInfo::DegreesText(info.gpsX, true);
        CUserFrameInfo::DegreesText(info.gpsY, false);
        for (int cell = 0; cell < CUserFrameInfo::kStatusCellCount; ++cell) {
            CString name;
            bool lit = false;
            CUserFrameInfo::StatusCell(info.statusCells, cell, &name, &lit);
        }
        // UpdateWindow paints at once instead of leaving it to a message loop, so a frame that
        // breaks the painting fails in its own case.
        panel.Invalidate(FALSE);
        panel.UpdateWindow();
    });
    parent.DestroyWindow();
}

// The strip is built afresh from each damaged file, as the page builds it when it opens.
TEST(DamagedModuleInputs, TabDefinitionsBuildAtMostTheirPages) {
    // File names are appended with no separator, so the returned path has to end in one.
    const std::string folder = test_support::MakeTempFolder("damaged-tabs");
    ASSERT_TRUE(test_support::WriteTextFile(folder + "strip.xaml", kStripMarkup));
    const std::string definitions = folder + "TabData.ini";
    CBlackBoxData data;
    // Both names occur in the definitions, and the samples lie at 8 * 3600 = 28800 seconds, which
    // is the 08:00:00 that UpdateValues asks for below.
    const int speed = data.AddField("speed", BlackBoxUnit_KmPerHour);
    const int door = data.AddField("door1", BlackBoxUnit_None);
    data.SetSample(2024, 5, 6, 8 * 3600, speed, 42.5);
    data.SetSample(2024, 5, 6, 8 * 3600, door, 1);
    const std::vector<std::string> donors = {kDefinitions};
    RunDamagedCases("tab definitions", 1000, [&](uint64_t, CInputMutator& mutator) {
        // A failed ASSERT inside the lambda returns from the lambda only, so it ends this case and
        // not the test function.
        ASSERT_TRUE(test_support::WriteTextFile(definitions, mutator.Mutate(kDefinitions, donors)));
        theme_setup::SetResourcesFolder(folder);
        TRefPtr<IThemeElement> root = element_builder::BuildFile("strip.xaml");
        ASSERT_TRUE(root) << theme_setup::LastMarkupError();
        root->CreateElement(nullptr);
        {
            // The strip is given plain pointers to the root, the timeline and the data. The inner
            // block ends its life before the root is destroyed, and declaring it after the
            // timeline makes it go first.
            CControlPlayer timeline;
            CPlaybackTab strip;
            strip.SetDefinitionsPath(definitions.c_str());
            strip.Create(root.Get(), &timeline, &data);
            EXPECT_LE(strip.Groups().size(), kMostPages);
            for (const STabGroup& group : strip.Groups()) {
                for (const STabItem& item : group.items) {
                    for (const STabLineEntry& line : item.lines) {
                        // The mutator can turn a number in the file into -1 or 2147483648; the
                        // strip still has to hold a count from 0 to 9.
                        EXPECT_TRUE(line.decimals >= 0 && line.decimals <= 9) << line.decimals;
                    }
                }
            }
            strip.SelectFirstGroup();
            // Runs from -1 to 3, one below the first page and one past the last. A damaged file
            // may yield fewer groups, which puts more of these indices out of range.
            for (int group = -1; group <= static_cast<int>(kMostPages); ++group) {
                strip.SelectGroup(group);
                strip.UpdateValues(COleDateTime(2024, 5, 6, 8, 0, 0));
            }
            // The loop's last selection was index 3, beyond the last possible page, so these calls
            // also run after a selection that matches no group.
            strip.ApplyUnits();
            strip.RenumberSensors();
            strip.ClearItemTexts();
            strip.ClearDataTabs();
        }
        root->DestroyElement();
    });
}

// The grid editor takes the previous editor's area from the layout file when it places regions.
TEST(DamagedModuleInputs, ALayoutFileOfAnyBytesLeavesTheGridEditorSound) {
    CDataEnvironment* environment = CDataEnvironment::GetData();
    // The environment is shared by the process, so its paths are kept here and put back at the
    // end.
    const SDataEnvironmentPaths before{environment->GetPathExe(), environment->GetPathUser(),
                                       environment->GetPathTemp(), environment->GetPathConfigMain()};
    SDataEnvironmentPaths paths = before;
    paths.temp = test_support::MakeTempFolder("damaged-layout").c_str();
    // Done before the editor is created and the layout path is asked for, so that both work with
    // this test's temp folder.
    environment->Configure(paths);
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "damaged layout", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr,
                                nullptr));
    // The editor is given up through Release(), where unique_ptr would call delete by default.
    struct SRelease {
        void operator()(CKzThemeDlgMosaicMORVA* editor) const { editor->Release(); }
    };
    std::unique_ptr<CKzThemeDlgMosaicMORVA, SRelease> editor(new CKzThemeDlgMosaicMORVA());
    ASSERT_TRUE(editor->CreateEx(0, nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 320, 240), &parent, 0));
    const std::string path = grid_layout_file::DefaultPath().GetString();
    // The good input comes from the writer itself, so it follows the file format when that
    // changes.
    ASSERT_TRUE(grid_layout_file::Write(path.c_str(), RECT{0, 0, 320, 240}));
    const std::string good = test_support::ReadTextFile(path);
    ASSERT_FALSE(good.empty());
    // Sixteen bytes are the size of a RECT. Read as 32-bit numbers, 0xFF bytes give -1 and 0x7F
    // bytes give 2139062143, close to the largest value. A splice takes any part of a donor, so
    // fields can also be filled halfway.
    const std::vector<std::string> donors = {good, std::string(16, '\xFF'), std::string(16, '\x7F')};
    RunDamagedCases("layout file", 2500, [&](uint64_t, CInputMutator& mutator) {
        ASSERT_TRUE(test_support::WriteTextFile(path, mutator.Mutate(good, donors)));
        // Any answer will do, a rectangle or none; the call only has to return.
        const std::optional<RECT> recorded = grid_layout_file::Read(path.c_str());
        (void)recorded;
        // Both regions are well formed and fit the 320x240 editor, so one that comes back inverted
        // owes it to the recorded area.
        editor->SetRects({RECT{10, 10, 40, 40}, RECT{50, 60, 90, 100}});
        for (const RECT& region : *editor->GetRects()) {
            // Equal edges pass: a region may be squeezed to nothing but not turned inside out.
            EXPECT_TRUE(region.left <= region.right && region.top <= region.bottom);
        }
        editor->Invalidate(FALSE);
        editor->UpdateWindow();
    });
    // Released by hand because the pointer would otherwise let go only at the end of the scope,
    // after its parent window is gone.
    editor.reset();
    parent.DestroyWindow();
    environment->Configure(before);
}

}  // namespace
