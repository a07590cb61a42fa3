#pragma once
#include "platform/window/export.h"
#include "platform/window/win32.h"

// The window that a modal dialog or message box opened without an owner belongs to, and so disables:
// the active window, or, when none is (under Wine a dialog can come while no window is active), the
// frontmost shown and enabled top-level window of the calling thread. Null when the thread shows none.
KZ_WINDOW_API HWND DialogOwnerWindow();
