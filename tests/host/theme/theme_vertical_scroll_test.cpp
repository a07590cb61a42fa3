/*
 * Drives a vertical scroll bar and a check box with posted mouse messages and checks the events
 * that reach their window. The fixture opens the window from markup and posts in its client
 * coordinates; nothing is handled until PumpUntil runs the message loop, so each check waits for
 * its event first. CEventWindow records what arrives, slider codes and clicks apart, and the tests
 * read those lists in order of arrival. One test covers paging and dragging, the other a press
 * that is never followed by its release.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/theme/controls/slider.h"
#include "platform/theme/theme_controls.h"
#include "platform/theme/theme_events.h"
#include "platform/theme/theme_window_base.h"
#include "tests/support/markup_window.h"
#include "tests/support/message_pump.h"

namespace {

// A window built from markup that keeps the slider events and the clicks raised in it.
class CEventWindow final : public test_support::TEventWindow<CEventWindow> {
  public:
    // Slider events are told by their type name and kept whatever their code; a mouse event is
    // kept only when its first parameter is kClickCode, so moves and presses don't fill the list
    // of clicks.
    int OnEvent(IThemeEvent* event) override {
        if (event->IsType("CThemeEventSlider")) {
            sliderCodes.push_back(event->GetParam1());
        } else if (dynamic_cast<CThemeEventMouse*>(event) != nullptr && event->GetParam1() == kClickCode) {
            clicks.push_back(event->GetName().GetString());
        }
        return 1;
    }
    static constexpr int kClickCode = 1000;
    std::vector<int> sliderCodes;
    std::vector<std::string> clicks;
};

// Left column: a vertical scroll bar whose padding lies under two paging buttons; right: a check box
// below an empty place.
constexpr char kMarkup[] =
    "<Window Width=\"200\" Height=\"160\">\n"
    "  <Grid ColumnDefinitions=\"30,*\" RowDefinitions=\"*,24\">\n"
    "    <ScrollBar Name=\"Rows\" Orientation=\"Vertical\" Grid.RowSpan=\"2\" Padding=\"0,18,0,18\"\n"
    "               Minimum=\"0\" Maximum=\"10\" Page=\"5\" Value=\"0\"/>\n"
    "    <CheckBox Name=\"Curve\" Grid.Column=\"1\" Grid.Row=\"1\"/>\n"
    "  </Grid>\n"
    "</Window>\n";

class ThemeVerticalScroll : public ::testing::Test {
  protected:
    void SetUp() override {
        m_window = test_support::OpenMarkupWindow<CEventWindow>("theme-vertical", "rows.xaml", kMarkup);
        ASSERT_NE(m_window, nullptr);
        m_handle = m_window->GetSafeHwnd();
        m_bar = dynamic_cast<CThemeSlider*>(m_window->FindElement("Rows"));
        ASSERT_NE(m_bar, nullptr);
    }
    void TearDown() override { test_support::CloseMarkupWindow(m_window); }
    // The message goes straight to the window's queue, so the real cursor stays where it is and
    // the point may lie outside the window.
    void Post(UINT message, WPARAM keys, int x, int y) {
        PostMessageA(m_handle, message, keys, MAKELPARAM(x, y));
    }
    void Click(int x, int y) {
        Post(WM_LBUTTONDOWN, MK_LBUTTON, x, y);
        Post(WM_LBUTTONUP, 0, x, y);
    }

    CEventWindow* m_window = nullptr;
    HWND m_handle = nullptr;
    CThemeSlider* m_bar = nullptr;
};

TEST_F(ThemeVerticalScroll, PaddingStepsAndTheThumbRunsDownwards) {
    const CRect bar = m_bar->GetElementRect();
    const int x = (bar.left + bar.right) / 2;
    // Four pixels in from either end lies within the 18 pixels of padding, so these clicks miss
    // the track.
    Click(x, bar.top + 4);
    Click(x, bar.bottom - 4);
    ASSERT_TRUE(test_support::PumpUntil([&] { return m_window->sliderCodes.size() >= 2; }));
    EXPECT_EQ(m_window->sliderCodes[0], CThemeEventSlider::kStepTowardsMinimum) << "the top paging button";
    EXPECT_EQ(m_window->sliderCodes[1], CThemeEventSlider::kStepTowardsMaximum) << "the bottom paging button";

    // The thumb starts at the top of the track and is dragged to its bottom.
    Post(WM_LBUTTONDOWN, MK_LBUTTON, x, bar.top + 18 + 4);
    // Going 40 pixels past the end checks that the value stops at the maximum and that the drag
    // goes on outside the bar.
    Post(WM_MOUSEMOVE, MK_LBUTTON, x, bar.bottom + 40);
    Post(WM_LBUTTONUP, 0, x, bar.bottom + 40);
    // Moves may add codes of their own, so the wait is for the last code rather than for a count;
    // back() needs a list that isn't empty.
    ASSERT_TRUE(test_support::PumpUntil([&] {
        return !m_window->sliderCodes.empty() &&
               m_window->sliderCodes.back() == CThemeEventSlider::kDragEnded;
    }));
    // The full Maximum is reached; the Page of 5 is not taken off it.
    EXPECT_DOUBLE_EQ(m_bar->GetSliderValue(), 10.0);
}

TEST_F(ThemeVerticalScroll, APressWhoseReleaseNeverCameDoesNotKeepTheMouse) {
    // The release of this press is kept from the framework, as a window that handles it itself does.
    const CRect bar = m_bar->GetElementRect();
    // The press lands on the thumb, 4 pixels below the top padding, and starts a drag that no
    // release ends.
    Post(WM_LBUTTONDOWN, MK_LBUTTON, (bar.left + bar.right) / 2, bar.top + 18 + 4);
    const CRect box = m_window->FindElement("Curve")->GetElementRect();
    Click(box.left + 6, (box.top + box.bottom) / 2);
    ASSERT_TRUE(test_support::PumpUntil([&] { return !m_window->clicks.empty(); }))
        << "the next press goes to the element under it";
    EXPECT_EQ(m_window->clicks.front(), "Curve");
    // A single click turns the box on; a value of 1 shows that the click did its work as well as
    // being reported.
    EXPECT_EQ(dynamic_cast<IThemeControlButton*>(m_window->FindElement("Curve"))->GetCheckState(), 1);
    EXPECT_EQ(m_window->sliderCodes.back(), CThemeEventSlider::kDragEnded) << "the old press was ended";
}

}  // namespace
