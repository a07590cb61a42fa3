#pragma once
#include <vector>

#include "platform/window/geometry.h"
#include "platform/window/win32.h"

// Mask regions travel in percent (0 to 100) of the picture: left and right of its width, top and bottom
// of its height, in whole numbers, rounded to the nearest.

// A client area with no width or no height converts nothing: the functions then return false and leave
// the output alone, so that a caller keeps what it had instead of dividing by zero.
bool PercentToPixels(const std::vector<RECT>& percent, CSize client, std::vector<RECT>& pixels);
bool PixelsToPercent(const std::vector<RECT>& pixels, CSize client, std::vector<RECT>& percent);

inline bool IsEmptyArea(CSize size) {
    return size.cx <= 0 || size.cy <= 0;
}

// A region in unrounded percent of the picture. An editor that keeps its regions so lets them follow
// the picture whatever size its window takes, gives back a region it was given in whole percent
// exactly, and rounds a drawn one only once, when it is read.
struct SPictureRegion {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    static SPictureRegion FromPercent(const RECT& percent);
    // The client area must not be empty.
    static SPictureRegion FromPixels(const RECT& pixels, CSize client);
    RECT ToPercent() const;
    RECT ToPixels(CSize client) const;
};
