#pragma once
#include <span>

#include "platform/window/win32.h"

class CDC;

// Fills the rectangle top to bottom with a gradient through the colours, one equal band between each
// two neighbours; the last band ends at the bottom exactly. One colour fills the rectangle with it;
// none draws nothing.
void DrawGradientStops(std::span<const COLORREF> colours, CDC& dc, int left, int top, int right, int bottom);
