#include "platform/window/wnd.h"

#include <cstdio>
#include <exception>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>

#include "host/window/dialog_owner.h"

namespace {

// Window properties: the hooked object, and the procedure it replaced. The second outlives the first,
// so a window whose object has gone still reaches its own procedure.
constexpr const char* kObjectProperty = "KzWindowObject";
constexpr const char* kPreviousProcedureProperty = "KzWindowPrevious";

// Wrappers that FromHandle makes for windows without an object are pruned once there are this many.
constexpr size_t kBorrowedWrapperPruneSize = 64;

// The system's arrow cursor.
constexpr WORD kArrowCursor = 32512;

HINSTANCE ThisModule() {
    HMODULE module = nullptr;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCSTR>(&AfxRegisterWndClass), &module);
    return module;
}

void ReportEscapedException(const char* where, const char* what) {
    char text[512];
    std::snprintf(text, sizeof(text), "%s: exception stopped at the window procedure: %s\n", where, what);
    OutputDebugStringA(text);
}

// The object whose window is being created on this thread, hooked to the window by the creation hook
// before the window's first message.
thread_local CWnd* t_windowBeingCreated = nullptr;
thread_local HHOOK t_creationHook = nullptr;

std::unordered_map<HWND, std::unique_ptr<CWnd>>& BorrowedWrappers() {
    thread_local std::unordered_map<HWND, std::unique_ptr<CWnd>> wrappers;
    return wrappers;
}

}  // namespace

// The window procedure of every hooked window, and the creation hook; a friend of CWnd.
struct WindowHooks {
    static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
        auto* object = static_cast<CWnd*>(GetPropA(hwnd, kObjectProperty));
        if (object == nullptr) {
            auto previous = reinterpret_cast<WNDPROC>(GetPropA(hwnd, kPreviousProcedureProperty));
            return previous != nullptr ? CallWindowProcA(previous, hwnd, message, wparam, lparam)
                                       : DefWindowProcA(hwnd, message, wparam, lparam);
        }
        LRESULT result = 0;
        try {
            result = object->WindowProc(message, wparam, lparam);
        } catch (const std::exception& error) {
            ReportEscapedException("WindowProc", error.what());
        } catch (...) {
            ReportEscapedException("WindowProc", "unknown");
        }
        if (message == WM_NCDESTROY && GetPropA(hwnd, kObjectProperty) == object) {
            object->Unhook();
            object->m_hWnd = nullptr;
            object->m_ownsWindow = false;
            try {
                object->PostNcDestroy();
            } catch (...) {
                ReportEscapedException("PostNcDestroy", "unknown");
            }
        }
        return result;
    }

    static LRESULT CALLBACK Creation(int code, WPARAM wparam, LPARAM lparam) {
        if (code == HCBT_CREATEWND && t_windowBeingCreated != nullptr) {
            CWnd* object = std::exchange(t_windowBeingCreated, nullptr);
            object->Hook(reinterpret_cast<HWND>(wparam));
        }
        return CallNextHookEx(t_creationHook, code, wparam, lparam);
    }
};

bool CWnd::Hook(HWND hwnd) {
    if (hwnd == nullptr || GetPropA(hwnd, kObjectProperty) != nullptr) {
        return false;
    }
    m_hWnd = hwnd;
    SetPropA(hwnd, kObjectProperty, this);
    auto own = reinterpret_cast<LONG_PTR>(&WindowHooks::Procedure);
    auto current = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(hwnd, GWLP_WNDPROC));
    if (current != &WindowHooks::Procedure) {
        // A window hooked before keeps its first procedure, stored in its property.
        m_previousProcedure = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(hwnd, GWLP_WNDPROC, own));
        SetPropA(hwnd, kPreviousProcedureProperty, reinterpret_cast<HANDLE>(m_previousProcedure));
    } else {
        m_previousProcedure = reinterpret_cast<WNDPROC>(GetPropA(hwnd, kPreviousProcedureProperty));
    }
    m_hooked = true;
    return true;
}

void CWnd::Unhook() {
    if (!m_hooked) {
        return;
    }
    m_hooked = false;
    RemovePropA(m_hWnd, kObjectProperty);
    // Restore the procedure only when nobody hooked the window after us; otherwise ours stays in the
    // chain and forwards to the previous one.
    if (reinterpret_cast<WNDPROC>(GetWindowLongPtrA(m_hWnd, GWLP_WNDPROC)) == &WindowHooks::Procedure) {
        SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_previousProcedure));
        RemovePropA(m_hWnd, kPreviousProcedureProperty);
    }
}

