#include "host/client/theme_menu_ex.h"

namespace {
constexpr UINT kFirstItemId = 1000;
}  // namespace

CThemeMenuEx::CThemeMenuEx() : m_menu(CreatePopupMenu()) {}

CThemeMenuEx::~CThemeMenuEx() {
    if (m_menu != nullptr) {
        DestroyMenu(m_menu);
    }
}

CThemeMenuEx::SItem* CThemeMenuEx::Find(const CString& name) {
    for (SItem& item : m_items) {
        if (item.name == name) {
            return &item;
        }
    }
    return nullptr;
}

void CThemeMenuEx::AddItem(CString name, CString text, CString command, int group) {
    if (m_menu == nullptr) {
        return;
    }
    SItem& item = m_items.emplace_back();
    item.name = name;
    item.command = command;
    item.group = group;
    item.id = kFirstItemId + static_cast<UINT>(m_items.size());
    AppendMenuA(m_menu, MF_STRING, item.id, text.IsEmpty() ? name.GetString() : text.GetString());
    MENUITEMINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_DATA;
    info.dwItemData = reinterpret_cast<ULONG_PTR>(item.command.GetString());
    SetMenuItemInfoA(m_menu, item.id, FALSE, &info);
}

void CThemeMenuEx::SetCheck(CString name, int on) {
    SItem* item = Find(name);
    if (item == nullptr) {
        return;
    }
    if (on != 0 && item->group != 0) {
        for (SItem& other : m_items) {
            if (other.group == item->group && &other != item) {
                other.checked = 0;
                CheckMenuItem(m_menu, other.id, MF_BYCOMMAND | MF_UNCHECKED);
            }
        }
    }
    item->checked = on != 0 ? 1 : 0;
    CheckMenuItem(m_menu, item->id, MF_BYCOMMAND | (on != 0 ? MF_CHECKED : MF_UNCHECKED));
}

int CThemeMenuEx::GetCheck(CString name) {
    const SItem* item = Find(name);
    return item != nullptr ? item->checked : 0;
}

void CThemeMenuEx::AddSeparator() {
    if (m_menu != nullptr) {
        AppendMenuA(m_menu, MF_SEPARATOR, 0, nullptr);
    }
}
