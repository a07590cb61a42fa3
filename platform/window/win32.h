#pragma once
// The one way into the Windows headers. Everything else includes this file instead of <windows.h>.

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif

#include <windows.h>
#include <commctrl.h>
#include <oleauto.h>

// These macros would rename operations of our own classes.
#undef GetCurrentTime
#undef GetClassName
#undef FindResource
#undef LoadImage
#undef GetObject
#undef DrawText
#undef CreateWindow
#undef PostMessage
#undef SendMessage
#undef GetMessage
#undef SetWindowText
#undef GetWindowText
#undef CreateDialog
#undef MessageBox
#undef LoadString
#undef GetUserName
#undef GetFirstChild
#undef GetNextSibling
#undef CopyFile
#undef DeleteFile
#undef CreateFont
#undef LoadBitmap
#undef LoadCursor
#undef LoadIcon
#undef TextOut
#undef ExtTextOut
#undef GetTextExtent
#undef StartDoc
#undef GetTempPath
#undef CreateDC
#undef EnumFonts
#undef UpdateResource
#undef FindWindow
#undef DefWindowProc
#undef CreateFontIndirect
#undef GetTextMetrics
#undef GetWindowTextLength
#undef AppendMenu
#undef InsertMenu
#undef ModifyMenu
#undef GetMenuString
