#include "eventlists/column_width.h"

#include <algorithm>
#include <cstring>

namespace {
// The lists' column widths are laid out for a small font whose digits are 6 pixels wide, so that a
// time "00:00:00" takes 48 pixels and a time column of 60 leaves room for the cell margins.
constexpr const char* kReferenceSample = "00:00:00";
constexpr int kReferenceSampleWidth = 48;
// Left and right margins of a header caption, with room for the divider.
constexpr int kHeaderMargins = 16;

// The pixel width of a text in the list's font; 0 when it cannot be measured.
int TextWidth(HWND list, const char* text) {
    HDC dc = GetDC(list);
    if (dc == nullptr) {
        return 0;
    }
    HGDIOBJ previous = nullptr;
    if (auto* font = reinterpret_cast<HFONT>(SendMessageA(list, WM_GETFONT, 0, 0))) {
        previous = SelectObject(dc, font);
    }
    SIZE size{};
    const BOOL measured = GetTextExtentPoint32A(dc, text, static_cast<int>(std::strlen(text)), &size);
    if (previous != nullptr) {
        SelectObject(dc, previous);
    }
    ReleaseDC(list, dc);
    return measured ? size.cx : 0;
}
}  // namespace

int FitColumnWidth(HWND list, const char* header, int width) {
    if (list == nullptr) {
        return width;
    }
    const int sampleWidth = TextWidth(list, kReferenceSample);
    const int scaled =
        sampleWidth > kReferenceSampleWidth ? width * sampleWidth / kReferenceSampleWidth : width;
    const int headerWidth = TextWidth(list, header);
    return headerWidth > 0 ? std::max(scaled, headerWidth + kHeaderMargins) : scaled;
}
