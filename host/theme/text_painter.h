#pragma once
#include "frame/model/theme_types.h"
#include "platform/window/cstring.h"
#include "platform/window/geometry.h"
#include "platform/window/win32.h"

// Text in the client's code page, measured and drawn with the A calls, which keep double-byte
// characters whole.
namespace text_painter {
CSize Measure(HFONT font, const CString& text);
void Draw(HDC dc, HFONT font, COLORREF colour, const CString& text, const CRect& area,
          HorizontalAlignmentType horizontal, VerticalAlignmentType vertical);
}  // namespace text_painter
