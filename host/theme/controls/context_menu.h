#pragma once
#include <functional>
#include <vector>

#include "platform/theme/theme_ext_object.h"
#include "platform/window/cstring.h"
#include "platform/window/win32.h"

// The context menu that markup attaches to a control with ContextMenu="Name=Text,Name=Text": each item
// is named, its text plain or "@Key" for a language text. Choosing an item raises a button event named
// after it from the control, so that the control's parents handle a menu command like a click.
class CContextMenu final : public IThemeExtObject {
  public:
    using Raise = std::function<void(const CString& itemName)>;

    // window owns the menu while it is open; raise tells the control's parents of the choice.
    CContextMenu(const CString& description, HWND window, Raise raise);

    void Open(int how) override;

    struct SItem {
        CString name;
        CString text;
    };
    const std::vector<SItem>& Items() const { return m_items; }

  private:
    std::vector<SItem> m_items;
    HWND m_window;
    Raise m_raise;
};
