#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/theme/controls/tab_control.h"
#include "platform/theme/theme_controls.h"
#include "platform/theme/theme_events.h"
#include "platform/theme/theme_window_base.h"
#include "tests/support/markup_window.h"

namespace {

// A window built from markup that keeps the names and first integers of the button events raised in it.
class CTabWindow final : public test_support::TEventWindow<CTabWindow> {
  public:
    int OnEvent(IThemeEvent* event) override {
        if (dynamic_cast<CThemeEventButton*>(event) != nullptr) {
            events.push_back({event->GetName().GetString(), event->GetParam1()});
        }
        return 1;
    }
    struct SRaised {
        std::string name;
        int page;
    };
    std::vector<SRaised> events;
};

constexpr char kMarkup[] =
    "<Window Width=\"240\" Height=\"120\">\n"
    "  <TabControl Name=\"Pages\">\n"
    "    <TabItem Header=\"First\"><StackPanel/></TabItem>\n"
    "    <TabItem Header=\"Second\"><StackPanel/></TabItem>\n"
    "  </TabControl>\n"
    "</Window>\n";

// The page that owns a tab control hears a header click as "SelectionChanged" with the page's index,
// whatever the control is called.
TEST(ThemeTabControl, AHeaderClickSelectsItsPageAndRaisesSelectionChanged) {
    auto* window = test_support::OpenMarkupWindow<CTabWindow>("theme-tabs", "tabs.xaml", kMarkup);
    ASSERT_NE(window, nullptr);
    auto* tabs = dynamic_cast<CThemeTabControl*>(window->FindElement("Pages"));
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->GetSelectedIndex(), 0);

    // Along the header strip until the second header takes a click; sent, so each is handled at once.
    const CRect strip = tabs->GetElementRect();
    const HWND handle = window->GetSafeHwnd();
    constexpr int kStep = 10;
    constexpr int kHeaderMiddle = 8;
    for (int x = strip.left + kStep; x < strip.right && tabs->GetSelectedIndex() == 0; x += kStep) {
        SendMessageA(handle, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, strip.top + kHeaderMiddle));
        SendMessageA(handle, WM_LBUTTONUP, 0, MAKELPARAM(x, strip.top + kHeaderMiddle));
    }
    EXPECT_EQ(tabs->GetSelectedIndex(), 1);
    ASSERT_EQ(window->events.size(), 1U);
    EXPECT_EQ(window->events[0].name, CThemeTabControl::kSelectionChangedEvent);
    EXPECT_EQ(window->events[0].page, 1);

    test_support::CloseMarkupWindow(window);
}

}  // namespace
