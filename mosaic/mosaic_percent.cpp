#include "mosaic/mosaic_percent.h"

#include <utility>

namespace {

constexpr int kPercent = 100;
constexpr double kHalf = 0.5;

int Scale(int value, int numerator, int denominator, EPercentRounding rounding) {
    if (rounding == EPercentRounding::Truncate) {
        return value * numerator / denominator;
    }
    return static_cast<int>(static_cast<double>(value) * numerator / denominator + kHalf);
}

RECT ScaleRect(const RECT& rect, CSize from, CSize to, EPercentRounding rounding) {
    return RECT{Scale(rect.left, to.cx, from.cx, rounding), Scale(rect.top, to.cy, from.cy, rounding),
                Scale(rect.right, to.cx, from.cx, rounding), Scale(rect.bottom, to.cy, from.cy, rounding)};
}

bool Convert(const std::vector<RECT>& source, CSize from, CSize to, EPercentRounding rounding,
             std::vector<RECT>& target) {
    if (IsEmptyArea(from) || IsEmptyArea(to)) {
        return false;
    }
    std::vector<RECT> converted;
    converted.reserve(source.size());
    for (const RECT& rect : source) {
        converted.push_back(ScaleRect(rect, from, to, rounding));
    }
    target = std::move(converted);
    return true;
}

}  // namespace

bool PercentToPixels(const std::vector<RECT>& percent, CSize client, EPercentRounding rounding,
                     std::vector<RECT>& pixels) {
    return Convert(percent, CSize(kPercent, kPercent), client, rounding, pixels);
}

bool PixelsToPercent(const std::vector<RECT>& pixels, CSize client, EPercentRounding rounding,
                     std::vector<RECT>& percent) {
    return Convert(pixels, client, CSize(kPercent, kPercent), rounding, percent);
}
