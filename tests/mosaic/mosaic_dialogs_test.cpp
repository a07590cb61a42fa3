/*
 * Runs the two mosaic dialogs and the mosaic pane in real windows against a scripted player that
 * records every mask call, and checks the order and content of those calls. Show blocks in a modal
 * loop, so a test queues its input first: either button events, or a step that runs once the loop
 * handles it. Something queued must also close the dialog, or the test never gets past Show. The
 * dialog tests are parameterised by registered class name, and derived fixtures narrow them to one
 * dialog.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "frame/theme_text.h"
#include "host/theme/theme_setup.h"
#include "mosaic/kz_dlg_mosaic_config.h"
#include "mosaic/kz_dlg_mosaic_config_morva.h"
#include "mosaic/kz_theme_dlg_mosaic.h"
#include "mosaic/kz_theme_dlg_mosaic_morva.h"
#include "mosaic/user_mosaic_pan.h"
#include "platform/data/data_environment.h"
#include "platform/theme/theme_controls.h"
#include "platform/theme/theme_dispatch.h"
#include "platform/theme/theme_events.h"
#include "platform/theme/theme_manager.h"
#include "tests/mosaic/scripted_player.h"
#include "tests/support/bitmap_file.h"
#include "tests/support/program_folder.h"
#include "tests/support/temp_files.h"

namespace {

using test_support::CScriptedPlayer;
using test_support::SameRects;

// The module registers these in its own list; the tests make the dialogs the same way, by name.
IDVRClassObjectImp<CKzDlgMosaicConfig> g_rectangleDialog("CKzDlgMosaicConfig", "0");
IDVRClassObjectImp<CKzDlgMosaicConfigMORVA> g_gridDialog("CKzDlgMosaicConfigMORVA", "0");
IDVRClassObjectImp<CKzThemeDlgMosaic> g_rectangleEditor("KzMosaic", "IThemeButton");
IDVRClassObjectImp<CKzThemeDlgMosaicMORVA> g_gridEditor("KzThemeDlgMosaicMORVA", "IKzMosaicCtrl");
// The window markup in MosaicPaneInAWindow uses this first name as its tag.
IDVRClassObjectImp<CUserMosaicPan> g_pane("UserMosaicPan", "0");

// An element that runs a step of the test when its event arrives, inside the dialog's modal loop.
class CScriptStep : public CThemeControlUserImp<CScriptStep> {
  public:
    // Whatever event arrives, the step runs. An empty step is skipped because calling an empty
    // std::function throws.
    int OnEvent(IThemeEvent*) override {
        if (step) {
            step();
        }
        return 1;
    }
    // Tests capture their locals by reference here. That holds because the modal loop that runs
    // the step ends before the test body does.
    std::function<void()> step;
};

// Queues the event instead of delivering it, so a test can press a button before the dialog's loop
// is running. Queued events are handled in the order they were posted, which is why the tests post
// their closing button last.
void PostButton(IThemeElement* target, const char* name) {
    auto* event = new CThemeEventButton();
    event->SetName(name);
    PostThemeEvent(event, target);
}

// The theme of the program's folder, in English.
void UseTheTheme() {
    theme_setup::SetResourcesFolder(test_support::ProgramThemeFolder());
    theme_setup::SetLanguage("en");
}

class MosaicDialog : public ::testing::TestWithParam<const char*> {
  protected:
    static void SetUpTestSuite() { UseTheTheme(); }

    // Also called from a test body to start again with a new dialog. It resets the regions, state
    // and block size but neither the recorded calls nor the player's other switches. The region's
    // edges are multiples of ten percent, so the grid dialog can give it back exactly.
    void SetUp() override {
        SDataEnvironmentPaths paths;
        paths.temp = test_support::MakeTempFolder("mosaic-dialogs").c_str();
        CDataEnvironment::GetData()->Configure(paths);
        m_player.regions = {RECT{20, 30, 50, 40}};
        m_player.state = kMosaicHidden;
        m_player.block = 16;
        MakeDialog();
    }

    // Adopt takes over the reference that the manager hands out, and the assignment lets go of the
    // dialog made before. A failed ASSERT leaves just this function; when it was called from
    // gtest's own SetUp, gtest then skips the test body.
    void MakeDialog() {
        m_window =
            TRefPtr<IThemeControl>::Adopt(CThemeManager::GetThemeManger()->InstanceThemeWindow(GetParam()));
        ASSERT_TRUE(m_window) << theme_setup::LastMarkupError();
        // A second view of the object that m_window holds, without a reference of its own, so it
        // must be looked up again whenever m_window changes.
        m_dialog = dynamic_cast<IKzDlgMosaicConfig*>(m_window.Get());
        ASSERT_NE(m_dialog, nullptr);
    }

    bool IsGridDialog() const { return std::string(GetParam()) == "CKzDlgMosaicConfigMORVA"; }

    IThemeElement* Window() { return m_window.Get(); }

    // Runs the step once the dialog is up.
    void Then(std::function<void()> step) {
        // There is one step object, so a second call before Show would replace the first step. The
        // event carries nothing; its arrival at m_step is the signal.
        m_step.step = std::move(step);
        PostThemeEvent(new IThemeEvent(), &m_step);
    }

    // Returns when the dialog has closed, with 0 after Cancel. The last argument is the channel
    // that the recorded calls must carry.
    int Show(const char* title = "mask") { return m_dialog->Show(title, &m_player, 2); }

    // Searches from the newest call backwards, because opening a dialog already records set calls
    // around its snapshot. The reference points into the player's list, so it is good until
    // another call is recorded. With no set call the test fails, but an empty record is still
    // returned so that the caller's next check has something to read.
    const test_support::SMaskCall& LastSet() {
        for (auto call = m_player.calls.rbegin(); call != m_player.calls.rend(); ++call) {
            if (call->operation == "set") {
                return *call;
            }
        }
        static const test_support::SMaskCall none;
        ADD_FAILURE() << "no mask was set";
        return none;
    }

    // Members are destroyed in reverse order, so the window is released before the step and the
    // player that it was working with.
    CScriptedPlayer m_player;
    CScriptStep m_step;
    TRefPtr<IThemeControl> m_window;
    IKzDlgMosaicConfig* m_dialog = nullptr;
};

TEST_P(MosaicDialog, OpeningAndCancellingLeavesTheMaskAsItWas) {
    PostButton(Window(), "Cancel");
    EXPECT_EQ(Show(), 0);
    using Operations = std::vector<std::string>;
    // Opening reads the mask, sets it to unset, captures the picture and sets the mask back. Index
    // 2 is the capture, whose recorded state shows what was in force at that moment.
    ASSERT_EQ(m_player.Operations(), (Operations{"get", "set", "capture", "set"}))
        << theme_setup::LastMarkupError();
    EXPECT_EQ(m_player.calls[2].state, kMosaicUnset) << "the snapshot is taken without the mask";
    EXPECT_TRUE(SameRects(m_player.regions, {RECT{20, 30, 50, 40}}));
    EXPECT_EQ(m_player.state, kMosaicHidden);
    EXPECT_EQ(m_player.block, 16);
}

// Here the player's answer leaves out the block size. Restoring the mask after the snapshot must
// not replace the 16 with a number the dialog had to make up. Saving in the same situation is
// different: SavingKeepsTheChannelsStateAndBlockSize expects 5.
TEST_P(MosaicDialog, ABlockSizeThePlayerDoesNotTellIsLeftAloneOnCancelling) {
    m_player.leavesBlockAlone = true;
    PostButton(Window(), "Cancel");
    Show();
    EXPECT_TRUE(SameRects(m_player.regions, {RECT{20, 30, 50, 40}}));
    EXPECT_EQ(m_player.state, kMosaicHidden);
    EXPECT_EQ(m_player.block, 16);
    EXPECT_EQ(m_player.calls[2].state, kMosaicUnset) << "the snapshot is still taken without the mask";
}

// Every opening converts percent to pixels and every saving converts back. An error of one percent
// would be carried into the next round, so ten rounds show a drift that a single one might hide.
TEST_P(MosaicDialog, OpeningAndSavingTenTimesLeavesTheMaskWhereItWas) {
    // The grid keeps regions on its cells' borders; the rectangles keep any.
    const std::vector<RECT> mask =
        IsGridDialog() ? std::vector<RECT>{RECT{20, 30, 50, 40}, RECT{60, 10, 80, 90}}
                       : std::vector<RECT>{RECT{13, 27, 47, 61}, RECT{1, 2, 99, 98}, RECT{33, 66, 34, 67}};
    m_player.regions = mask;
    for (int time = 1; time <= 10; ++time) {
        // Each round gets a new dialog, as an operator reopening it would; the first call replaces
        // the one from SetUp.
        MakeDialog();
        PostButton(Window(), "SaveMosaic");
        Show();
        ASSERT_TRUE(SameRects(m_player.regions, mask)) << "after " << time;
    }
    EXPECT_EQ(m_player.state, kMosaicHidden);
    EXPECT_EQ(m_player.block, 16);
}

// Without a successful read there is nothing to restore, so not even the set that normally
// precedes the capture may happen. Either set would destroy the mask that is still on the player.
TEST_P(MosaicDialog, AMaskThatCannotBeReadIsNotWrittenOverOnOpening) {
    m_player.readFails = true;
    PostButton(Window(), "Cancel");
    Show();
    EXPECT_EQ(m_player.Operations(), (std::vector<std::string>{"get", "capture"}));
}

TEST_P(MosaicDialog, SavingKeepsTheChannelsStateAndBlockSize) {
    // Hidden and shown are kept, while unset is saved as shown. A block size of 0 becomes 20, and
    // one that the player does not tell becomes 5.
    const struct {
        int state;
        int block;
        bool leavesBlockAlone;
        int savedState;
        int savedBlock;
    } cases[] = {
        {kMosaicHidden, 16, false, kMosaicHidden, 16},
        {kMosaicUnset, 16, false, kMosaicShown, 16},
        {kMosaicShown, 0, false, kMosaicShown, 20},
        {kMosaicShown, 16, true, kMosaicShown, 5},
    };
    for (const auto& c : cases) {
        // Gives each case a new dialog. The calls of earlier cases stay in the player's list,
        // which is harmless because LastSet takes the newest.
        SetUp();
        m_player.state = c.state;
        m_player.block = c.block;
        m_player.leavesBlockAlone = c.leavesBlockAlone;
        PostButton(Window(), "SaveMosaic");
        Show();
        EXPECT_EQ(LastSet().state, c.savedState) << c.state << " " << c.block;
        EXPECT_EQ(LastSet().block, c.savedBlock) << c.state << " " << c.block;
        EXPECT_EQ(LastSet().channel, 2);
    }
}

// The operator's click on a button of a user control inside a window.
void ClickButtonOf(IThemeElement* control, HWND window, const char* name) {
    // Sends the click through the window's own hit testing, unlike PostButton, which names the
    // button directly. The position comes from the laid-out element, so the window must be up. A
    // button spanning 100 to 160 and 20 to 44 is clicked at 130, 32. The messages are posted, so
    // they are handled after the running step has returned.
    IThemeElement* button = control->FindElement(name);
    ASSERT_NE(button, nullptr) << name << " " << theme_setup::LastMarkupError();
    const CRect place = button->GetElementRect();
    const LPARAM at = MAKELPARAM((place.left + place.right) / 2, (place.top + place.bottom) / 2);
    PostMessageA(window, WM_MOUSEMOVE, 0, at);
    PostMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageA(window, WM_LBUTTONUP, 0, at);
}

// The same click on a button of a dialog.
void ClickButton(IThemeElement* window, const char* name) {
    ClickButtonOf(window, dynamic_cast<CThemeWindowBase*>(window)->GetSafeHwnd(), name);
}

TEST_P(MosaicDialog, ClickedButtonsReachTheDialogOnce) {
    Then([&] {
        ClickButton(Window(), "DelAllMosaic");
        ClickButton(Window(), "SaveMosaic");
    });
    Show();
    // The first four calls belong to opening and the fifth to saving. Deleting the regions calls
    // nothing by itself, and a click delivered twice would show as an extra set.
    EXPECT_EQ(m_player.Operations(), (std::vector<std::string>{"get", "set", "capture", "set", "set"}));
    EXPECT_TRUE(LastSet().regions.empty());
    EXPECT_EQ(LastSet().state, kMosaicHidden);
}

TEST_P(MosaicDialog, AnEmptyTitleShowsTheMaskSettingsText) {
    CString shown;
    Then([&] {
        // GetBuffer hands out raw memory that the call fills; ReleaseBuffer then sets the string's
        // length from the terminating zero, without which the comparison below would be
        // unreliable.
        GetWindowTextA(dynamic_cast<CThemeWindowBase*>(Window())->GetSafeHwnd(), shown.GetBuffer(256), 256);
        shown.ReleaseBuffer();
        PostButton(Window(), "Cancel");
    });
    Show("");
    EXPECT_EQ(shown, GetThemeText("Sys_MosaicSetting", ""));
    // If the lookup merely gave the key back, the check above would pass on both sides, so the key
    // itself is ruled out.
    EXPECT_NE(shown, "Sys_MosaicSetting");
}

// A window of its own around the pane's real markup, as the page's pop-up holds it.
class CPaneWindow : public CThemeWindow<CPaneWindow, IThemeWindow> {};

TEST(MosaicPaneInAWindow, ClicksAndTheSliderReachThePaneOnce) {
    UseTheTheme();
    // The window's markup is the test's; the pane's own comes from the theme.
    const std::string markup = test_support::MakeTempFolder("mosaic-pane-window") + "window.xaml";
    ASSERT_TRUE(test_support::WriteTextFile(markup,
                                            "<Window Width=\"260\" Height=\"170\">"
                                            "<UserMosaicPan Name=\"UserMosaicPan\" "
                                            "ConfigSource=\"Kz_UserMosaicPan.xaml\"/></Window>"));
    CScriptedPlayer player;
    player.regions = {RECT{10, 10, 30, 30}};
    player.state = kMosaicShown;
    player.block = 8;
    // The test keeps its own reference until the final Release, so the slider and the text can
    // still be read after the window has closed.
    CPaneWindow* window = new CPaneWindow();
    window->SetMarkupFile(markup.c_str());
    IThemeElement* paneElement = nullptr;
    IThemeControlSlider* slider = nullptr;
    // A lambda of its own, because a failed ASSERT returns from just the function it stands in.
    // The step below therefore still posts WM_CLOSE and ShowDialog returns even when the pane or
    // slider is not found.
    auto operate = [&] {
        paneElement = window->FindElement("UserMosaicPan");
        auto* pane = dynamic_cast<IUserMosaicPan*>(paneElement);
        ASSERT_NE(pane, nullptr) << theme_setup::LastMarkupError();
        pane->SetVideoPlayback(&player);
        pane->SetChannel(1);
        HWND handle = window->GetSafeHwnd();
        ClickButtonOf(paneElement, handle, "DesAddMosaic");
        IThemeElement* sliderElement = paneElement->FindElement("SetingMosaic");
        slider = dynamic_cast<IThemeControlSlider*>(sliderElement);
        ASSERT_NE(slider, nullptr);
        const CRect place = sliderElement->GetElementRect();
        const int middle = (place.top + place.bottom) / 2;
        // Drags from the slider's left end to a quarter of its width. On a slider 200 pixels wide
        // that is from 1 to 50 pixels in.
        PostMessageA(handle, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(place.left + 1, middle));
        PostMessageA(handle, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(place.left + place.Width() / 4, middle));
        PostMessageA(handle, WM_LBUTTONUP, 0, MAKELPARAM(place.left + place.Width() / 4, middle));
        ClickButtonOf(paneElement, handle, "ClearMosaic");
    };
    CScriptStep step;
    step.step = [&] {
        operate();
        // Queued behind the clicks, so that it closes the window once they have been handled.
        PostMessageA(window->GetSafeHwnd(), WM_CLOSE, 0, 0);
    };
    PostThemeEvent(new IThemeEvent(), &step);
    window->ShowDialog();
    DeleteFileA(markup.c_str());
    ASSERT_NE(slider, nullptr);
    // The exact value depends on the slider's size in the theme, so the test reads it and measures
    // the recorded calls against it.
    const int size = static_cast<int>(slider->GetSliderValue());
    EXPECT_GT(size, 0);
    EXPECT_LT(size, 10);
    using Operations = std::vector<std::string>;
    // Index 1 is the mode change from DesAddMosaic, index 3 the slider's set and index 4 the one
    // from ClearMosaic. The whole drag, with its press, move and release, may produce just one
    // set. Clearing empties the regions and keeps the block size.
    ASSERT_EQ(player.Operations(), (Operations{"get", "mode", "get", "set", "set"}));
    EXPECT_EQ(player.calls[1].state, kMosaicHidden);
    EXPECT_EQ(player.calls[3].block, 2 * size) << "the player gets twice the slider's value";
    EXPECT_TRUE(SameRects(player.calls[3].regions, {RECT{10, 10, 30, 30}}));
    EXPECT_EQ(player.calls[3].state, kMosaicHidden);
    EXPECT_TRUE(player.calls[4].regions.empty());
    EXPECT_EQ(player.calls[4].block, 2 * size);
    // The label shows the slider's own value, not the doubled one that goes to the player.
    auto* text = dynamic_cast<IThemeEleTextBlock*>(paneElement->FindElement("SetingMosaicText"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetText(), std::to_string(size).c_str());
    window->Release();
}

// FromHandlePermanent gives null for a child that has no lasting CWnd object, and the cast of null
// is null, so foreign controls are passed over. Returning TRUE continues through all children; the
// flag is set but never cleared, so the caller must start it at false.
BOOL CALLBACK NoteRectangleEditor(HWND child, LPARAM found) {
    if (dynamic_cast<CKzThemeDlgMosaic*>(CWnd::FromHandlePermanent(child)) != nullptr) {
        *reinterpret_cast<bool*>(found) = true;
    }
    return TRUE;
}

TEST(MosaicPaneAndDialog, AddMosaicOpensTheRectangleDialogForThePanesChannel) {
    UseTheTheme();
    CScriptedPlayer player;
    player.regions = {RECT{10, 10, 30, 30}};
    auto* pane = new CUserMosaicPan();
    pane->CreateElement(nullptr);
    pane->SetVideoPlayback(&player);
    pane->SetChannel(3);
    bool rectangleEditorShown = false;
    CScriptStep step;
    // Runs inside the dialog's modal loop.
    step.step = [&] {
        // The pane does not hand out its dialog, so the step finds it by its title, the same text
        // that an empty title produces.
        HWND window = FindWindowA(nullptr, GetThemeText("Sys_MosaicSetting", "").GetString());
        ASSERT_NE(window, nullptr);
        EnumChildWindows(window, &NoteRectangleEditor, reinterpret_cast<LPARAM>(&rectangleEditorShown));
        PostMessageA(window, WM_CLOSE, 0, 0);
    };
    PostThemeEvent(new IThemeEvent(), &step);
    // Can live on the stack because OnEvent is called directly. That call returns after the dialog
    // has closed, which is why the step had to be posted beforehand.
    CThemeEventButton click;
    click.SetName("AddMosaic");
    pane->OnEvent(&click);
    EXPECT_TRUE(rectangleEditorShown);
    using Operations = std::vector<std::string>;
    // The first get is the pane's own; the other four match a dialog that is opened and cancelled,
    // so closing by WM_CLOSE saves nothing.
    EXPECT_EQ(player.Operations(), (Operations{"get", "get", "set", "capture", "set"}));
    for (const test_support::SMaskCall& call : player.calls) {
        EXPECT_EQ(call.channel, 3) << call.operation;
    }
    pane->DestroyElement();
    pane->Release();
}

INSTANTIATE_TEST_SUITE_P(BothDialogs, MosaicDialog,
                         ::testing::Values("CKzDlgMosaicConfig", "CKzDlgMosaicConfigMORVA"));

// Both dialogs give their editor this element name. The result is null when the element is missing
// or is not a window.
HWND EditorWindow(IThemeElement* dialog) {
    auto* editor = dynamic_cast<CWnd*>(dialog->FindElement("KzMosaicDlg"));
    return editor != nullptr ? editor->GetSafeHwnd() : nullptr;
}

// Sends the messages, so the drag is finished on return and its effect can be checked on the next
// line. Points are in the editor's client pixels.
void DragIn(HWND editor, POINT from, POINT to) {
    SendMessageA(editor, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.x, from.y));
    SendMessageA(editor, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(to.x, to.y));
    SendMessageA(editor, WM_LBUTTONUP, 0, MAKELPARAM(to.x, to.y));
}

class MosaicRectangleDialog : public MosaicDialog {};

TEST_P(MosaicRectangleDialog, ADrawnRegionIsSavedAndTheRevokeButtonFollowsIt) {
    // Both flags start at the opposite of what is expected, so the test fails if the step never
    // reaches them.
    bool enabledAfterDrag = false;
    bool enabledAfterRevoke = true;
    Then([&] {
        auto* revoke = dynamic_cast<IThemeElement*>(Window()->FindElement("RevokeMosaic"));
        ASSERT_NE(revoke, nullptr);
        EXPECT_FALSE(revoke->GetIsEnabled());
        HWND editor = EditorWindow(Window());
        ASSERT_NE(editor, nullptr);
        RECT client{};
        GetClientRect(editor, &client);
        EXPECT_GT(client.right, 100);
        DragIn(editor, POINT{10, 10}, POINT{60, 60});
        enabledAfterDrag = revoke->GetIsEnabled();
        CThemeEventButton revokeClick;
        revokeClick.SetName("RevokeMosaic");
        // Delivered directly rather than posted, so that the button's state can be read
        // immediately afterwards.
        dynamic_cast<IThemeEventHander*>(Window())->OnEvent(&revokeClick);
        enabledAfterRevoke = revoke->GetIsEnabled();
        DragIn(editor, POINT{100, 100}, POINT{150, 140});
        PostButton(Window(), "SaveMosaic");
    });
    Show();
    EXPECT_TRUE(enabledAfterDrag);
    EXPECT_FALSE(enabledAfterRevoke);
    // The region from the player and the second drag; the first drag was revoked.
    EXPECT_EQ(LastSet().regions.size(), 2u);
    EXPECT_EQ(LastSet().state, kMosaicHidden);
}

INSTANTIATE_TEST_SUITE_P(Rectangles, MosaicRectangleDialog, ::testing::Values("CKzDlgMosaicConfig"));

class MosaicGridDialog : public MosaicDialog {};

TEST_P(MosaicGridDialog, RevokeChangesNothingAndPaintedCellsAreSaved) {
    PostButton(Window(), "RevokeMosaic");
    Then([&] {
        // Pressing and releasing at one point is enough to paint a cell here, whereas the
        // rectangle editor ignores such a click.
        DragIn(EditorWindow(Window()), POINT{2, 2}, POINT{2, 2});
        PostButton(Window(), "SaveMosaic");
    });
    Show();
    // Regions come out row by row from the top, so the painted corner cell is first and the
    // player's region second.
    ASSERT_EQ(LastSet().regions.size(), 2u);
    EXPECT_TRUE(SameRects({LastSet().regions[1]}, {RECT{20, 30, 50, 40}}));
}

TEST_P(MosaicGridDialog, DeleteAllSavesAnEmptyMask) {
    PostButton(Window(), "DelAllMosaic");
    PostButton(Window(), "SaveMosaic");
    Show();
    EXPECT_TRUE(LastSet().regions.empty());
}

INSTANTIATE_TEST_SUITE_P(Grid, MosaicGridDialog, ::testing::Values("CKzDlgMosaicConfigMORVA"));

}  // namespace

namespace {

// Writes what the screen shows of a window to a 24-bit bitmap file.
bool SaveWindowPicture(HWND window, const std::string& path) {
    return test_support::WriteTextFile(path, test_support::WindowPictureBytes(window));
}

class MosaicDialogPicture : public MosaicDialog {};

// Run by hand to look at the dialogs: writes <dialog>.bmp into a temporary folder of its own.
TEST_P(MosaicDialogPicture, DISABLED_SavesAPictureOfTheDialog) {
    m_player.regions = {RECT{20, 30, 50, 40}, RECT{60, 10, 80, 50}};
    std::string path;
    Then([&] {
        HWND editor = EditorWindow(Window());
        DragIn(editor, POINT{40, 300}, POINT{220, 380});
        HWND window = dynamic_cast<CThemeWindowBase*>(Window())->GetSafeHwnd();
        // Paints the window and its children at once. Otherwise the picture could be taken before
        // the drag was drawn, since painting would wait for the loop.
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        path = test_support::MakeTempFolder("mosaic-dialog-pictures") + GetParam() + ".bmp";
        EXPECT_TRUE(SaveWindowPicture(window, path));
        PostButton(Window(), "Cancel");
    });
    Show();
    std::printf("picture: %s\n", path.c_str());
}

INSTANTIATE_TEST_SUITE_P(BothDialogs, MosaicDialogPicture,
                         ::testing::Values("CKzDlgMosaicConfig", "CKzDlgMosaicConfigMORVA"));

}  // namespace
