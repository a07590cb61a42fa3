/*
 * Puts the system's edit and combo box behind theme elements and paints them in the theme's
 * colours. The system still does the editing, dropping down and selecting; the two WindowProc
 * methods step in where a message decides how the window looks. Focus, enabled state and selection
 * feed those colours, so a message that changes one goes to the system first and then causes a
 * repaint. Until its window exists the edit answers from its stored text, while the combo box has
 * nothing stored and answers -1.
 */
#include "host/theme/controls/edit_combo.h"

#include "host/theme/dark_theme.h"
#include "host/theme/device_context.h"
#include "platform/theme/theme_events.h"

namespace {
constexpr DWORD kEditStyle = WS_CHILD | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
constexpr DWORD kComboStyle = WS_CHILD | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
constexpr int kComboDropHeight = 200;
constexpr UINT kEditId = 0xE300;
constexpr UINT kComboId = 0xE301;
constexpr int kTextIndent = 6;
constexpr int kArrowWidth = 18;  // pixels at the right of the field that show the arrow
constexpr int kArrowHalf = 4;    // half the arrow's width; it is half as tall

// One brush of the theme's surface for the system's lists and edits; lives as long as the process.
HBRUSH SurfaceBrush() {
    static const HBRUSH brush = CreateSolidBrush(dark_theme::kSurface);
    return brush;
}

void DrawFrame(HDC dc, const RECT& area, COLORREF colour) {
    FillSolid(dc, CRect(area.left, area.top, area.right, area.top + 1), colour);
    FillSolid(dc, CRect(area.left, area.bottom - 1, area.right, area.bottom), colour);
    FillSolid(dc, CRect(area.left, area.top, area.left + 1, area.bottom), colour);
    FillSolid(dc, CRect(area.right - 1, area.top, area.right, area.bottom), colour);
}

// Stacks one-pixel bars that lose a pixel at each end per row, 8, 6, 4 and 2 pixels wide, which
// gives a triangle pointing down. In an 18-pixel area starting at x = 100, middleX is 109 and the
// bars shrink from 105..113 to 108..110.
void DrawDownArrow(HDC dc, const CRect& area, COLORREF colour) {
    const int middleX = area.left + area.Width() / 2;
    const int top = area.top + (area.Height() - kArrowHalf) / 2;
    for (int row = 0; row < kArrowHalf; ++row) {
        FillSolid(dc, CRect(middleX - kArrowHalf + row, top + row, middleX + kArrowHalf - row, top + row + 1),
                  colour);
    }
}
}  // namespace

LRESULT CThemeEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Returning without the base call keeps the system from drawing its own border. WS_BORDER is
    // still needed, because it reserves the edge that DrawFrame fills.
    if (message == WM_NCPAINT && (CWnd::GetStyle() & WS_BORDER) != 0) {
        HWND window = GetSafeHwnd();
        HDC dc = ::GetWindowDC(window);
        CRect area;
        ::GetWindowRect(window, &area);
        // A window DC counts from the window's own corner, while GetWindowRect answers in screen
        // coordinates.
        area.MoveToXY(0, 0);
        const bool focused = ::GetFocus() == window;
        DrawFrame(dc, area, focused ? dark_theme::kAccent : dark_theme::kBorder);
        ::ReleaseDC(window, dc);
        return 0;
    }
    // A focus change does not by itself repaint the frame. SWP_FRAMECHANGED makes the system do
    // so, and the branch above then picks the colour; the other flags leave place, size, order and
    // activation alone.
    if (message == WM_SETFOCUS || message == WM_KILLFOCUS) {
        const LRESULT result = CEdit::WindowProc(message, wParam, lParam);
        ::SetWindowPos(GetSafeHwnd(), nullptr, 0, 0, 0, 0,
                       SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
        return result;
    }
    return CEdit::WindowProc(message, wParam, lParam);
}

bool CThemeEdit::CreateControl(CWnd& parent) {
    if (!CEdit::Create(kEditStyle, CRect(0, 0, 0, 0), &parent, kEditId)) {
        return false;
    }
    // Text stored before the window existed reaches it here.
    CWnd::SetWindowText(m_text.Get().GetString());
    return true;
}

CString CThemeEdit::GetEditText() {
    // Once there is a window, its text counts, since it includes what the user has typed.
    if (GetSafeHwnd() == nullptr) {
        return m_text.Get();
    }
    CString text;
    CWnd::GetWindowText(text);
    return text;
}

int CThemeEdit::SetEditText(CString text) {
    const int result = m_text.Store(text);
    if (GetSafeHwnd() != nullptr) {
        CWnd::SetWindowText(text.GetString());
    }
    return result;
}

