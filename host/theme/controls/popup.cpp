#include "host/theme/controls/popup.h"

#include <algorithm>
#include <vector>

#include "host/theme/controls/reflected_messages.h"
#include "host/theme/dark_theme.h"
#include "host/theme/device_context.h"
#include "platform/theme/theme_dispatch.h"
#include "platform/window/wnd.h"

namespace {
constexpr int kDefaultPopupWidth = 160;
constexpr int kDefaultPopupHeight = 120;

// Whether `window` is `popup` itself, a window inside it, or a window that it owns (a combo's drop
// list, a pop-up opened from within it).
bool BelongsTo(HWND window, HWND popup) {
    for (HWND top = window != nullptr ? GetAncestor(window, GA_ROOT) : nullptr; top != nullptr;
         top = GetWindow(top, GW_OWNER)) {
        if (top == popup) {
            return true;
        }
    }
    return false;
}

bool IsButtonPress(WPARAM message) {
    switch (message) {
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
        case WM_NCLBUTTONDOWN:
        case WM_NCRBUTTONDOWN:
        case WM_NCMBUTTONDOWN:
            return true;
        default:
            return false;
    }
}

// The pop-up windows of this thread that are shown, and the mouse hook that closes them on a press
// anywhere else. The hook is there only while one is shown. UI thread.
thread_local std::vector<HWND> t_shownPopups;
thread_local HHOOK t_pressHook = nullptr;

LRESULT CALLBACK ClosePopupsOnPressElsewhere(int code, WPARAM message, LPARAM info) {
    if (code == HC_ACTION && IsButtonPress(message)) {
        const HWND target = reinterpret_cast<const MOUSEHOOKSTRUCT*>(info)->hwnd;
        for (HWND popup : t_shownPopups) {
            if (!BelongsTo(target, popup)) {
                // Posted: the press is still on its way to its window.
                PostMessageA(popup, WM_CLOSE, 0, 0);
            }
        }
    }
    return CallNextHookEx(nullptr, code, message, info);
}

void NoteShown(HWND popup, bool shown) {
    std::erase(t_shownPopups, popup);
    if (shown) {
        t_shownPopups.push_back(popup);
    }
    if (!t_shownPopups.empty() && t_pressHook == nullptr) {
        t_pressHook = SetWindowsHookExA(WH_MOUSE, ClosePopupsOnPressElsewhere, nullptr, GetCurrentThreadId());
    } else if (t_shownPopups.empty() && t_pressHook != nullptr) {
        UnhookWindowsHookEx(t_pressHook);
        t_pressHook = nullptr;
    }
}
// Where a pop-up of `size` goes that would hang below its anchor at `below`: kept inside the work area
// of the anchor's screen, moved left from the right edge and above the anchor (whose top is
// `anchorTop`) when there is no room under it.
POINT PlaceOnScreen(POINT below, LONG anchorTop, SIZE size) {
    MONITORINFO screen{};
    screen.cbSize = sizeof(screen);
    if (!GetMonitorInfoA(MonitorFromPoint(below, MONITOR_DEFAULTTONEAREST), &screen)) {
        return below;
    }
    const RECT& work = screen.rcWork;
    POINT place = below;
    if (place.y + size.cy > work.bottom && anchorTop - size.cy >= work.top) {
        place.y = anchorTop - size.cy;
    }
    place.x = std::max(work.left, std::min(place.x, work.right - size.cx));
    place.y = std::max(work.top, std::min(place.y, work.bottom - size.cy));
    return place;
}
}  // namespace

// The pop-up's own top-level window: paints the content and hands it the mouse.
class CPopupWindow final : public CWnd {
  public:
    explicit CPopupWindow(CThemePopup& popup) : m_popup(popup) {}

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        LRESULT reflected = 0;
        if ((message == WM_NOTIFY || message == WM_COMMAND) &&
            ReflectToControl(message, wParam, lParam, reflected)) {
            return reflected;
        }
        switch (message) {
            case WM_PAINT: {
                PAINTSTRUCT paint;
                HDC target = BeginPaint(m_hWnd, &paint);
                RECT client;
                ::GetClientRect(m_hWnd, &client);
                HDC memory = CreateCompatibleDC(target);
                HBITMAP bitmap = CreateCompatibleBitmap(target, client.right, client.bottom);
                HGDIOBJ previous = SelectObject(memory, bitmap);
                FillSolid(memory, client, dark_theme::kSurface);
                {
                    CBorrowedDC dc(memory);
                    m_popup.PaintWindow(dc.Get());
                }
                BitBlt(target, 0, 0, client.right, client.bottom, memory, 0, 0, SRCCOPY);
                SelectObject(memory, previous);
                ::DeleteObject(bitmap);
                DeleteDC(memory);
                EndPaint(m_hWnd, &paint);
                return 0;
            }
            case WM_ERASEBKGND:
                return 1;
            case WM_SIZE:
                m_popup.LayoutWindow();
                return 0;
            case WM_SHOWWINDOW:
                NoteShown(m_hWnd, wParam != FALSE);
                break;
            case WM_DESTROY:
                NoteShown(m_hWnd, false);
                break;
            case WM_ACTIVATE:
                // The operator turning to another window closes the pop-up, but the owner taking the
                // activation back does not: under Wine the owner's activation from the click that opened
                // the pop-up can come after the pop-up took it. A press on the owner closes it instead.
                if (LOWORD(wParam) == WA_INACTIVE && !IsOwnerOrOwned(reinterpret_cast<HWND>(lParam))) {
                    // Posted: closing while Windows is still switching activation confuses it.
                    PostMessage(WM_CLOSE);
                }
                break;
            case WM_ACTIVATEAPP:
                if (wParam == FALSE) {
                    PostMessage(WM_CLOSE);
                }
                break;
            case WM_KEYDOWN:
                if (wParam == VK_ESCAPE) {
                    m_popup.Close();
                    return 0;
                }
                break;
            case WM_CLOSE:
                m_popup.Close();
                return 0;
            case WM_LBUTTONDOWN:
            case WM_LBUTTONUP:
            case WM_LBUTTONDBLCLK:
            case WM_MOUSEMOVE:
                DispatchWindowMessage(&m_popup, m_hWnd, message, wParam, lParam);
                return 0;
            case WM_MOUSEWHEEL:
                if (DispatchWindowMessage(&m_popup, m_hWnd, message, wParam, lParam) != 0) {
                    return 0;
                }
                break;
            default:
                break;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }

