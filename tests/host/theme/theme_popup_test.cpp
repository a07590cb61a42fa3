#include <gtest/gtest.h>

#include <functional>

#include "host/theme/controls/popup.h"
#include "platform/theme/theme_controls.h"
#include "platform/theme/theme_events.h"
#include "platform/window/message_loop.h"
#include "platform/window/wnd.h"
#include "tests/support/markup_window.h"
#include "tests/support/message_pump.h"

namespace {

// A bar with a button that opens a pop-up, whose own "Done" button closes it again, as a settings pane
// in a pop-up does.
class CPopupWindowHost final : public test_support::TEventWindow<CPopupWindowHost> {
  public:
    int OnEvent(IThemeEvent* event) override {
        if (dynamic_cast<CThemeEventButton*>(event) != nullptr && event->GetName() == "Done") {
            if (auto* popup = dynamic_cast<IThemeControlPopup*>(FindElement("Pane"))) {
                popup->Close();
            }
        }
        return 1;
    }
};

constexpr char kMarkup[] =
    "<Window Width=\"320\" Height=\"160\">\n"
    "  <Grid>\n"
    "    <Button Name=\"Settings\" Content=\"Settings\" Popup=\"Pane\" HorizontalAlignment=\"Left\"\n"
    "            VerticalAlignment=\"Top\"/>\n"
    "    <Popup Name=\"Pane\" Width=\"160\" Height=\"80\">\n"
    "      <Button Name=\"Done\" Content=\"Done\"/>\n"
    "    </Popup>\n"
    "  </Grid>\n"
    "</Window>\n";

// A click as the mouse gives it: a move, the press and the release, posted to the window under it.
void Click(HWND window, CPoint at) {
    const LPARAM where = MAKELPARAM(at.x, at.y);
    PostMessageA(window, WM_MOUSEMOVE, 0, where);
    PostMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, where);
    PostMessageA(window, WM_LBUTTONUP, 0, where);
}

// Every pop-up rightly closes when another program takes the activation, and other test programs run
// beside this one on the same screen. A test's steps therefore run again, up to a number of times, when
// this program lost the activation while they ran; only a run in which it kept it counts.
thread_local int t_activationsLost = 0;

