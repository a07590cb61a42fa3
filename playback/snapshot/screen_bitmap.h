#pragma once
// Still pictures of the screen as uncompressed BMP files. UI thread.
#include <cstdint>

#include "platform/window/cstring.h"
#include "platform/window/gdi_object.h"
#include "platform/window/win32.h"

namespace screen_bitmap {

// The layout of a BMP file of width x height pixels at a colour depth: the depth taken up to the next
// of 1, 4, 8, 24 and 32 bits, a colour table for 8 bits or fewer, rows padded to four bytes.
struct SBitmapLayout {
    int bitsPerPixel = 0;
    uint32_t colourTableBytes = 0;
    uint32_t pixelBytes = 0;
    uint32_t FileBytes() const { return kHeaderBytes + colourTableBytes + pixelBytes; }
    static constexpr uint32_t kFileHeaderBytes = 14;
    static constexpr uint32_t kInfoHeaderBytes = 40;
    static constexpr uint32_t kHeaderBytes = kFileHeaderBytes + kInfoHeaderBytes;
};
SBitmapLayout LayoutFor(int displayBits, int width, int height);

// The screen's picture of the rectangle, clipped to the screen; no bitmap when nothing is left.
CBitmap GrabScreenRect(const RECT& rect);
// Writes the bitmap at the display's colour depth. False, with no file left behind, when the bitmap is
// empty, its pixels cannot be read or the file cannot be written whole.
bool WriteBitmapFile(const CBitmap& bitmap, const CString& path);

}  // namespace screen_bitmap