CWnd::~CWnd() {
    if (m_hWnd == nullptr) {
        return;
    }
    if (m_ownsWindow) {
        // WM_NCDESTROY unhooks; if the window belongs to another thread the call fails and we unhook here.
        ::DestroyWindow(m_hWnd);
    }
    if (m_hWnd != nullptr) {
        Unhook();
        m_hWnd = nullptr;
    }
}

CWnd* CWnd::FromHandlePermanent(HWND hwnd) {
    return hwnd != nullptr ? static_cast<CWnd*>(GetPropA(hwnd, kObjectProperty)) : nullptr;
}

CWnd* CWnd::FromHandle(HWND hwnd) {
    if (hwnd == nullptr) {
        return nullptr;
    }
    if (CWnd* hooked = FromHandlePermanent(hwnd)) {
        return hooked;
    }
    auto& wrappers = BorrowedWrappers();
    if (wrappers.size() >= kBorrowedWrapperPruneSize) {
        std::erase_if(wrappers, [](const auto& entry) { return !::IsWindow(entry.first); });
    }
    auto& wrapper = wrappers[hwnd];
    if (!wrapper) {
        wrapper = std::make_unique<CWnd>();
        wrapper->Attach(hwnd);
    }
    return wrapper.get();
}

BOOL CWnd::Attach(HWND hwnd) {
    if (hwnd == nullptr || m_hWnd != nullptr) {
        return FALSE;
    }
    m_hWnd = hwnd;
    return TRUE;
}

HWND CWnd::Detach() {
    Unhook();
    m_ownsWindow = false;
    return std::exchange(m_hWnd, nullptr);
}

BOOL CWnd::SubclassWindow(HWND hwnd) {
    if (m_hWnd != nullptr || !::IsWindow(hwnd)) {
        return FALSE;
    }
    if (!Hook(hwnd)) {
        m_hWnd = nullptr;
        return FALSE;
    }
    return TRUE;
}

HWND CWnd::UnsubclassWindow() {
    return m_hooked && !m_ownsWindow ? Detach() : nullptr;
}

BOOL CWnd::Create(LPCSTR class_name, LPCSTR window_name, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                  void* /*context*/) {
    return CreateEx(0, class_name, window_name, style, rect, parent, id);
}

BOOL CWnd::CreateEx(DWORD ex_style, LPCSTR class_name, LPCSTR window_name, DWORD style, const RECT& rect,
                    CWnd* parent, UINT id, LPVOID param) {
    return CreateEx(ex_style, class_name, window_name, style, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, parent != nullptr ? parent->GetSafeHwnd() : nullptr,
                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), param);
}

BOOL CWnd::CreateEx(DWORD ex_style, LPCSTR class_name, LPCSTR window_name, DWORD style, int x, int y,
                    int width, int height, HWND parent, HMENU id_or_menu, LPVOID param) {
    if (m_hWnd != nullptr) {
        return FALSE;
    }
    if (class_name == nullptr || *class_name == '\0') {
        class_name = AfxRegisterWndClass(CS_DBLCLKS, LoadCursorA(nullptr, MAKEINTRESOURCEA(kArrowCursor)));
    }
    // Windows made while this one is created (children made in its WM_CREATE) set up their own hook.
    CWnd* outer_object = std::exchange(t_windowBeingCreated, this);
    HHOOK outer_hook = std::exchange(
        t_creationHook, SetWindowsHookExA(WH_CBT, &WindowHooks::Creation, nullptr, GetCurrentThreadId()));
    HWND hwnd = CreateWindowExA(ex_style, class_name, window_name, style, x, y, width, height, parent,
                                id_or_menu, ThisModule(), param);
    if (t_creationHook != nullptr) {
        UnhookWindowsHookEx(t_creationHook);
    }
    t_creationHook = outer_hook;
    t_windowBeingCreated = outer_object;
    if (hwnd == nullptr) {
        return FALSE;
    }
    if (m_hWnd == nullptr && !Hook(hwnd)) {
        ::DestroyWindow(hwnd);
        return FALSE;
    }
    m_ownsWindow = true;
    return TRUE;
}

