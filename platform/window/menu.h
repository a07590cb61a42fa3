#pragma once
// A menu owned by one object, destroyed with it unless it was detached (for example into a window).

#include "platform/window/export.h"
#include "platform/window/win32.h"

class CWnd;

class KZ_WINDOW_API CMenu {
  public:
    CMenu() = default;
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;
    CMenu(CMenu&& other) noexcept;
    CMenu& operator=(CMenu&& other) noexcept;
    ~CMenu();

    BOOL CreatePopupMenu();
    BOOL CreateMenu();
    BOOL Attach(HMENU menu);
    HMENU Detach();
    BOOL DestroyMenu();
    HMENU GetSafeHmenu() const { return m_hMenu; }
    operator HMENU() const { return m_hMenu; }  // NOLINT: handed to Windows calls

    BOOL AppendMenu(UINT flags, UINT_PTR id_or_popup = 0, LPCSTR text = nullptr);
    // Returns the previous state, or -1 when there is no such item.
    UINT CheckMenuItem(UINT id_or_position, UINT check);
    UINT EnableMenuItem(UINT id_or_position, UINT enable);
    UINT GetMenuItemCount() const;
    // With TPM_RETURNCMD the chosen command (0 for none), else whether the menu was shown.
    BOOL TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, LPCRECT ignored = nullptr);

    HMENU m_hMenu = nullptr;
};
