/*
 * Fills areas with a flat colour or a stretched picture, and parses the colour strings of the
 * theme. A picture is painted in one band when the area is no taller than it, otherwise in three,
 * and CopyBand makes each transfer. The picture is selected into a memory context made for the one
 * call and taken out again before that context is deleted.
 */
#include "host/theme/theme_brush.h"

#include <cstdlib>
#include <cstring>

#include "host/theme/device_context.h"

namespace {
constexpr std::size_t kRgbDigits = 6;
constexpr std::size_t kArgbDigits = 8;
// A stretched picture keeps its top and bottom third of this share of its height.
constexpr int kCapShare = 3;
}  // namespace

bool ParseColour(const char* text, COLORREF& colour) {
    if (text == nullptr || text[0] != '#') {
        return false;
    }
    const std::size_t digits = std::strlen(text + 1);
    if (digits != kRgbDigits && digits != kArgbDigits) {
        return false;
    }
    char* end = nullptr;
    const unsigned long value = std::strtoul(text + 1, &end, 16);
    if (*end != '\0') {
        return false;
    }
    // The masks drop the alpha byte: "#80102030" yields 0x10, 0x20 and 0x30, which RGB packs as
    // 0x00302010. The output is written only here, so a rejected text leaves the caller's colour
    // as it was.
    colour = RGB((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
    return true;
}

void CThemeSolidBrush::FillRect(CDC& dc, const CRect& area) {
    FillSolid(HandleOf(dc), area, m_colour);
}

void CThemeImageBrush::FillRect(CDC& dc, const CRect& area) {
    HBITMAP picture = m_picture.GetSafeHandle();
    const SIZE size = m_picture.GetSize();
    if (picture == nullptr || area.Width() <= 0 || area.Height() <= 0 || size.cx <= 0 || size.cy <= 0) {
        return;
    }
    HDC target = HandleOf(dc);
    HDC source = CreateCompatibleDC(target);
    HGDIOBJ previous = SelectObject(source, picture);
    // Whole pixels only: a blended stretch would mix the key colour into the picture's edges.
    const int previousMode = SetStretchBltMode(target, COLORONCOLOR);
    // At the picture's own height or less there is no spare height for the middle to take up, so
    // the whole picture is scaled at once.
    if (area.Height() <= size.cy) {
        CopyBand(target, source, area, area.top, area.Height(), 0, size.cy);
    } else {
        // The rows left over by the division go to the middle. A picture 10 rows high has caps of
        // 3 and a middle of 4; over an area of 30 rows the bands become 3, 24 and 3.
        const int cap = size.cy / kCapShare;
        const int middle = size.cy - 2 * cap;
        CopyBand(target, source, area, area.top, cap, 0, cap);
        CopyBand(target, source, area, area.top + cap, area.Height() - 2 * cap, cap, middle);
        CopyBand(target, source, area, area.bottom - cap, cap, cap + middle, cap);
    }
    SetStretchBltMode(target, previousMode);
    SelectObject(source, previous);
    DeleteDC(source);
}

void CThemeImageBrush::CopyBand(HDC target, HDC source, const CRect& area, int top, int height, int sourceTop,
                                int sourceHeight) {
    // A picture of fewer than three rows has a cap of 0, so its outer bands are skipped and the
    // middle covers the whole area.
    if (height <= 0 || sourceHeight <= 0) {
        return;
    }
    TransparentBlt(target, area.left, top, area.Width(), height, source, 0, sourceTop, m_picture.GetSize().cx,
                   sourceHeight, kKeyColour);
}

COLORREF CThemeImageBrush::GetColor() {
    HBITMAP picture = m_picture.GetSafeHandle();
    if (picture == nullptr) {
        return 0;
    }
    HDC source = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(source, picture);
    const SIZE size = m_picture.GetSize();
    const COLORREF colour = GetPixel(source, size.cx / 2, size.cy / 2);
    SelectObject(source, previous);
    DeleteDC(source);
    return colour;
}