BOOL CWnd::DestroyWindow() {
    if (m_hWnd == nullptr) {
        return FALSE;
    }
    HWND hwnd = m_hWnd;
    const BOOL destroyed = ::DestroyWindow(hwnd);
    if (destroyed && m_hWnd == hwnd) {
        // An attached window: it had no hook to clear the handle.
        m_hWnd = nullptr;
        m_ownsWindow = false;
    }
    return destroyed;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wparam, LPARAM lparam) {
    return DefWindowProc(message, wparam, lparam);
}

BOOL CWnd::PreTranslateMessage(MSG* /*message*/) {
    return FALSE;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wparam, LPARAM lparam) {
    if (m_previousProcedure != nullptr) {
        return CallWindowProcA(m_previousProcedure, m_hWnd, message, wparam, lparam);
    }
    return DefWindowProcA(m_hWnd, message, wparam, lparam);
}

BOOL CWnd::ShowWindow(int command) {
    return ::ShowWindow(m_hWnd, command);
}

BOOL CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint) {
    return ::MoveWindow(m_hWnd, x, y, width, height, repaint);
}

BOOL CWnd::MoveWindow(LPCRECT rect, BOOL repaint) {
    return MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
}

BOOL CWnd::SetWindowPos(const CWnd* insert_after, int x, int y, int width, int height, UINT flags) {
    return ::SetWindowPos(m_hWnd, insert_after != nullptr ? insert_after->GetSafeHwnd() : nullptr, x, y,
                          width, height, flags);
}

void CWnd::GetClientRect(LPRECT rect) const {
    ::GetClientRect(m_hWnd, rect);
}

void CWnd::GetWindowRect(LPRECT rect) const {
    ::GetWindowRect(m_hWnd, rect);
}

void CWnd::ScreenToClient(LPPOINT point) const {
    ::ScreenToClient(m_hWnd, point);
}

void CWnd::ScreenToClient(LPRECT rect) const {
    ::ScreenToClient(m_hWnd, reinterpret_cast<LPPOINT>(&rect->left));
    ::ScreenToClient(m_hWnd, reinterpret_cast<LPPOINT>(&rect->right));
}

void CWnd::ClientToScreen(LPPOINT point) const {
    ::ClientToScreen(m_hWnd, point);
}

void CWnd::ClientToScreen(LPRECT rect) const {
    ::ClientToScreen(m_hWnd, reinterpret_cast<LPPOINT>(&rect->left));
    ::ClientToScreen(m_hWnd, reinterpret_cast<LPPOINT>(&rect->right));
}

void CWnd::Invalidate(BOOL erase) {
    ::InvalidateRect(m_hWnd, nullptr, erase);
}

void CWnd::InvalidateRect(LPCRECT rect, BOOL erase) {
    ::InvalidateRect(m_hWnd, rect, erase);
}

void CWnd::UpdateWindow() {
    ::UpdateWindow(m_hWnd);
}

BOOL CWnd::RedrawWindow(LPCRECT rect, const CRgn* region, UINT flags) {
    return ::RedrawWindow(m_hWnd, rect, region != nullptr ? static_cast<HRGN>(*region) : nullptr, flags);
}

void CWnd::SetRedraw(BOOL redraw) {
    SendMessage(WM_SETREDRAW, redraw);
}

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapse_ms, TIMERPROC procedure) {
    return ::SetTimer(m_hWnd, id, elapse_ms, procedure);
}

BOOL CWnd::KillTimer(UINT_PTR id) {
    return ::KillTimer(m_hWnd, id);
}

CWnd* CWnd::SetCapture() {
    return FromHandle(::SetCapture(m_hWnd));
}

BOOL CWnd::ReleaseCapture() {
    return m_hWnd != nullptr && ::GetCapture() == m_hWnd && ::ReleaseCapture();
}

CWnd* CWnd::GetCapture() {
    return FromHandle(::GetCapture());
}

CWnd* CWnd::SetFocus() {
    return FromHandle(::SetFocus(m_hWnd));
}

CWnd* CWnd::GetFocus() {
    return FromHandle(::GetFocus());
}

CWnd* CWnd::GetParent() const {
    return FromHandle(::GetParent(m_hWnd));
}