  private:
    bool IsOwnerOrOwned(HWND window) const {
        const HWND owner = ::GetWindow(m_hWnd, GW_OWNER);
        return window != nullptr && (window == owner || BelongsTo(window, m_hWnd));
    }

    CThemePopup& m_popup;
};

CThemePopup::CThemePopup() = default;
CThemePopup::~CThemePopup() = default;

CWnd* CThemePopup::GetParentWnd() {
    EnsureWindow();
    return m_window.get();
}

bool CThemePopup::EnsureWindow() {
    if (m_window && m_window->GetSafeHwnd() != nullptr) {
        return true;
    }
    CWnd* owner = GetParentElement() != nullptr ? GetParentElement()->GetRenderWnd() : nullptr;
    m_window = std::make_unique<CPopupWindow>(*this);
    const int width = GetWidth() > 0 ? GetWidth() : kDefaultPopupWidth;
    const int height = GetHeight() > 0 ? GetHeight() : kDefaultPopupHeight;
    if (!m_window->CreateEx(WS_EX_TOOLWINDOW, nullptr, "", WS_POPUP | WS_BORDER | WS_CLIPCHILDREN, 0, 0,
                            width, height, owner != nullptr ? owner->GetSafeHwnd() : nullptr, nullptr)) {
        m_window.reset();
        return false;
    }
    SetElementWnd(m_window.get());
    return true;
}

void CThemePopup::Open() {
    if (!EnsureWindow()) {
        return;
    }
    RECT frame;
    m_window->GetWindowRect(&frame);
    const SIZE size{frame.right - frame.left, frame.bottom - frame.top};
    POINT place{0, 0};
    if (m_anchor != nullptr && m_anchor->GetRenderWnd() != nullptr) {
        const CRect anchor = m_anchor->GetElementRect();
        POINT anchorTop{anchor.left, anchor.top};
        place = {anchor.left, anchor.bottom};
        ClientToScreen(m_anchor->GetRenderWnd()->GetSafeHwnd(), &anchorTop);
        ClientToScreen(m_anchor->GetRenderWnd()->GetSafeHwnd(), &place);
        place = PlaceOnScreen(place, anchorTop.y, size);
    }
    m_window->SetWindowPos(nullptr, place.x, place.y, size.cx, size.cy, SWP_NOZORDER);
    m_window->ShowWindow(SW_SHOW);
    SetForegroundWindow(m_window->GetSafeHwnd());
    LayoutWindow();
}

void CThemePopup::Close() {
    if (IsOpen()) {
        m_window->ShowWindow(SW_HIDE);
    }
}

bool CThemePopup::IsOpen() {
    return m_window && m_window->GetSafeHwnd() != nullptr && m_window->IsWindowVisible();
}

int CThemePopup::DestroyElement() {
    const int result = CThemeControlContentBase::DestroyElement();
    SetElementWnd(nullptr);
    m_window.reset();
    return result;
}

// Its place in the parent's layout is empty; the content is laid out in the pop-up's window.
CSize CThemePopup::Measure(CSize) {
    SetDesiredSize(CSize(0, 0));
    return CSize(0, 0);
}

void CThemePopup::Arrange(CRect) {
    LayoutWindow();
}

void CThemePopup::Render(CDC*) {}

void CThemePopup::LayoutWindow() {
    if (!m_window || m_window->GetSafeHwnd() == nullptr) {
        return;
    }
    RECT client;
    m_window->GetClientRect(&client);
    const CRect area(client);
    SetElementRect(area);
    for (int i = 0; i < GetChildElementCount(); ++i) {
        IThemeElement* child = GetChildElement(i);
        child->Measure(CSize(area.Width(), area.Height()));
        child->Arrange(area);
    }
    SyncControlWindows(this);
    m_window->Invalidate(FALSE);
}

void CThemePopup::PaintWindow(CDC* dc) {
    RenderSelf(dc);
    for (int i = 0; i < GetChildElementCount(); ++i) {
        GetChildElement(i)->Render(dc);
    }
}
