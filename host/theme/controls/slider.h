#pragma once
#include "host/theme/controls/slider_scale.h"
#include "frame/theme_templates.h"
#include "platform/theme/theme_control_base.h"
#include "platform/theme/theme_controls.h"

// A horizontal slider ("Slider") or scroll bar ("ScrollBar") drawn by the theme. Dragging the thumb
// raises CThemeEventSlider kValueChanged as the value moves and kDragEnded when the mouse lets go; a
// click beside a scroll bar's thumb asks its listener for a step towards that side, beside a slider's
// puts the thumb there. A scroll bar with Orientation="Vertical" runs from its minimum at the top to its
// maximum at the bottom; its padding lies outside the track and counts as beside the thumb, so that
// buttons drawn there by the element underneath step it.
class CThemeSlider : public CThemeControlContent<CThemeSlider, IThemeControlSlider> {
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
    virtual int SetOrientation(CString text) { return m_orientation.Store(text); }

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
    bool IsVertical();
    // The point's place along the track's direction.
    int Along(CPoint point);

    bool m_isScrollBar;
    bool m_dragging = false;
    int m_grabOffset = 0;  // pixels from the thumb's start to where it was grabbed
    TProperty<&CThemeSlider::SetMinimum> m_minimum{this, "Minimum"};
    TProperty<&CThemeSlider::SetMaximum> m_maximum{this, "Maximum", 100.0};
    TProperty<&CThemeSlider::SetPage> m_page{this, "Page"};
    TProperty<&CThemeSlider::SetSliderValue> m_value{this, "Value"};
    TProperty<&CThemeSlider::SetOrientation> m_orientation{this, "Orientation"};
};

class CThemeScrollBar final : public CThemeSlider {
  public:
    CThemeScrollBar() : CThemeSlider(true) {}
};
