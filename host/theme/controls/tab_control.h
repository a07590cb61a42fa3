#pragma once
#include <vector>

#include "frame/theme_templates.h"
#include "platform/theme/theme_control_content_base.h"
#include "platform/theme/theme_controls.h"

// A page of a tab control ("TabItem"): its "Header" names it in the strip, its content is the page.
class CThemeTabItem final : public CThemeControlContent<CThemeTabItem, IThemeControlContent> {
  public:
    CString GetHeader() { return m_header.Get(); }
    virtual int SetHeader(CString text) { return m_header.Store(text); }

  private:
    TProperty<&CThemeTabItem::SetHeader> m_header{this, "Header"};
};

// Pages under a strip of headers ("TabControl"); only the selected page is laid out and painted. A
// collapsed page loses its header too. Clicking a header selects its page and raises a
// CThemeEventButton "SelectionChanged", its first integer the page's index, its sender the control.
class CThemeTabControl final : public CThemeControlContent<CThemeTabControl, IThemeControlTab> {
  public:
    static constexpr const char* kSelectionChangedEvent = "SelectionChanged";

    bool HoldsChildren() override { return true; }
    int GetSelectedIndex() override { return m_selected.Get(); }
    int SetSelectedIndex(int index) override;
    int GetPageCount() override { return GetChildElementCount(); }
    bool OnMouseInput(UINT message, CPoint point) override;
    void Render(CDC* dc) override;

  protected:
    CSize MeasureOverride(CSize available) override;
    void ArrangeOverride(CRect inner) override;
    void RenderSelf(CDC* dc) override;

  private:
    struct SHeader {
        int page;
        CRect area;
    };
    std::vector<SHeader> Headers();
    int HeaderHeight();
    CString HeaderText(int page);

    TProperty<&CThemeTabControl::SetSelectedIndex> m_selected{this, "SelectedIndex"};
};
