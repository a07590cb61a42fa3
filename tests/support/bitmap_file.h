#pragma once
// 24-bit bitmap files for tests: pictures that the module reads, and pictures of windows to look at.

#include <cstddef>
#include <string>
#include <vector>

#include "platform/window/win32.h"

namespace test_support {

constexpr WORD kBitmapFileType = 0x4D42;  // "BM"
constexpr WORD kBitmapBitsPerPixel = 24;

// The bytes of one row of 24-bit pixels, padded to a whole number of four-byte words.
inline int BitmapRowBytes(int width) {
    return (width * 3 + 3) & ~3;
}

// The rows of a picture as a bitmap file holds them: bottom row first, blue, green, red.
// `colourAt(x, y)` is the picture's colour, y counted from the top.
template <typename ColourAt>
std::vector<unsigned char> BitmapRows(int width, int height, ColourAt colourAt) {
    const int rowBytes = BitmapRowBytes(width);
    std::vector<unsigned char> rows(static_cast<std::size_t>(rowBytes) * height, 0);
    for (int y = 0; y < height; ++y) {
        unsigned char* row = &rows[static_cast<std::size_t>(height - 1 - y) * rowBytes];
        for (int x = 0; x < width; ++x) {
            const COLORREF colour = colourAt(x, y);
            row[x * 3] = GetBValue(colour);
            row[x * 3 + 1] = GetGValue(colour);
            row[x * 3 + 2] = GetRValue(colour);
        }
    }
    return rows;
}

// A whole bitmap file around rows laid out as BitmapRows lays them out.
inline std::string BitmapFileBytes(int width, int height, const std::vector<unsigned char>& rows) {
    BITMAPFILEHEADER file{};
    BITMAPINFOHEADER info{};
    file.bfType = kBitmapFileType;
    file.bfOffBits = sizeof(file) + sizeof(info);
    file.bfSize = file.bfOffBits + static_cast<DWORD>(rows.size());
    info.biSize = sizeof(info);
    info.biWidth = width;
    info.biHeight = height;
    info.biPlanes = 1;
    info.biBitCount = kBitmapBitsPerPixel;
    info.biCompression = BI_RGB;
    info.biSizeImage = static_cast<DWORD>(rows.size());
    std::string bytes(reinterpret_cast<const char*>(&file), sizeof(file));
    bytes.append(reinterpret_cast<const char*>(&info), sizeof(info));
    bytes.append(rows.begin(), rows.end());
    return bytes;
}

// What the screen shows of a window, as a whole bitmap file.
inline std::string WindowPictureBytes(HWND window) {
    RECT frame{};
    GetWindowRect(window, &frame);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, frame.left, frame.top, SRCCOPY);
    SelectObject(memory, previous);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = kBitmapBitsPerPixel;
    info.bmiHeader.biCompression = BI_RGB;
    std::vector<unsigned char> rows(static_cast<std::size_t>(BitmapRowBytes(width)) * height);
    GetDIBits(memory, bitmap, 0, height, rows.data(), &info, DIB_RGB_COLORS);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return BitmapFileBytes(width, height, rows);
}

}  // namespace test_support
