#include "platform/data/message_wnd.h"

namespace {
constexpr const char* kWindowClass = "KzDataMessageWnd";
}  // namespace

CFMessageWnd::CFMessageWnd() = default;

CFMessageWnd::~CFMessageWnd() {
    Destroy();
}

int CFMessageWnd::Create(IFMessageWndMsg* callback) {
    if (m_window != nullptr || callback == nullptr) {
        return 0;
    }
    const HINSTANCE instance = GetModuleHandleA(nullptr);
    WNDCLASSA windowClass{};
    if (!GetClassInfoA(instance, kWindowClass, &windowClass)) {
        windowClass.lpfnWndProc = &CFMessageWnd::WindowProc;
        windowClass.hInstance = instance;
        windowClass.lpszClassName = kWindowClass;
        RegisterClassA(&windowClass);
    }
    m_callback = callback;
    m_window = CreateWindowExA(0, kWindowClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance, this);
    if (m_window == nullptr) {
        m_callback = nullptr;
        return 0;
    }
    return 1;
}

void CFMessageWnd::Destroy() {
    if (m_window != nullptr) {
        SetWindowLongPtrA(m_window, GWLP_USERDATA, 0);
        DestroyWindow(m_window);
        m_window = nullptr;
    }
    m_callback = nullptr;
}

int CFMessageWnd::SetTimer(uint32_t timerId, uint32_t intervalMs) {
    return m_window != nullptr && ::SetTimer(m_window, timerId, intervalMs, nullptr) != 0 ? 1 : 0;
}

int CFMessageWnd::KillTimer(uint32_t timerId) {
    return m_window != nullptr && ::KillTimer(m_window, timerId) ? 1 : 0;
}

int CFMessageWnd::PostMessage(uint32_t message, uint32_t wParam, uint32_t lParam) {
    return m_window != nullptr && PostMessageA(m_window, message, wParam, lParam) ? 1 : 0;
}

LRESULT CALLBACK CFMessageWnd::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
        return TRUE;
    }
    auto* self = reinterpret_cast<CFMessageWnd*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (self == nullptr || self->m_callback == nullptr) {
        return DefWindowProcA(window, message, wParam, lParam);
    }
    if (message == WM_TIMER) {
        self->m_callback->OnWndTimer(static_cast<uint32_t>(wParam));
        return 0;
    }
    if (message >= WM_USER) {
        return self->m_callback->OnWndMessage(message, static_cast<uint32_t>(wParam),
                                              static_cast<uint32_t>(lParam));
    }
    return DefWindowProcA(window, message, wParam, lParam);
}
