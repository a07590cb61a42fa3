#pragma once
#include <deque>
#include <vector>

#include "frame/model/dvr_object.h"
#include "platform/client/theme_menu_ex.h"
#include "platform/window/menu.h"

// The client's pop-up menu ("CThemeMenuEx"): items known by name, each with a command text. Checking an
// item of a group (a group other than the empty one) unchecks the others of that group.
class CThemeMenuEx final : public CDVRObject<CThemeMenuEx, IDVRObject, 0>, public IThemeMenuEx {
  public:
    CThemeMenuEx();
    void SetOwner(std::intptr_t owner) override { m_owner = owner; }
    void AddItem(CString name, CString text, CString command, CString group) override;
    void SetCheck(CString name, int on) override;
    int GetCheck(CString name) override;
    void AddSeparator() override;
    HMENU GetMenuHandle() override { return m_menu.GetSafeHmenu(); }
    CString GetCommand(UINT menuId) override;

    std::intptr_t GetOwner() const { return m_owner; }

  private:
    struct SItem {
        CString name;
        CString command;
        CString group;
        UINT id;
        bool checked;
    };
    SItem* Find(const CString& name);
    void Check(SItem& item, bool on);

    static constexpr UINT kFirstCommand = 0x7100;

    std::intptr_t m_owner = 0;
    CMenu m_menu;
    // A deque: items keep their place as more are added.
    std::deque<SItem> m_items;
};
