/*
 * Draws the client's controls with plain GDI in the theme's colours. The font and the brushes are
 * made on first use and shared by all callers, so no caller may delete them. The fill and text
 * helpers put back the device context state they change. MarkChosen and DrawButton work as a pair
 * through the button's user data: one stores the mark, the other reads it at the next paint.
 */
#include "host/client/client_look.h"

namespace client_look {

HFONT Font() {
    // A negative height asks GDI for that character height rather than cell height.
    static const HFONT font = CreateFontA(-dark_theme::kFontHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                                          DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                          CLEARTYPE_QUALITY, DEFAULT_PITCH, dark_theme::kFontFace);
    return font;
}

HBRUSH SurfaceBrush() {
    static const HBRUSH brush = CreateSolidBrush(kSurface);
    return brush;
}

HBRUSH WindowBrush() {
    static const HBRUSH brush = CreateSolidBrush(kWindow);
    return brush;
}

void FillRect(HDC dc, const RECT& rect, COLORREF colour) {
    const COLORREF previous = SetBkColor(dc, colour);
    // An opaque text call with no text fills the rectangle with the background colour, so no brush
    // has to be made and deleted for each colour.
    ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &rect, nullptr, 0, nullptr);
    SetBkColor(dc, previous);
}

void FrameRect(HDC dc, const RECT& rect, COLORREF colour) {
    // Right and bottom are exclusive: with a right edge of 100 the last strip covers column 99,
    // still inside the rectangle.
    const RECT edges[] = {
        {rect.left, rect.top, rect.right, rect.top + 1},
        {rect.left, rect.bottom - 1, rect.right, rect.bottom},
        {rect.left, rect.top, rect.left + 1, rect.bottom},
        {rect.right - 1, rect.top, rect.right, rect.bottom},
    };
    for (const RECT& edge : edges) {
        FillRect(dc, edge, colour);
    }
}

void DrawText(HDC dc, const CString& text, RECT rect, UINT format, COLORREF colour) {
    if (text.IsEmpty()) {
        return;
    }
    const HGDIOBJ previousFont = SelectObject(dc, Font());
    const int previousMode = SetBkMode(dc, TRANSPARENT);
    const COLORREF previousColour = SetTextColor(dc, colour);
    DrawTextA(dc, text.GetString(), text.GetLength(), &rect, format | DT_NOPREFIX);
    SetTextColor(dc, previousColour);
    SetBkMode(dc, previousMode);
    SelectObject(dc, previousFont);
}

void DrawButton(const DRAWITEMSTRUCT& item) {
    const bool pressed =
        (item.itemState & ODS_SELECTED) != 0 || GetWindowLongPtrA(item.hwndItem, GWLP_USERDATA) != 0;
    const bool disabled = (item.itemState & ODS_DISABLED) != 0;
    FillRect(item.hDC, item.rcItem, pressed ? kAccentPressed : kHover);
    FrameRect(item.hDC, item.rcItem, disabled ? kSurface : kBorder);
    char text[256] = {};
    GetWindowTextA(item.hwndItem, text, sizeof text);
    DrawText(item.hDC, text, item.rcItem, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS,
             disabled ? kTextDim : kText);
}

void MarkChosen(HWND button, bool chosen) {
    // This takes the button's user data slot, so nothing else may be kept there.
    SetWindowLongPtrA(button, GWLP_USERDATA, chosen ? 1 : 0);
    InvalidateRect(button, nullptr, FALSE);
}

void StyleTree(HWND tree) {
    SendMessageA(tree, TVM_SETBKCOLOR, 0, static_cast<LPARAM>(kSurface));
    SendMessageA(tree, TVM_SETTEXTCOLOR, 0, static_cast<LPARAM>(kText));
    SendMessageA(tree, TVM_SETLINECOLOR, 0, static_cast<LPARAM>(kBorder));
    UseFont(tree);
}

LRESULT TreeItemColours(NMTVCUSTOMDRAW& draw) {
    // Item notifications come only if asked for here, at the start of the paint cycle; without
    // this the selected node's colours would never be set.
    if (draw.nmcd.dwDrawStage == CDDS_PREPAINT) {
        return CDRF_NOTIFYITEMDRAW;
    }
    if (draw.nmcd.dwDrawStage == CDDS_ITEMPREPAINT && (draw.nmcd.uItemState & CDIS_SELECTED) != 0) {
        draw.clrText = kText;
        draw.clrTextBk = kAccent;
    }
    return CDRF_DODEFAULT;
}

void UseFont(HWND control) {
    SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(Font()), TRUE);
}

void PlaceWindow(HWND window, const RECT& where) {
    RECT now{};
    GetWindowRect(window, &now);
    // GetWindowRect answers in screen coordinates, while the wanted place is in the parent's: both
    // corners are converted, as two points, before they are compared.
    MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&now), 2);
    if (EqualRect(&now, &where)) {
        return;
    }
    SetWindowPos(window, nullptr, where.left, where.top, where.right - where.left, where.bottom - where.top,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

}  // namespace client_look
