#pragma once
#include <vector>

#include "host/theme/controls/button.h"
#include "host/theme/host_control.h"
#include "platform/theme/button_lists.h"
#include "platform/theme/theme_control_base.h"

// Buttons known by keys, one below the other; the buttons are the list's children and bear the keys as
// their names. When they are taller than the room the list is given, they scroll: by the wheel, and by a
// scroll bar at the right that shows only then.
class CKeyedButtonColumn : public CThemeControlBase {
  public:
    CThemeButton* FindItem(const CString& key);
    CThemeButton* AppendButton(CThemeButton* button, const CString& key, const CString& text);
    // Every button but the ones named in keep.
    void RemoveAll(const char* keep = nullptr);
    void Relayout();

    void Render(CDC* dc) override;
    bool OnMouseInput(UINT message, CPoint point) override;
    bool OnMouseWheel(int delta, CPoint point) override;
    // Pixels the buttons are scrolled up by; 0 when they fit.
    int GetScrollOffset() const { return m_scroll; }
    void ScrollTo(int offset);

  protected:
    CSize MeasureOverride(CSize available) override;
    void ArrangeOverride(CRect inner) override;

  private:
    int ScrollRange() const { return m_contentHeight > m_viewHeight ? m_contentHeight - m_viewHeight : 0; }
    CRect ScrollTrack();
    CRect ScrollThumb();

    int m_scroll = 0;
    int m_contentHeight = 0;  // pixels, all buttons
    int m_viewHeight = 0;     // pixels, the room shown
    bool m_dragging = false;
    int m_grabOffset = 0;  // pixels from the thumb's top to where it was grabbed
};

// "UserCheckButtonList". Ticking an item raises Event_CUserCheckButtonList_Item; with "SelectAll" (on
// unless the markup turns it off) a box above the items ticks or unticks every enabled item and raises
// Event_CUserCheckButtonList_SelectAll.
class CUserCheckButtonList final
    : public THostElement<CUserCheckButtonList, CKeyedButtonColumn, IUserCheckButtonList> {
  public:
    CUserCheckButtonList();
    int CreateElement(IThemeElement* parent) override;
    int OnEvent(IThemeEvent* event) override;
    virtual int SetSelectAll(bool value) { return m_selectAll.Store(value); }
    static constexpr char kSelectAllName[] = "SelectAll";

    void AddItem(CString key, CString text, int check) override;
    void ClearItems() override { RemoveAll(kSelectAllName); }
    void UpdateItems() override { Relayout(); }
    int GetItemCheck(CString key) override;
    void SetItemCheck(CString key, int check) override;
    void EnableItem(CString key, int enabled) override;
    void GetTickedKeys(std::vector<CString>& keys) override;
    void FinishLoad() override { Relayout(); }

  private:
    CThemeButton* SelectAllBox();

    TProperty<&CUserCheckButtonList::SetSelectAll> m_selectAll{this, "SelectAll", true};
};

// "UserRadioButtonList".
class CUserRadioButtonList final
    : public THostElement<CUserRadioButtonList, CKeyedButtonColumn, IUserRadioButtonList> {
  public:
    CUserRadioButtonList();
    void AddItem(CString key, CString text) override;
    void SetItemCheck(CString key, int check) override;
    CString GetCheckedKey() override;
    void ClearItems() override { RemoveAll(); }
    // Turns a click of one of its buttons into the list's own event.
    int OnEvent(IThemeEvent* event) override;
};