CWnd* CWnd::SetParent(CWnd* parent) {
    return FromHandle(::SetParent(m_hWnd, parent != nullptr ? parent->GetSafeHwnd() : nullptr));
}

CWnd* CWnd::GetDlgItem(int id) const {
    return FromHandle(::GetDlgItem(m_hWnd, id));
}

int CWnd::GetDlgCtrlID() const {
    return ::GetDlgCtrlID(m_hWnd);
}

DWORD CWnd::GetStyle() const {
    return static_cast<DWORD>(GetWindowLongPtrA(m_hWnd, GWL_STYLE));
}

namespace {

BOOL ModifyLong(HWND hwnd, int index, DWORD remove, DWORD add, UINT flags) {
    const auto style = static_cast<DWORD>(GetWindowLongPtrA(hwnd, index));
    const DWORD changed = (style & ~remove) | add;
    if (changed == style) {
        return FALSE;
    }
    SetWindowLongPtrA(hwnd, index, static_cast<LONG_PTR>(changed));
    if (flags != 0) {
        ::SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                       SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | flags);
    }
    return TRUE;
}

}  // namespace

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT flags) {
    return ModifyLong(m_hWnd, GWL_STYLE, remove, add, flags);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wparam, LPARAM lparam) {
    return ::PostMessageA(m_hWnd, message, wparam, lparam);
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wparam, LPARAM lparam) const {
    return ::SendMessageA(m_hWnd, message, wparam, lparam);
}

void CWnd::SetWindowText(LPCSTR text) {
    ::SetWindowTextA(m_hWnd, text);
}

void CWnd::GetWindowText(CString& text) const {
    const int length = GetWindowTextLength();
    ::GetWindowTextA(m_hWnd, text.GetBuffer(length), length + 1);
    text.ReleaseBuffer();
}

int CWnd::GetWindowText(char* buffer, int size) const {
    return ::GetWindowTextA(m_hWnd, buffer, size);
}

int CWnd::GetWindowTextLength() const {
    return ::GetWindowTextLengthA(m_hWnd);
}

BOOL CWnd::EnableWindow(BOOL enable) {
    return ::EnableWindow(m_hWnd, enable);
}

BOOL CWnd::IsWindowEnabled() const {
    return ::IsWindowEnabled(m_hWnd);
}

BOOL CWnd::IsWindowVisible() const {
    return ::IsWindowVisible(m_hWnd);
}

CDC* CWnd::GetDC() {
    HDC dc = ::GetDC(m_hWnd);
    if (dc == nullptr) {
        return nullptr;
    }
    auto wrapper = std::make_unique<CDC>();
    wrapper->Attach(dc);
    return wrapper.release();
}

int CWnd::ReleaseDC(CDC* dc) {
    if (dc == nullptr) {
        return 0;
    }
    std::unique_ptr<CDC> owned(dc);
    return ::ReleaseDC(m_hWnd, owned->Detach());
}

void CWnd::SetFont(const CFont* font, BOOL redraw) {
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font != nullptr ? font->GetSafeHandle() : nullptr),
                redraw);
}

LPCSTR AfxRegisterWndClass(UINT class_style, HCURSOR cursor, HBRUSH background, HICON icon) {
    static std::mutex registered_lock;
    static std::set<std::string> registered;
    char name[128];
    std::snprintf(name, sizeof(name), "KzWnd:%x:%p:%p:%p", class_style, static_cast<void*>(cursor),
                  static_cast<void*>(background), static_cast<void*>(icon));
    const std::lock_guard lock(registered_lock);
    auto found = registered.find(name);
    if (found != registered.end()) {
        return found->c_str();
    }
    WNDCLASSA window_class{};
    window_class.style = class_style;
    window_class.lpfnWndProc = DefWindowProcA;
    window_class.hInstance = ThisModule();
    window_class.hCursor = cursor;
    window_class.hbrBackground = background;
    window_class.hIcon = icon;
    window_class.lpszClassName = name;
    WNDCLASSA existing{};
    if (!GetClassInfoA(window_class.hInstance, name, &existing) && RegisterClassA(&window_class) == 0) {
        return nullptr;
    }
    return registered.insert(name).first->c_str();
}

int AfxMessageBox(LPCSTR text, UINT type, UINT /*help_id*/) {
    return MessageBoxA(DialogOwnerWindow(), text, "", type);
}
