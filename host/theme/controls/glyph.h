#pragma once
#include "platform/window/cstring.h"
#include "platform/window/geometry.h"
#include "platform/window/win32.h"

// Small drawn pictures for buttons, named in markup by a button's "Glyph": "Play", "Pause", "Stop",
// "Previous", "Next", "Slower", "Faster", "Frame". Drawn in one colour, centred in the area.
namespace glyph {
// False when the name is no glyph (nothing is drawn then).
bool Draw(HDC dc, const CString& name, const CRect& area, COLORREF colour);
bool IsKnown(const CString& name);
inline constexpr int kSize = 12;  // pixels, the glyph's square
}  // namespace glyph
