#pragma once
#include <deque>
#include <vector>

#include "frame/model/dvr_object.h"
#include "platform/client/theme_menu_ex.h"

// The client's context menu "CThemeMenuEx": a Windows pop-up menu whose items carry their command text
// as item data, so that whoever shows the handle can hand the command on. Checking an item of a group
// clears the others of that group. UI thread only.
class CThemeMenuEx : public IThemeMenuEx, public CDVRObject<CThemeMenuEx, IDVRObject, 0> {
  public:
    CThemeMenuEx();
    ~CThemeMenuEx() override;

    void SetOwner(std::intptr_t owner) override { m_owner = owner; }
    void AddItem(CString name, CString text, CString command, int group) override;
    void SetCheck(CString name, int on) override;
    int GetCheck(CString name) override;
    void AddSeparator() override;
    HMENU GetMenuHandle() override { return m_menu; }

  private:
    struct SItem {
        CString name;
        CString command;
        int group = 0;
        UINT id = 0;
        int checked = 0;
    };
    SItem* Find(const CString& name);

    HMENU m_menu = nullptr;
    // A deque, so that the command texts the menu points at stay where they are.
    std::deque<SItem> m_items;
    std::intptr_t m_owner = 0;
};
