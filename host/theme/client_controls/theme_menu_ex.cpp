#include "host/theme/client_controls/theme_menu_ex.h"

namespace {

// Looked up by name, like the image-list calls: the sanitizer build cannot link it by ordinal.
using SetMenuItemInfoCall = BOOL(WINAPI*)(HMENU, UINT, BOOL, LPCMENUITEMINFOA);

SetMenuItemInfoCall SetItemInfo() {
    static const SetMenuItemInfoCall call = [] {
        HMODULE library = GetModuleHandleA("user32.dll");
        return library == nullptr ? nullptr
                                  : reinterpret_cast<SetMenuItemInfoCall>(
                                        reinterpret_cast<void*>(GetProcAddress(library, "SetMenuItemInfoA")));
    }();
    return call;
}

}  // namespace

CThemeMenuEx::CThemeMenuEx() {
    m_menu.CreatePopupMenu();
}

CThemeMenuEx::SItem* CThemeMenuEx::Find(const CString& name) {
    for (SItem& item : m_items) {
        if (item.name == name) {
            return &item;
        }
    }
    return nullptr;
}

void CThemeMenuEx::AddItem(CString name, CString text, CString command, CString group) {
    const UINT id = kFirstCommand + static_cast<UINT>(m_items.size());
    m_items.push_back({name, command, group, id, false});
    m_menu.AppendMenu(MF_STRING, id, text.GetString());
    // Whoever shows the menu by its handle reads the command text back from the item's data; the
    // items never move, so the text stays where it is.
    MENUITEMINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_DATA;
    info.dwItemData = reinterpret_cast<ULONG_PTR>(m_items.back().command.GetString());
    if (SetMenuItemInfoCall setInfo = SetItemInfo()) {
        setInfo(m_menu.GetSafeHmenu(), id, FALSE, &info);
    }
}

void CThemeMenuEx::Check(SItem& item, bool on) {
    item.checked = on;
    m_menu.CheckMenuItem(item.id, MF_BYCOMMAND | (on ? MF_CHECKED : MF_UNCHECKED));
}

void CThemeMenuEx::SetCheck(CString name, int on) {
    SItem* chosen = Find(name);
    if (chosen == nullptr) {
        return;
    }
    if (on != 0 && !chosen->group.IsEmpty()) {
        for (SItem& item : m_items) {
            if (item.group == chosen->group && &item != chosen) {
                Check(item, false);
            }
        }
    }
    Check(*chosen, on != 0);
}

int CThemeMenuEx::GetCheck(CString name) {
    const SItem* item = Find(name);
    return item != nullptr && item->checked ? 1 : 0;
}

void CThemeMenuEx::AddSeparator() {
    m_menu.AppendMenu(MF_SEPARATOR);
}

CString CThemeMenuEx::GetCommand(UINT menuId) {
    for (const SItem& item : m_items) {
        if (item.id == menuId) {
            return item.command;
        }
    }
    return CString();
}
