/*
 * Measures and draws a wrapped text with the same font and flags, so that the height asked for
 * fits the lines drawn later; a new text invalidates both.
 */
#include "host/theme/dialogs/message_text.h"

#include "host/theme/device_context.h"

namespace {
// DT_NOPREFIX keeps an ampersand as a plain character: "A & B" is drawn as written.
constexpr UINT kWrapped = DT_WORDBREAK | DT_NOPREFIX | DT_LEFT | DT_TOP;
}

void CMessageText::SetText(const CString& text) {
    m_text = text;
    InvalidateMeasure();
    InvalidateVisual();
}

CSize CMessageText::MeasureContent(CSize available) {
    HDC screen = GetDC(nullptr);
    HGDIOBJ previous = SelectObject(screen, GetControlFont());
    // DT_CALCRECT grows the bottom to fit the wrapped lines; a width of 0 or less is measured as
    // 1.
    RECT bounds{0, 0, available.cx > 0 ? available.cx : 1, 0};
    DrawTextA(screen, m_text.GetString(), m_text.GetLength(), &bounds, kWrapped | DT_CALCRECT);
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    return CSize(bounds.right, bounds.bottom);
}

void CMessageText::RenderContent(CDC* dc, const CRect& inner) {
    HDC handle = HandleOf(dc);
    HGDIOBJ previous = SelectObject(handle, GetControlFont());
    const int previousMode = SetBkMode(handle, TRANSPARENT);
    const COLORREF previousColour = ::SetTextColor(handle, GetTextColor());
    RECT bounds = inner;
    DrawTextA(handle, m_text.GetString(), m_text.GetLength(), &bounds, kWrapped);
    ::SetTextColor(handle, previousColour);
    SetBkMode(handle, previousMode);
    SelectObject(handle, previous);
}
