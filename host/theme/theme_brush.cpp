#include "host/theme/theme_brush.h"

#include <cstdlib>
#include <cstring>

#include "host/theme/device_context.h"

namespace {
constexpr std::size_t kRgbDigits = 6;
constexpr std::size_t kArgbDigits = 8;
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
    colour = RGB((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
    return true;
}

void CThemeSolidBrush::FillRect(CDC& dc, const CRect& area) {
    FillSolid(HandleOf(dc), area, m_colour);
}

void CThemeImageBrush::FillRect(CDC& dc, const CRect& area) {
    HBITMAP picture = m_picture.GetSafeHandle();
    if (picture == nullptr) {
        return;
    }
    HDC target = HandleOf(dc);
    HDC source = CreateCompatibleDC(target);
    HGDIOBJ previous = SelectObject(source, picture);
    const SIZE size = m_picture.GetSize();
    SetStretchBltMode(target, HALFTONE);
    StretchBlt(target, area.left, area.top, area.Width(), area.Height(), source, 0, 0, size.cx, size.cy,
               SRCCOPY);
    SelectObject(source, previous);
    DeleteDC(source);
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
