#pragma once
#include "frame/model/theme_element.h"
#include "platform/window/export.h"

// Queues an event for target's OnEvent on the UI thread; callable from any thread. The event belongs to
// the framework from here on: it is deleted after delivery, or without delivery when the target is
// destroyed first. Returns 0 when the target is already gone (the event is deleted then, too).
KZ_THEME_API int PostThemeEvent(IThemeEvent* event, IThemeElement* target);

// Lets an element handle a message that arrived at a control's own window (mouse and keys, say), as if
// it had arrived at the window that shows the element. Non-zero when the framework took it.
KZ_THEME_API int DispatchWindowMessage(IThemeElement* element, HWND window, UINT message, WPARAM wParam,
                                       LPARAM lParam);
