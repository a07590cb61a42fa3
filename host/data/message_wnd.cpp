#include "platform/data/message_wnd.h"

int CFMessageWnd::Create(IFMessageWndMsg* callback) {
    if (GetSafeHwnd() != nullptr || callback == nullptr) {
        return 0;
    }
    m_callback = callback;
    if (!CreateEx(0, nullptr, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr)) {
        m_callback = nullptr;
        return 0;
    }
    return 1;
}

LRESULT CFMessageWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (m_callback != nullptr && message == WM_TIMER) {
        m_callback->OnWndTimer(static_cast<uint32_t>(wParam));
        return 0;
    }
    if (m_callback != nullptr && message >= WM_USER) {
        return m_callback->OnWndMessage(message, static_cast<uint32_t>(wParam),
                                        static_cast<uint32_t>(lParam));
    }
    return CWnd::WindowProc(message, wParam, lParam);
}