// A combo box's creation height covers the open list as well as the field, so a height of 0 would
// leave the list no room.
bool CThemeComboBox::CreateControl(CWnd& parent) {
    return CComboBox::Create(kComboStyle, CRect(0, 0, 0, kComboDropHeight), &parent, kComboId) != FALSE;
}

// The texts live in the window alone: one added before CreateControl is not kept and gives -1. A
// null text becomes an empty entry.
int CThemeComboBox::AddString(const char* text) {
    return GetSafeHwnd() != nullptr ? CComboBox::AddString(text != nullptr ? text : "") : -1;
}

int CThemeComboBox::GetCurSel() {
    return GetSafeHwnd() != nullptr ? CComboBox::GetCurSel() : -1;
}

int CThemeComboBox::SetCurSel(int index) {
    return GetSafeHwnd() != nullptr ? CComboBox::SetCurSel(index) : -1;
}

// CBN_SELCHANGE reports a choice made by the user. SetCurSel does not cause it, so a handler can
// call SetCurSel without setting off another event.
bool CThemeComboBox::OnReflectedCommand(UINT code, LRESULT& result) {
    if (code != CBN_SELCHANGE) {
        return false;
    }
    CThemeEventButton event;
    event.SetName(GetName());
    event.SetSender(Sender());
    event.SetParam1(GetCurSel());
    RaiseEvent(&event);
    result = 0;
    return true;
}

LRESULT CThemeComboBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CTLCOLORLISTBOX: {
            HDC dc = reinterpret_cast<HDC>(wParam);
            ::SetTextColor(dc, dark_theme::kText);
            SetBkColor(dc, dark_theme::kSurface);
            return reinterpret_cast<LRESULT>(SurfaceBrush());
        }
        // PaintField fills the whole client area, so erasing first would add nothing but flicker.
        case WM_ERASEBKGND:
            return 1;
        case WM_PAINT:
            PaintField();
            return 0;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
        case WM_ENABLE:
        case CB_SETCURSEL: {
            // The system takes the change first, so that PaintField later reads the new focus,
            // enabled state or selection.
            const LRESULT result = CComboBox::WindowProc(message, wParam, lParam);
            Invalidate(FALSE);
            return result;
        }
        default:
            return CComboBox::WindowProc(message, wParam, lParam);
    }
}

// The field: the chosen text on the theme's surface, a frame that shows focus, and the arrow.
void CThemeComboBox::PaintField() {
    HWND window = GetSafeHwnd();
    PAINTSTRUCT paint;
    // BeginPaint also marks the area as painted; without it WM_PAINT would keep coming.
    HDC dc = ::BeginPaint(window, &paint);
    RECT client;
    ::GetClientRect(window, &client);
    const bool enabled = ::IsWindowEnabled(window) != FALSE;
    const bool focused = ::GetFocus() == window;
    const bool dropped = SendMessage(CB_GETDROPPEDSTATE) != 0;
    FillSolid(dc, client, enabled && dropped ? dark_theme::kSurfaceHover : dark_theme::kSurface);
    DrawFrame(dc, client, enabled && (focused || dropped) ? dark_theme::kAccent : dark_theme::kBorder);
    const COLORREF text = enabled ? dark_theme::kText : dark_theme::kTextDisabled;
    const CRect arrow(client.right - kArrowWidth, client.top, client.right, client.bottom);
    DrawDownArrow(dc, arrow, text);
    const int chosen = CComboBox::GetCurSel();
    if (chosen >= 0) {
        CString caption;
        GetLBText(chosen, caption);
        // In a field 120 pixels wide the text runs from 6 to 102, where the arrow's 18 pixels
        // begin.
        RECT area{client.left + kTextIndent, client.top, arrow.left, client.bottom};
        const HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessage(WM_GETFONT)));
        SetBkMode(dc, TRANSPARENT);
        ::SetTextColor(dc, text);
        DrawTextA(dc, caption.GetString(), caption.GetLength(), &area,
                  DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
        SelectObject(dc, previous);
    }
    ::EndPaint(window, &paint);
}

// The base class goes first, so the taller size set here is the one that stays. An element 24
// pixels high gets a window of 224.
void CThemeComboBox::SyncWindow() {
    TWindowedControl::SyncWindow();
    HWND window = GetSafeHwnd();
    const CRect area = GetElementRect();
    if (window != nullptr && ::IsWindowVisible(window)) {
        ::MoveWindow(window, area.left, area.top, area.Width(), area.Height() + kComboDropHeight, TRUE);
    }
}
