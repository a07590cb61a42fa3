#pragma once
#include <vector>

#include "platform/window/geometry.h"
#include "platform/window/win32.h"

// Mask regions travel in percent (0 to 100) of the picture: left and right of its width, top and bottom
// of its height. Each editor keeps them in its own client pixels and converts at its edges.

// The rectangle editor truncates both ways; the grid editor rounds to the nearest value.
enum class EPercentRounding { Truncate, Nearest };

// A client area with no width or no height converts nothing: the functions then return false and leave
// the output alone, so that a caller keeps what it had instead of dividing by zero.
bool PercentToPixels(const std::vector<RECT>& percent, CSize client, EPercentRounding rounding,
                     std::vector<RECT>& pixels);
bool PixelsToPercent(const std::vector<RECT>& pixels, CSize client, EPercentRounding rounding,
                     std::vector<RECT>& percent);

inline bool IsEmptyArea(CSize size) {
    return size.cx <= 0 || size.cy <= 0;
}
