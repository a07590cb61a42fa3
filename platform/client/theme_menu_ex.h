#pragma once
#include <cstdint>

#include "frame/model/dvr_interface.h"
#include "platform/window/cstring.h"
#include "platform/window/win32.h"

class IThemeControlTab;

// The client's menu control "CThemeMenuEx".
class IThemeMenuEx : public virtual IDVRInterface {
  public:
    virtual void SetOwner(std::intptr_t owner) = 0;
    // Items of one non-empty group carry one check among them; an empty group is no group.
    virtual void AddItem(CString name, CString text, CString command, CString group) = 0;
    virtual void SetCheck(CString name, int on) = 0;
    virtual int GetCheck(CString name) = 0;
    virtual void AddSeparator() = 0;
    virtual HMENU GetMenuHandle() = 0;
    // The command of the item a menu choice names (the id TrackPopupMenu returns); empty for none.
    virtual CString GetCommand(UINT menuId) = 0;
};

// The client's tab control "CThemeExTab".
class IThemeExTab : public virtual IDVRInterface {
  public:
    virtual void Attach(IThemeControlTab* tab) = 0;
    virtual void ShowPage(int index) = 0;
    virtual void Refresh() = 0;
    // 1 while the values must not be updated.
    virtual int IsUpdateLocked() = 0;
    virtual void SetPageVisible(CString key, int show) = 0;
};
