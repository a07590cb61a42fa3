#pragma once
#include "host/theme/dark_theme.h"
#include "platform/window/cstring.h"
#include "platform/window/win32.h"

// How the client's own windows look: the colours of the theme, one font, and the drawing that the
// Windows controls of the client need to match it.
namespace client_look {

inline constexpr COLORREF kWindow = dark_theme::kWindow;
inline constexpr COLORREF kSurface = dark_theme::kSurface;
inline constexpr COLORREF kHover = dark_theme::kSurfaceHover;
inline constexpr COLORREF kBorder = dark_theme::kBorder;
inline constexpr COLORREF kText = dark_theme::kText;
inline constexpr COLORREF kTextDim = dark_theme::kTextDisabled;
inline constexpr COLORREF kAccent = dark_theme::kAccent;
inline constexpr COLORREF kAccentPressed = dark_theme::kAccentPressed;
inline constexpr COLORREF kVideoBackground = RGB(0x10, 0x11, 0x13);
inline constexpr COLORREF kMarker = RGB(0xF0, 0x4C, 0x3C);
inline constexpr COLORREF kTrack = RGB(0x3C, 0xC8, 0x78);

// Pixels.
inline constexpr int kLineHeight = 22;
inline constexpr int kGap = 6;
inline constexpr int kButtonHeight = 26;

// The client's font, made once and kept for the process.
HFONT Font();
HBRUSH SurfaceBrush();
HBRUSH WindowBrush();

void FillRect(HDC dc, const RECT& rect, COLORREF colour);
void FrameRect(HDC dc, const RECT& rect, COLORREF colour);
void DrawText(HDC dc, const CString& text, RECT rect, UINT format, COLORREF colour);
// An owner-drawn push button: accent when pressed or marked as the chosen one (MarkChosen), dim text
// when disabled.
void DrawButton(const DRAWITEMSTRUCT& item);
void MarkChosen(HWND button, bool chosen);
// Makes a Windows tree view dark.
void StyleTree(HWND tree);
// The answer to a tree view's custom draw: the selected node in the accent colour, focused or not.
LRESULT TreeItemColours(NMTVCUSTOMDRAW& draw);
// Gives a control the client's font.
void UseFont(HWND control);
// Moves a child window and, when its place changed, has it and its children drawn anew: Wine copies a
// moved window's old pixels from the screen, where a sibling's move may already have drawn over them.
void PlaceWindow(HWND window, const RECT& where);

}  // namespace client_look
