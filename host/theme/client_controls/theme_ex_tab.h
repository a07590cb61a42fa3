#pragma once
#include "frame/model/dvr_object.h"
#include "platform/client/theme_menu_ex.h"

// Drives a tab control element by its page keys ("CThemeExTab"); pages are found by name.
class CThemeExTab final : public CDVRObject<CThemeExTab, IDVRObject, 0>, public IThemeExTab {
  public:
    void Attach(IThemeControlTab* tab) override { m_tab = tab; }
    void ShowPage(int index) override;
    void Refresh() override;
    // 1 while no tab is attached or the tab is not shown: values would change nothing visible.
    int IsUpdateLocked() override;
    void SetPageVisible(CString key, int show) override;

  private:
    IThemeControlTab* m_tab = nullptr;  // borrowed; the element outlives the strip
};
