#include "platform/window/wnd.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "tests/support/message_pump.h"

namespace {

constexpr UINT kProbeMessage = WM_APP + 1;
constexpr UINT kThrowingMessage = WM_APP + 2;
constexpr LRESULT kProbeAnswer = 42;
constexpr UINT_PTR kTimerId = 7;

class RecordingWnd : public CWnd {
  public:
    LRESULT WindowProc(UINT message, WPARAM wparam, LPARAM lparam) override {
        seen.push_back(message);
        if (message == kProbeMessage) {
            return kProbeAnswer;
        }
        if (message == kThrowingMessage) {
            throw std::runtime_error("handler failed");
        }
        return CWnd::WindowProc(message, wparam, lparam);
    }

    int Count(UINT message) const { return static_cast<int>(std::count(seen.begin(), seen.end(), message)); }

    std::vector<UINT> seen;
};

HWND MakeStatic() {
    return CreateWindowExA(0, "STATIC", "made elsewhere", WS_POPUP, 0, 0, 50, 20, nullptr, nullptr, nullptr,
                           nullptr);
}

TEST(CWnd, CreatedWindowSeesItsMessagesFromTheFirstOne) {
    RecordingWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, "probe", WS_POPUP, CRect(0, 0, 100, 50), nullptr, 0));
    EXPECT_GT(wnd.Count(WM_NCCREATE), 0);
    EXPECT_GT(wnd.Count(WM_CREATE), 0);
    EXPECT_EQ(CWnd::FromHandlePermanent(wnd.GetSafeHwnd()), &wnd);

    EXPECT_EQ(wnd.SendMessage(kProbeMessage), kProbeAnswer);
    ASSERT_TRUE(wnd.PostMessage(kProbeMessage));
    ASSERT_TRUE(test_support::PumpUntil([&] { return wnd.Count(kProbeMessage) == 2; }));

    wnd.SetTimer(kTimerId, 10);
    ASSERT_TRUE(test_support::PumpUntil([&] { return wnd.Count(WM_TIMER) > 0; }));
    wnd.KillTimer(kTimerId);

    CRect client;
    wnd.GetClientRect(&client);
    EXPECT_EQ(client.Width(), 100);
}

TEST(CWnd, AnExceptionStopsAtTheWindowProcedure) {
    RecordingWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, "", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    EXPECT_EQ(wnd.SendMessage(kThrowingMessage), 0);
    EXPECT_EQ(wnd.SendMessage(kProbeMessage), kProbeAnswer);
}

TEST(CWnd, CreatedWindowGoesWithItsObject) {
    HWND hwnd = nullptr;
    {
        RecordingWnd wnd;
        ASSERT_TRUE(wnd.CreateEx(0, nullptr, "", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
        hwnd = wnd.GetSafeHwnd();
    }
    EXPECT_FALSE(IsWindow(hwnd));

    RecordingWnd destroyed;
    ASSERT_TRUE(destroyed.CreateEx(0, nullptr, "", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    EXPECT_TRUE(destroyed.DestroyWindow());
    EXPECT_EQ(destroyed.GetSafeHwnd(), nullptr);
    EXPECT_GT(destroyed.Count(WM_NCDESTROY), 0);
}

TEST(CWnd, SubclassedWindowOutlivesItsObjectAndNoLongerCallsIt) {
    HWND hwnd = MakeStatic();
    ASSERT_NE(hwnd, nullptr);
    auto wnd = std::make_unique<RecordingWnd>();
    ASSERT_TRUE(wnd->SubclassWindow(hwnd));
    RecordingWnd second;
    EXPECT_FALSE(second.SubclassWindow(hwnd));  // one object per window

    EXPECT_EQ(SendMessageA(hwnd, kProbeMessage, 0, 0), kProbeAnswer);
    wnd->SetWindowText("renamed");  // the control's own procedure still answers
    CString text;
    wnd->GetWindowText(text);
    EXPECT_EQ(text, "renamed");

    wnd.reset();
    ASSERT_TRUE(IsWindow(hwnd));
    EXPECT_EQ(SendMessageA(hwnd, kProbeMessage, 0, 0), 0);
    EXPECT_EQ(CWnd::FromHandlePermanent(hwnd), nullptr);
    EXPECT_EQ(CWnd::FromHandle(hwnd)->GetSafeHwnd(), hwnd);  // a borrowed wrapper
    EXPECT_TRUE(second.SubclassWindow(hwnd));
    EXPECT_EQ(second.UnsubclassWindow(), hwnd);
    DestroyWindow(hwnd);
}

TEST(CWnd, ChildWindowsAndControlsAreFoundByTheirParent) {
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "", WS_POPUP, CRect(0, 0, 200, 100), nullptr, 0));
    RecordingWnd child;
    constexpr UINT kChildId = 12;
    ASSERT_TRUE(child.Create("BUTTON", "ok", WS_CHILD | WS_VISIBLE, CRect(5, 5, 50, 25), &parent, kChildId));
    EXPECT_EQ(parent.GetDlgItem(kChildId), &child);
    EXPECT_EQ(child.GetParent(), &parent);
    EXPECT_EQ(child.GetDlgCtrlID(), static_cast<int>(kChildId));
    EXPECT_EQ(child.SendMessage(kProbeMessage), kProbeAnswer);
    CString caption;
    child.GetWindowText(caption);
    EXPECT_EQ(caption, "ok");
}

}  // namespace
