/*
 * Copies a part of the screen into a bitmap and writes bitmaps out as BMP files. GrabScreenRect
 * clips the rectangle and blits it into a bitmap of the screen's own format. WriteBitmapFile asks
 * LayoutFor for the sizes, has GetDIBits convert the pixels into one memory block behind their
 * info header, and only then creates the file. The device contexts and the file handle sit in
 * owners that release them on every return path.
 */
#include "playback/snapshot/screen_bitmap.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <type_traits>
#include <vector>

namespace screen_bitmap {

namespace {

constexpr uint16_t kBitmapSignature = 0x4D42;  // "BM"
// Must stay in ascending order: LayoutFor takes the first depth that is large enough, and the last
// entry is its upper limit.
constexpr int kColourDepths[] = {1, 4, 8, 24, 32};
constexpr int kLargestPalettedDepth = 8;
constexpr uint32_t kColourEntryBytes = 4;
// At 32 bits a pixel's fourth byte is read as its opacity; the screen leaves it 0 under most windows.
constexpr int kAlphaDepth = 32;
constexpr size_t kPixelBytesAt32 = 4;
constexpr size_t kAlphaByte = 3;
constexpr char kOpaque = static_cast<char>(0xFF);

// A context from GetDC has to go back through ReleaseDC, one made by CreateDC or
// CreateCompatibleDC through DeleteDC, hence two separate owners.
struct SWindowDcRelease {
    void operator()(HDC dc) const { ReleaseDC(nullptr, dc); }
};
struct SDcDelete {
    void operator()(HDC dc) const { DeleteDC(dc); }
};
struct SHandleClose {
    void operator()(HANDLE file) const { CloseHandle(file); }
};
using ScreenDc = std::unique_ptr<std::remove_pointer_t<HDC>, SWindowDcRelease>;
using OwnedDc = std::unique_ptr<std::remove_pointer_t<HDC>, SDcDelete>;
using OwnedFile = std::unique_ptr<void, SHandleClose>;

int DisplayBits() {
    const ScreenDc screen(GetDC(nullptr));
    return screen != nullptr ? GetDeviceCaps(screen.get(), BITSPIXEL) * GetDeviceCaps(screen.get(), PLANES)
                             : 0;
}

// Writes the value lowest byte first, as BMP requires: 0x4D42 becomes 0x42, 0x4D, the letters B
// and M. Going byte by byte also allows offsets such as 2 and 10, which are not aligned for a
// 32-bit value. The caller must leave sizeof(T) bytes from the offset on.
template <class T>
void Put(std::vector<char>& bytes, size_t offset, T value) {
    for (size_t i = 0; i < sizeof(T); ++i) {
        bytes[offset + i] = static_cast<char>((static_cast<uint64_t>(value) >> (8 * i)) & 0xFF);
    }
}

void MakeOpaque(char* pixels, size_t size) {
    for (size_t at = kAlphaByte; at < size; at += kPixelBytesAt32) {
        pixels[at] = kOpaque;
    }
}

// A short write counts as a failure, even when WriteFile itself reports success.
bool WriteAll(HANDLE file, const char* data, size_t size) {
    DWORD written = 0;
    return WriteFile(file, data, static_cast<DWORD>(size), &written, nullptr) != 0 && written == size;
}

}  // namespace

SBitmapLayout LayoutFor(int displayBits, int width, int height) {
    SBitmapLayout layout;
    // Stays in force for displays deeper than 32 bits, where the loop finds no match. A 16-bit
    // display is taken up to 24.
    layout.bitsPerPixel = kColourDepths[std::size(kColourDepths) - 1];
    for (int depth : kColourDepths) {
        if (displayBits <= depth) {
            layout.bitsPerPixel = depth;
            break;
        }
    }
    if (layout.bitsPerPixel <= kLargestPalettedDepth) {
        // One four-byte entry for each colour: 8 bits need 256 * 4 = 1024 bytes, 1 bit needs 8.
        layout.colourTableBytes = (1U << layout.bitsPerPixel) * kColourEntryBytes;
    }
    // Rounds the row up to whole 32-bit units. Five pixels at 24 bits are 120 bits: (120 + 31) /
    // 32 = 4 units, so 16 bytes for 15 bytes of colour.
    const uint32_t rowBytes = (static_cast<uint32_t>(width) * layout.bitsPerPixel + 31) / 32 * 4;
    layout.pixelBytes = rowBytes * static_cast<uint32_t>(height);
    return layout;
}

CBitmap GrabScreenRect(const RECT& rect) {
    CBitmap bitmap;
    const OwnedDc screen(CreateDCA("DISPLAY", nullptr, nullptr, nullptr));
    if (screen == nullptr) {
        return bitmap;
    }
    RECT clipped = rect;
    clipped.left = std::max<LONG>(clipped.left, 0);
    clipped.top = std::max<LONG>(clipped.top, 0);
    clipped.right = std::min<LONG>(clipped.right, GetDeviceCaps(screen.get(), HORZRES));
    clipped.bottom = std::min<LONG>(clipped.bottom, GetDeviceCaps(screen.get(), VERTRES));
    const int width = clipped.right - clipped.left;
    const int height = clipped.bottom - clipped.top;
    // A rectangle wholly outside the screen ends up here with a negative or zero size: left -500
    // and right -100 become 0 and -100.
    if (width <= 0 || height <= 0) {
        return bitmap;
    }
    const OwnedDc memory(CreateCompatibleDC(screen.get()));
    // The bitmap is made compatible with the screen, not with the new memory context, which starts
    // out with a monochrome bitmap and would give a monochrome copy.
    if (memory == nullptr || !bitmap.Attach(CreateCompatibleBitmap(screen.get(), width, height))) {
        return CBitmap();
    }
    const HGDIOBJ previous = SelectObject(memory.get(), bitmap.GetSafeHandle());
    const BOOL copied =
        BitBlt(memory.get(), 0, 0, width, height, screen.get(), clipped.left, clipped.top, SRCCOPY);
    // The bitmap must be out of the context before the context is deleted, and GetDIBits requires
    // that it is not selected anywhere.
    SelectObject(memory.get(), previous);
    return copied ? std::move(bitmap) : CBitmap();
}

bool WriteBitmapFile(const CBitmap& bitmap, const CString& path) {
    BITMAP info{};
    if (bitmap.GetSafeHandle() == nullptr || bitmap.GetBitmap(&info) == 0 || info.bmWidth <= 0 ||
        info.bmHeight <= 0) {
        return false;
    }
    const SBitmapLayout layout = LayoutFor(DisplayBits(), info.bmWidth, info.bmHeight);
    // The info header, the colour table and the pixels, as GetDIBits fills them.
    std::vector<char> block(SBitmapLayout::kInfoHeaderBytes + layout.colourTableBytes + layout.pixelBytes, 0);
    // The zero-filled block leaves biSizeImage at 0, which BI_RGB permits. The positive height
    // asks for rows from bottom to top, the usual BMP order.
    auto* header = reinterpret_cast<BITMAPINFOHEADER*>(block.data());
    header->biSize = SBitmapLayout::kInfoHeaderBytes;
    header->biWidth = info.bmWidth;
    header->biHeight = info.bmHeight;
    header->biPlanes = 1;
    header->biBitCount = static_cast<WORD>(layout.bitsPerPixel);
    header->biCompression = BI_RGB;
    {
        const ScreenDc screen(GetDC(nullptr));
        if (screen == nullptr) {
            return false;
        }
        const HPALETTE previous =
            SelectPalette(screen.get(), static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE)), FALSE);
        RealizePalette(screen.get());
        const int rows = GetDIBits(screen.get(), static_cast<HBITMAP>(bitmap.GetSafeHandle()), 0,
                                   static_cast<UINT>(info.bmHeight),
                                   block.data() + SBitmapLayout::kInfoHeaderBytes + layout.colourTableBytes,
                                   reinterpret_cast<BITMAPINFO*>(block.data()), DIB_RGB_COLORS);
        if (previous != nullptr) {
            SelectPalette(screen.get(), previous, FALSE);
            RealizePalette(screen.get());
        }
        // GetDIBits returns the number of rows it copied, so anything below the full height means
        // an incomplete picture.
        if (rows != info.bmHeight) {
            return false;
        }
    }
    if (layout.bitsPerPixel == kAlphaDepth) {
        MakeOpaque(block.data() + SBitmapLayout::kInfoHeaderBytes + layout.colourTableBytes,
                   layout.pixelBytes);
    }
    std::vector<char> fileHeader(SBitmapLayout::kFileHeaderBytes, 0);
    Put<uint16_t>(fileHeader, 0, kBitmapSignature);
    // At 32 bits, 100 x 50 pixels give 54 + 0 + 20000 = 20054 bytes, with the pixels starting at
    // 54. The reserved bytes 6 to 9 stay zero.
    Put<uint32_t>(fileHeader, 2, layout.FileBytes());
    Put<uint32_t>(fileHeader, 10, SBitmapLayout::kHeaderBytes + layout.colourTableBytes);
    const HANDLE file = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    // Checked before the handle gets an owner, because unique_ptr treats only null as empty and
    // would close this value.
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    bool written = false;
    {
        // The inner scope closes the file before DeleteFileA below; it was opened without sharing,
        // so deleting it while open would fail.
        const OwnedFile closer(file);
        written = WriteAll(file, fileHeader.data(), fileHeader.size()) &&
                  WriteAll(file, block.data(), block.size());
    }
    // A picture that could not be written whole would only mislead whoever opens it.
    if (!written) {
        DeleteFileA(path);
    }
    return written;
}

}  // namespace screen_bitmap
