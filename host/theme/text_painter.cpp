/*
 * Measures and draws client text with DrawTextA, giving the length explicitly. Both functions
 * select the font into a device context and put back what they changed before they leave. Both set
 * DT_NOPREFIX, so an ampersand is measured and printed as an ordinary character.
 */
#include "host/theme/text_painter.h"

namespace text_painter {

CSize Measure(HFONT font, const CString& text) {
    // The screen's context serves only for measuring: DT_CALCRECT grows the rectangle to fit the
    // text and draws nothing.
    HDC screen = GetDC(nullptr);
    HGDIOBJ previous = SelectObject(screen, font);
    RECT bounds{0, 0, 0, 0};
    DrawTextA(screen, text.GetString(), text.GetLength(), &bounds, DT_CALCRECT | DT_NOPREFIX);
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    return CSize(bounds.right - bounds.left, bounds.bottom - bounds.top);
}

void Draw(HDC dc, HFONT font, COLORREF colour, const CString& text, const CRect& area,
          HorizontalAlignmentType horizontal, VerticalAlignmentType vertical) {
    // DT_VCENTER and DT_BOTTOM take effect only together with DT_SINGLELINE. Alignments not named
    // below fall back to left and to vertical centre.
    UINT format = DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS;
    format |= horizontal == HorizontalAlignmentType::Right    ? DT_RIGHT
              : horizontal == HorizontalAlignmentType::Center ? DT_CENTER
                                                              : DT_LEFT;
    format |= vertical == VerticalAlignmentType::Top      ? DT_TOP
              : vertical == VerticalAlignmentType::Bottom ? DT_BOTTOM
                                                          : DT_VCENTER;
    HGDIOBJ previous = SelectObject(dc, font);
    const int previousMode = SetBkMode(dc, TRANSPARENT);
    const COLORREF previousColour = SetTextColor(dc, colour);
    RECT bounds = area;
    DrawTextA(dc, text.GetString(), text.GetLength(), &bounds, format);
    SetTextColor(dc, previousColour);
    SetBkMode(dc, previousMode);
    SelectObject(dc, previous);
}

}  // namespace text_painter
