#include <gtest/gtest.h>

#include <string>

#include "frame/element_helpers.h"
#include "frame/model/ref_ptr.h"
#include "host/client/client_dialog.h"
#include "host/client/client_main_window.h"
#include "host/theme/theme_setup.h"
#include "platform/theme/theme_controls.h"
#include "tests/support/message_pump.h"
#include "tests/support/program_folder.h"
#include "tests/support/temp_files.h"

namespace {

// Writing the sample set and searching the day take a few seconds under Wine.
constexpr DWORD kStartTimeoutMs = 60000;

// The client's main window with the real module and its own sample set, shown on the sample bus in an
// unattended run; the test that starts it ends the unattended run.
TRefPtr<CClientMainWindow> StartOnTheSampleBus(const char* dataFolder) {
    theme_setup::SetResourcesFolder(test_support::ProgramThemeFolder());
    EXPECT_TRUE(theme_setup::SetLanguage("en"));
    client_dialog::SetUnattended(true);
    SClientOptions options;
    options.device = "DVR-BUS-0815";
    options.dataFolder = (test_support::MakeTempFolder(dataFolder) + "\\").c_str();
    auto window = TRefPtr<CClientMainWindow>::Adopt(
        new CClientMainWindow(options, test_support::ProgramFolder().c_str()));
    window->Show();
    return window;
}

// The whole client with the real module, started on the sample bus as scripts/run starts it: the
// recorder is chosen in the tree before the page's calendar is asked for its days, so the calendar turns
// to the bus's last recorded day and marks the bus's days.
TEST(ClientStart, ChoosesTheRecordersLastDayInTheTreeAndTheCalendar) {
    const auto window = StartOnTheSampleBus("client-start");
    ASSERT_NE(window->GetSafeHwnd(), nullptr) << theme_setup::LastMarkupError();
    const CUserCalendarSearchView& calendar = window->GetCalendarView();
    ASSERT_TRUE(
        test_support::PumpUntil([&] { return calendar.GetShownDay().wYear == 2024; }, kStartTimeoutMs));

    EXPECT_EQ(window->GetTreeView().GetSelectedKey(), "DVR-BUS-0815");
    const SYSTEMTIME shown = calendar.GetShownDay();
    EXPECT_EQ(shown.wMonth, 5);
    EXPECT_EQ(shown.wDay, 9);
    EXPECT_TRUE(calendar.IsMarked(2024, 5, 6));
    EXPECT_TRUE(calendar.IsMarked(2024, 5, 7));
    EXPECT_FALSE(calendar.IsMarked(2024, 5, 8));
    EXPECT_TRUE(calendar.IsMarked(2024, 5, 9));
    client_dialog::SetUnattended(false);
    window->DestroyWindow();
}

bool Contains(const RECT& outer, const RECT& inner) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

CRect ScreenRect(IThemeElement& element, HWND window) {
    CRect rect = element.GetElementRect();
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// A click where the operator would click, as the mouse posts it.
void Click(IThemeElement& element, HWND window) {
    const CPoint centre = element.GetElementRect().CenterPoint();
    const LPARAM at = MAKELPARAM(centre.x, centre.y);
    PostMessageA(window, WM_MOUSEMOVE, 0, at);
    PostMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageA(window, WM_LBUTTONUP, 0, at);
}

// On the smallest screen an operator may have, every control of the page lies whole inside the window
// and clear of the parts beside the page; the side pane's switch tells whether the pane shows, also
// after the lower area was hidden and shown again; Escape leaves full-window mode.
TEST(ClientStart, TheSmallestScreenReachesEveryControlAndTheSwitchesTellWhatIsShown) {
    const auto window = StartOnTheSampleBus("client-small");
    const HWND handle = window->GetSafeHwnd();
    ASSERT_NE(handle, nullptr) << theme_setup::LastMarkupError();
    ASSERT_TRUE(test_support::PumpUntil([&] { return window->GetCalendarView().GetShownDay().wYear == 2024; },
                                        kStartTimeoutMs));
    constexpr int kSmallestScreenWidth = 1024;
    constexpr int kSmallestScreenHeight = 768;
    // Laid out before it returns: the size arrives as a sent message.
    SetWindowPos(handle, nullptr, 0, 0, kSmallestScreenWidth, kSmallestScreenHeight, SWP_NOZORDER);
    IThemeElement* page = window->GetPageElement();
    ASSERT_NE(page, nullptr);
    IThemeElement* bar = FindChild<IThemeElement>(page, "PlayBackBar");
    ASSERT_NE(FindChild<IThemeElement>(bar, "Play"), nullptr) << theme_setup::LastMarkupError();

    RECT client{};
    GetClientRect(handle, &client);
    const CRect pageRect = page->GetElementRect();
    EXPECT_TRUE(Contains(client, pageRect));
    for (const char* name : {"ShowCalendar",
                             "ShowVideo",
                             "Play",
                             "Stop",
                             "Slow",
                             "Fast",
                             "JumpPreFrame",
                             "NextFrame",
                             "Catch",
                             "CatchSet",
                             "Clip",
                             "playbar_ZoomOut",
                             "playbar_ZoomIn",
                             "SetTimeRange",
                             "Sound",
                             "SoundFloat",
                             "PlayDisplayMode",
                             "PlaybackMainHideTab",
                             "HideBottom",
                             "OpenFile"}) {
        auto* control = FindChild<IThemeElement>(page, name);
        control = control != nullptr ? control : FindChild<IThemeElement>(bar, name);
        ASSERT_NE(control, nullptr) << name;
        const CRect rect = control->GetElementRect();
        EXPECT_FALSE(rect.IsRectEmpty()) << name;
        EXPECT_TRUE(Contains(pageRect, rect)) << name << " at " << rect.left << ".." << rect.right
                                              << ", the page " << pageRect.left << ".." << pageRect.right;
    }
    for (HWND beside : {window->GetCalendarView().GetSafeHwnd(), window->GetTreeView().GetSafeHwnd()}) {
        RECT part{};
        GetWindowRect(beside, &part);
        RECT common{};
        const RECT onScreen = ScreenRect(*page, handle);
        EXPECT_FALSE(IntersectRect(&common, &part, &onScreen));
    }

    auto* sidePaneSwitch = FindChild<IThemeControlButton>(bar, "PlaybackMainHideTab");
    auto* sidePane = FindChild<IThemeElement>(bar, "InfoPane");
    auto* hideBottom = FindChild<IThemeElement>(bar, "HideBottom");
    ASSERT_TRUE(sidePaneSwitch != nullptr && sidePane != nullptr && hideBottom != nullptr);
    EXPECT_EQ(sidePaneSwitch->GetCheckState(), 1);
    EXPECT_EQ(sidePane->GetVisibility(), VisibilityType::Visible);
    Click(*hideBottom, handle);
    ASSERT_TRUE(
        test_support::PumpUntil([&] { return sidePane->GetVisibility() != VisibilityType::Visible; }));
    Click(*hideBottom, handle);
    ASSERT_TRUE(
        test_support::PumpUntil([&] { return sidePane->GetVisibility() == VisibilityType::Visible; }));
    EXPECT_EQ(sidePaneSwitch->GetCheckState(), 1);

    CKzVideoWall& wall = window->GetVideoWall();
    wall.SetFullWindow(1);
    PostMessageA(window->GetTreeView().GetSafeHwnd(), WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_TRUE(test_support::PumpUntil([&] { return wall.GetFullWindow() == 0; }));
    client_dialog::SetUnattended(false);
    window->DestroyWindow();
}

}  // namespace
