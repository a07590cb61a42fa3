#include "frame/gradient.h"

#include <vector>

#include "platform/window/dc.h"

namespace {

// A colour byte becomes the high byte of a 16-bit channel.
constexpr int kChannelShift = 8;
constexpr COLOR16 kOpaque = 0xFF00;

TRIVERTEX Vertex(int x, int y, COLORREF colour) {
    TRIVERTEX vertex{};
    vertex.x = x;
    vertex.y = y;
    vertex.Red = static_cast<COLOR16>(GetRValue(colour) << kChannelShift);
    vertex.Green = static_cast<COLOR16>(GetGValue(colour) << kChannelShift);
    vertex.Blue = static_cast<COLOR16>(GetBValue(colour) << kChannelShift);
    vertex.Alpha = kOpaque;
    return vertex;
}

}  // namespace

void DrawGradientStops(std::span<const COLORREF> colours, CDC& dc, int left, int top, int right, int bottom) {
    if (colours.empty()) {
        return;
    }
    if (colours.size() == 1) {
        dc.FillSolidRect(left, top, right - left, bottom - top, colours.front());
        return;
    }
    const int bands = static_cast<int>(colours.size()) - 1;
    const int bandHeight = (bottom - top) / bands;
    std::vector<TRIVERTEX> vertices;
    std::vector<GRADIENT_RECT> rects;
    for (int band = 0; band < bands; ++band) {
        const int bandTop = top + band * bandHeight;
        const int bandBottom = band == bands - 1 ? bottom : bandTop + bandHeight;
        const auto first = static_cast<ULONG>(vertices.size());
        vertices.push_back(Vertex(left, bandTop, colours[band]));
        vertices.push_back(Vertex(right, bandBottom, colours[band + 1]));
        rects.push_back(GRADIENT_RECT{first, first + 1});
    }
    GradientFill(dc.GetSafeHdc(), vertices.data(), static_cast<ULONG>(vertices.size()), rects.data(),
                 static_cast<ULONG>(rects.size()), GRADIENT_FILL_RECT_V);
}