LRESULT CALLBACK CountActivationsLost(int code, WPARAM wParam, LPARAM lParam) {
    const auto* call = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && call->message == WM_ACTIVATEAPP && call->wParam == FALSE) {
        ++t_activationsLost;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

class ThemePopup : public ::testing::Test {
  protected:
    static constexpr int kMostRuns = 20;

    void SetUp() override {
        m_hook = SetWindowsHookExA(WH_CALLWNDPROC, CountActivationsLost, nullptr, GetCurrentThreadId());
        m_window = test_support::OpenMarkupWindow<CPopupWindowHost>("theme-popup", "popup.xaml", kMarkup);
        ASSERT_NE(m_window, nullptr);
        m_popup = dynamic_cast<CThemePopup*>(m_window->FindElement("Pane"));
        m_opener = m_window->FindElement("Settings");
        ASSERT_NE(m_popup, nullptr);
        ASSERT_NE(m_opener, nullptr);
    }
    void TearDown() override {
        test_support::CloseMarkupWindow(m_window);
        UnhookWindowsHookEx(m_hook);
    }

    HWND Main() { return m_window->GetSafeHwnd(); }
    HWND PopupWindow() { return m_popup->GetParentWnd()->GetSafeHwnd(); }

    bool OpenByClick() {
        Click(Main(), m_opener->GetElementRect().CenterPoint());
        return test_support::PumpUntil([&] { return m_popup->IsOpen(); });
    }

    // Runs `steps` (which say whether what they saw was right) until a run in which this program kept
    // the activation; that run's verdict is the test's.
    void RunUndisturbed(const std::function<bool()>& steps) {
        for (int run = 0; run < kMostRuns; ++run) {
            m_popup->Close();
            PumpMessages();
            t_activationsLost = 0;
            const bool right = steps();
            if (t_activationsLost == 0) {
                EXPECT_TRUE(right);
                return;
            }
        }
        ADD_FAILURE() << "another program took the activation in each of " << kMostRuns << " runs";
    }

    HHOOK m_hook = nullptr;
    CPopupWindowHost* m_window = nullptr;
    CThemePopup* m_popup = nullptr;
    IThemeElement* m_opener = nullptr;
};

// The pop-up's own button closes it on the release of its click; the next click on the button that
// opened it opens it again, every time.
TEST_F(ThemePopup, ClosedByItsOwnButtonItOpensAgainOnTheFirstClick) {
    RunUndisturbed([&] {
        constexpr int kRounds = 3;
        for (int round = 0; round < kRounds; ++round) {
            if (!OpenByClick()) {
                return false;
            }
            IThemeElement* done = m_popup->FindElement("Done");
            Click(PopupWindow(), done->GetElementRect().CenterPoint());
            if (!test_support::PumpUntil([&] { return !m_popup->IsOpen(); })) {
                return false;
            }
        }
        return true;
    });
}

// Under Wine the owner's activation from the click that opened the pop-up can come after the pop-up
// took it; that must not close it. Any other window taking the activation does.
TEST_F(ThemePopup, TheOwnerTakingTheActivationBackLeavesItOpenAnotherWindowClosesIt) {
    RunUndisturbed([&] {
        if (!OpenByClick()) {
            return false;
        }
        SetActiveWindow(PopupWindow());
        SetActiveWindow(Main());
        // Whatever the deactivation posted is handled by now.
        PumpMessages();
        return m_popup->IsOpen();
    });

    HWND other = CreateWindowExA(0, "STATIC", "other", WS_POPUP | WS_VISIBLE, 0, 0, 40, 40, nullptr, nullptr,
                                 nullptr, nullptr);
    ASSERT_NE(other, nullptr);
    RunUndisturbed([&] {
        if (!OpenByClick()) {
            return false;
        }
        SetActiveWindow(PopupWindow());
        SetActiveWindow(other);
        return test_support::PumpUntil([&] { return !m_popup->IsOpen(); });
    });
    ::DestroyWindow(other);
}

// A press of the real mouse on the owner, outside the pop-up, closes it, even while the owner is the
// active window. The owner stays above other programs' windows so that the press lands on it.
TEST_F(ThemePopup, APressOnTheOwnerOutsideItClosesIt) {
    SetWindowPos(Main(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    RECT client;
    GetClientRect(Main(), &client);
    POINT away{client.right - 10, client.bottom - 10};
    ClientToScreen(Main(), &away);
    RunUndisturbed([&] {
        if (!OpenByClick()) {
            return false;
        }
        SetActiveWindow(Main());
        PumpMessages();
        RECT popupFrame;
        GetWindowRect(PopupWindow(), &popupFrame);
        if (!m_popup->IsOpen() || PtInRect(&popupFrame, away)) {
            return false;
        }
        SetCursorPos(away.x, away.y);
        INPUT press[2]{};
        press[0].type = INPUT_MOUSE;
        press[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
        press[1].type = INPUT_MOUSE;
        press[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
        return SendInput(2, press, sizeof(INPUT)) == 2 &&
               test_support::PumpUntil([&] { return !m_popup->IsOpen(); });
    });
}

// Opened from a window at the bottom right corner of the screen, the pop-up stays inside the work
// area: moved left, and above its button, whose bottom edge it would otherwise hang from.
TEST_F(ThemePopup, OpenedAtTheScreensCornerItStaysInsideTheWorkArea) {
    RECT work;
    ASSERT_TRUE(SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0));
    constexpr int kShownPart = 60;  // of the window, at the corner: the button and a little more
    SetWindowPos(Main(), nullptr, work.right - kShownPart, work.bottom - kShownPart, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER);
    // Placed as the posted click opens it, whether or not it then stays open.
    Click(Main(), m_opener->GetElementRect().CenterPoint());
    PumpMessages();
    RECT popup;
    GetWindowRect(PopupWindow(), &popup);
    EXPECT_GE(popup.left, work.left);
    EXPECT_LE(popup.right, work.right);
    EXPECT_GE(popup.top, work.top);
    EXPECT_LE(popup.bottom, work.bottom);
    POINT buttonTop{0, m_opener->GetElementRect().top};
    ClientToScreen(Main(), &buttonTop);
    EXPECT_LE(popup.bottom, buttonTop.y) << "above its button, not over it";
}

}  // namespace
