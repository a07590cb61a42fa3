/*
 * Converts mask rectangles between client pixels and percent of the picture. The two vector
 * functions share Convert, to which percent is just another area, 100 by 100, and they yield whole
 * numbers. SPictureRegion keeps fractions between its factories and its two readers, so reading it
 * at one size after another adds up no rounding error.
 */
#include "mosaic/mosaic_percent.h"

#include <cmath>
#include <utility>

namespace {

constexpr int kPercent = 100;

// Halves round away from zero: 12.5 gives 13 and -12.5 gives -13.
int Nearest(double value) {
    return static_cast<int>(std::lround(value));
}

// Multiplies as double before dividing, so the product cannot overflow an int and no fraction is
// cut off early. 101 pixels of 640 are 15.78, hence 16 percent; 16 percent of 640 comes back as
// 102 pixels.
int Scale(int value, int numerator, int denominator) {
    return Nearest(static_cast<double>(value) * numerator / denominator);
}

RECT ScaleRect(const RECT& rect, CSize from, CSize to) {
    return RECT{Scale(rect.left, to.cx, from.cx), Scale(rect.top, to.cy, from.cy),
                Scale(rect.right, to.cx, from.cx), Scale(rect.bottom, to.cy, from.cy)};
}

bool Convert(const std::vector<RECT>& source, CSize from, CSize to, std::vector<RECT>& target) {
    if (IsEmptyArea(from) || IsEmptyArea(to)) {
        return false;
    }
    // Built aside and moved in at the end, so source and target may be the same vector.
    std::vector<RECT> converted;
    converted.reserve(source.size());
    for (const RECT& rect : source) {
        converted.push_back(ScaleRect(rect, from, to));
    }
    target = std::move(converted);
    return true;
}

double Share(int pixels, int extent) {
    return static_cast<double>(pixels) * kPercent / extent;
}

int PixelsOf(double percent, int extent) {
    return Nearest(percent * extent / kPercent);
}

}  // namespace

bool PercentToPixels(const std::vector<RECT>& percent, CSize client, std::vector<RECT>& pixels) {
    return Convert(percent, CSize(kPercent, kPercent), client, pixels);
}

bool PixelsToPercent(const std::vector<RECT>& pixels, CSize client, std::vector<RECT>& percent) {
    return Convert(pixels, client, CSize(kPercent, kPercent), percent);
}

SPictureRegion SPictureRegion::FromPercent(const RECT& percent) {
    return SPictureRegion{static_cast<double>(percent.left), static_cast<double>(percent.top),
                          static_cast<double>(percent.right), static_cast<double>(percent.bottom)};
}

SPictureRegion SPictureRegion::FromPixels(const RECT& pixels, CSize client) {
    return SPictureRegion{Share(pixels.left, client.cx), Share(pixels.top, client.cy),
                          Share(pixels.right, client.cx), Share(pixels.bottom, client.cy)};
}

RECT SPictureRegion::ToPercent() const {
    return RECT{Nearest(left), Nearest(top), Nearest(right), Nearest(bottom)};
}

// Only multiplies by the client size, so a client of zero size gives zeros, while FromPixels
// divides by it.
RECT SPictureRegion::ToPixels(CSize client) const {
    return RECT{PixelsOf(left, client.cx), PixelsOf(top, client.cy), PixelsOf(right, client.cx),
                PixelsOf(bottom, client.cy)};
}
