#include "host/window/dialog_owner.h"

HWND DialogOwnerWindow() {
    if (HWND active = GetActiveWindow()) {
        return active;
    }
    const DWORD thread = GetCurrentThreadId();
    // Top-level windows in their order on the screen, the front one first. Tool windows (pop-ups, tips)
    // close as soon as a dialog takes the activation, so they own nothing.
    for (HWND window = GetTopWindow(nullptr); window != nullptr; window = GetWindow(window, GW_HWNDNEXT)) {
        if (GetWindowThreadProcessId(window, nullptr) == thread && IsWindowVisible(window) &&
            IsWindowEnabled(window) && (GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOOLWINDOW) == 0) {
            return window;
        }
    }
    return nullptr;
}
