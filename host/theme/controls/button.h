#pragma once
#include "frame/theme_templates.h"
#include "platform/theme/theme_control_content_base.h"
#include "platform/theme/theme_controls.h"

// A push button ("Button"), a check box ("CheckBox") or a radio button ("RadioButton"): a click raises
// a CThemeEventButton named after the button; a check box toggles, a radio button checks itself and
// unchecks the radio buttons beside it.
class CThemeButton : public CThemeControlContent<CThemeButton, IThemeControlButton> {
  public:
    enum class EKind { Push, Check, Radio };

    CThemeButton() : CThemeButton(EKind::Push) {}
    int GetCheckState() override { return m_checkState; }
    int SetCheckState(int state) override;
    bool OnMouseInput(UINT message, CPoint point) override;
    // A drawn picture in place of the caption (see glyph.h); the caption still names the button.
    virtual int SetGlyph(CString name) { return m_glyph.Store(name); }
    // A pop-up of that name, the first found from the button's parents up, opens below the button
    // after each click.
    virtual int SetPopup(CString name) { return m_popup.Store(name); }
    // A check box or radio button that starts checked ("IsChecked").
    virtual int SetIsChecked(bool checked) {
        m_isChecked.Store(checked);
        return SetCheckState(checked ? 1 : 0);
    }

  protected:
    explicit CThemeButton(EKind kind);
    CSize MeasureContent(CSize available) override;
    void RenderSelf(CDC* dc) override;

  private:
    void Click();
    void OpenNamedPopup();

    TProperty<&CThemeButton::SetGlyph> m_glyph{this, "Glyph"};
    TProperty<&CThemeButton::SetPopup> m_popup{this, "Popup"};
    TProperty<&CThemeButton::SetIsChecked> m_isChecked{this, "IsChecked"};
    EKind m_kind;
    int m_checkState = 0;
    bool m_pressed = false;
};

class CThemeCheckBox final : public CThemeButton {
  public:
    CThemeCheckBox() : CThemeButton(EKind::Check) {}
};

class CThemeRadioButton final : public CThemeButton {
  public:
    CThemeRadioButton() : CThemeButton(EKind::Radio) {}
};
