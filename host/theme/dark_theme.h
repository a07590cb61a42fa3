#pragma once
#include "platform/window/win32.h"

// The one theme of the host: dark surfaces, light text, a blue accent. Colours are 0x00BBGGRR.
namespace dark_theme {
inline constexpr COLORREF kWindow = RGB(0x1E, 0x1F, 0x22);
inline constexpr COLORREF kSurface = RGB(0x2B, 0x2D, 0x31);
inline constexpr COLORREF kSurfaceHover = RGB(0x3A, 0x3D, 0x42);
inline constexpr COLORREF kBorder = RGB(0x45, 0x48, 0x4E);
inline constexpr COLORREF kText = RGB(0xE6, 0xE6, 0xE6);
inline constexpr COLORREF kTextDisabled = RGB(0x70, 0x72, 0x76);
inline constexpr COLORREF kAccent = RGB(0x2F, 0x81, 0xE0);
inline constexpr COLORREF kAccentPressed = RGB(0x1F, 0x5F, 0xB0);
inline constexpr int kFontHeight = 14;
inline constexpr char kFontFace[] = "WenQuanYi Micro Hei";
}  // namespace dark_theme
