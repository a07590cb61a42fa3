#pragma once
#include "frame/model/theme_control.h"
#include "platform/theme/theme_element_base.h"

// The framework's half of a control: padding, borders and background, template changes and the
// control's handling of events.
class KZ_THEME_API CThemeControlBase : public CThemeElementBase, public virtual IThemeControl {
  public:
    int SetTemplate(IThemeTemplateControl* value) override;
    void OnTemplateChanged(IThemeTemplateControl* oldTemplate, IThemeTemplateControl* newTemplate) override;
    IDVRObject* GetVisualRoot() override;
    int SetVisualRoot(IDVRObject* root) override;
    int SetIsFocused(bool value) override;
    int LoadConfig(IDVRStream* stream) override;
    int DestroyElement() override;
    CSize Measure(CSize available) override;
    void Arrange(CRect rect) override;
    // The control's own reaction to an event that reached it; 0 when it does not take it.
    int OnEvent(IThemeEvent* event) override;
    // Repaints the control when a property that shows changes.
    void OnPropertyChanged(IDVRProperty* property) override;

    // The colour of text on the control: the foreground brush's, or the theme's text colour.
    COLORREF GetTextColor();
    // The font of the control: the theme's default at the control's "FontSize"; owned by the theme.
    HFONT GetControlFont();

  protected:
    // Adds padding and border to what the content wants, and takes them off again when arranging.
    CSize MeasureOverride(CSize available) override;
    void ArrangeOverride(CRect inner) override;
    // Background and border.
    void RenderSelf(CDC* dc) override;
    // What the control wants and paints inside its padding, besides its children.
    virtual CSize MeasureContent(CSize available);
    virtual void RenderContent(CDC* dc, const CRect& inner);
    CRect ContentRect();

  private:
    TRefPtr<IDVRObject> m_visualRoot;
};
