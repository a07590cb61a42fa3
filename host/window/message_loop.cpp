#include "platform/window/message_loop.h"

#include "platform/window/wnd.h"

namespace {

bool PreTranslate(MSG& message) {
    for (HWND hwnd = message.hwnd; hwnd != nullptr; hwnd = ::GetParent(hwnd)) {
        CWnd* object = CWnd::FromHandlePermanent(hwnd);
        try {
            if (object != nullptr && object->PreTranslateMessage(&message)) {
                return true;
            }
        } catch (...) {
            OutputDebugStringA("PreTranslateMessage: exception stopped at the message loop\n");
            return false;
        }
    }
    return false;
}

void Dispatch(MSG& message) {
    if (!PreTranslate(message)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

}  // namespace

int RunMessageLoop() {
    MSG message{};
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        Dispatch(message);
    }
    return static_cast<int>(message.wParam);
}

bool PumpMessages() {
    MSG message{};
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wParam));
            return false;
        }
        Dispatch(message);
    }
    return true;
}
