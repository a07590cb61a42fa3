#pragma once
// The UI thread's message loop. Both give each message to PreTranslateMessage of the window objects from
// its target up through the parents before dispatching it.

#include "platform/window/export.h"
#include "platform/window/win32.h"

// Runs until WM_QUIT; returns its exit code.
KZ_WINDOW_API int RunMessageLoop();

// Handles the messages already queued and returns. False when WM_QUIT was met; it is posted again so that
// an enclosing loop ends too.
KZ_WINDOW_API bool PumpMessages();
