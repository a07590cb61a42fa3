#include "platform/window/menu.h"

#include <utility>

#include "platform/window/wnd.h"

CMenu::CMenu(CMenu&& other) noexcept : m_hMenu(std::exchange(other.m_hMenu, nullptr)) {}

CMenu& CMenu::operator=(CMenu&& other) noexcept {
    if (this != &other) {
        DestroyMenu();
        m_hMenu = std::exchange(other.m_hMenu, nullptr);
    }
    return *this;
}

CMenu::~CMenu() {
    DestroyMenu();
}

BOOL CMenu::CreatePopupMenu() {
    return Attach(::CreatePopupMenu());
}

BOOL CMenu::CreateMenu() {
    return Attach(::CreateMenu());
}

BOOL CMenu::Attach(HMENU menu) {
    if (menu == nullptr) {
        return FALSE;
    }
    DestroyMenu();
    m_hMenu = menu;
    return TRUE;
}

HMENU CMenu::Detach() {
    return std::exchange(m_hMenu, nullptr);
}

BOOL CMenu::DestroyMenu() {
    HMENU menu = Detach();
    return menu != nullptr && ::DestroyMenu(menu);
}

BOOL CMenu::AppendMenu(UINT flags, UINT_PTR id_or_popup, LPCSTR text) {
    return ::AppendMenuA(m_hMenu, flags, id_or_popup, text);
}

UINT CMenu::CheckMenuItem(UINT id_or_position, UINT check) {
    return static_cast<UINT>(::CheckMenuItem(m_hMenu, id_or_position, check));
}

UINT CMenu::EnableMenuItem(UINT id_or_position, UINT enable) {
    return static_cast<UINT>(::EnableMenuItem(m_hMenu, id_or_position, enable));
}

UINT CMenu::GetMenuItemCount() const {
    return static_cast<UINT>(::GetMenuItemCount(m_hMenu));
}

BOOL CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, LPCRECT /*ignored*/) {
    return ::TrackPopupMenu(m_hMenu, flags, x, y, 0, owner != nullptr ? owner->GetSafeHwnd() : nullptr,
                            nullptr);
}
