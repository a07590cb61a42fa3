#pragma once
#include "frame/theme_templates.h"
#include "platform/theme/list_box.h"
#include "platform/theme/radio_button_text.h"
#include "platform/theme/theme_control_content_base.h"

// Items one after the other ("ListBox"), downwards or, with Orientation="Horizontal", across.
class CThemeListBox final : public CThemeControlContent<CThemeListBox, IThemeControlListBox> {
  public:
    bool HoldsChildren() override { return true; }
    int AppendItem(IThemeControlListBoxItem* item) override;
    int GetItemCount() override { return GetChildElementCount(); }
    IThemeControlListBoxItem* GetItem(int index) override;
    void ClearItems() override;
    virtual int SetOrientation(CString text) { return m_orientation.Store(text); }

  protected:
    CSize MeasureOverride(CSize available) override;
    void ArrangeOverride(CRect inner) override;

  private:
    bool IsHorizontal() { return m_orientation.Get() == "Horizontal"; }

    TProperty<&CThemeListBox::SetOrientation> m_orientation{this, "Orientation"};
};

// One entry of a list box ("ListBoxItem"), holding one element as its content.
class CThemeListBoxItem final : public CThemeControlContent<CThemeListBoxItem, IThemeControlListBoxItem> {};

// A radio button with a title above a value text ("UserRadioButtonText"); ticked, it is underlined in
// the accent colour. A click tells the listener; ticking is the listener's decision.
class CUserRadioButtonText final : public CThemeControlContent<CUserRadioButtonText, IThemeControlContent>,
                                   public IUserRadioButtonText {
  public:
    CUserRadioButtonText();
    void SetTicked(int ticked) override;
    void SetValueText(CString text) override;
    void SetTitleText(CString text) override;
    IThemeElement* GetElement() override { return this; }
    void SetListener(IUserRadioButtonTextMsg* listener) override { m_listener = listener; }
    void SetIdAndGroup(CString itemId, CString groupId) override;
    bool OnMouseInput(UINT message, CPoint point) override;

    bool IsTicked() const { return m_ticked; }
    CString GetTitleText() const { return m_title; }
    CString GetValueText() const { return m_value; }

  protected:
    CSize MeasureContent(CSize available) override;
    void RenderSelf(CDC* dc) override;

  private:
    IUserRadioButtonTextMsg* m_listener = nullptr;
    CString m_itemId;
    CString m_groupId;
    CString m_title;
    CString m_value;
    bool m_ticked = false;
    bool m_pressed = false;
};
