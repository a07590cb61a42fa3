#pragma once
#include "host/theme/controls/slider_scale.h"
#include "host/theme/host_control.h"
#include "platform/theme/theme_control_base.h"
#include "platform/theme/theme_controls.h"

// A horizontal slider ("Slider") or scroll bar ("ScrollBar") drawn by the theme. Dragging the thumb
// raises CThemeEventSlider kValueChanged as the value moves and kDragEnded when the mouse lets go; a
// click beside a scroll bar's thumb asks its listener for a step towards that side, beside a slider's
// puts the thumb there.
class CThemeSlider : public THostElement<CThemeSlider, CThemeControlBase, IThemeControlSlider> {
  public:
    CThemeSlider() : CThemeSlider(false) {}

    double GetMinimum() override { return m_minimum.Get(); }
    int SetMinimum(double value) override;
    double GetMaximum() override { return m_maximum.Get(); }
    int SetMaximum(double value) override;
    double GetPage() override { return m_page.Get(); }
    int SetPage(double value) override;
    double GetSliderValue() override { return m_value.Get(); }
    int SetSliderValue(double value) override;
    bool OnMouseInput(UINT message, CPoint point) override;

    SSliderScale Scale();

  protected:
    explicit CThemeSlider(bool isScrollBar);
    CSize MeasureContent(CSize available) override;
    void RenderSelf(CDC* dc) override;

  private:
    CRect TrackRect();
    CRect ThumbRect();
    // Moves to value and tells of it when it changed.
    void MoveTo(double value);
    void RaiseSlider(int code);

    bool m_isScrollBar;
    bool m_dragging = false;
    int m_grabOffset = 0;  // pixels from the thumb's start to where it was grabbed
    TProperty<&CThemeSlider::SetMinimum> m_minimum{this, "Minimum"};
    TProperty<&CThemeSlider::SetMaximum> m_maximum{this, "Maximum", 100.0};
    TProperty<&CThemeSlider::SetPage> m_page{this, "Page"};
    TProperty<&CThemeSlider::SetSliderValue> m_value{this, "Value"};
};

class CThemeScrollBar final : public CThemeSlider {
  public:
    CThemeScrollBar() : CThemeSlider(true) {}
};
