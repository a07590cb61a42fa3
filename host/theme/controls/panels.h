#pragma once
#include <vector>

#include "frame/theme_templates.h"
#include "host/theme/layout_math.h"

// A grid of rows and columns ("Grid"); "RowDefinitions" and "ColumnDefinitions" list the tracks, as
// "Auto,*,2*,40". Children take their cell from "Grid.Row", "Grid.Column" and the spans.
class CThemeGrid final : public CThemeControlContent<CThemeGrid, IThemeControl> {
  public:
    bool HoldsChildren() override { return true; }
    virtual int SetRowDefinitions(CString text) { return m_rowDefinitions.Store(text); }
    virtual int SetColumnDefinitions(CString text) { return m_columnDefinitions.Store(text); }

  protected:
    CSize MeasureOverride(CSize available) override;
    void ArrangeOverride(CRect inner) override;

  private:
    void Tracks(std::vector<layout::STrack>& rows, std::vector<layout::STrack>& columns);

    TProperty<&CThemeGrid::SetRowDefinitions> m_rowDefinitions{this, "RowDefinitions"};
    TProperty<&CThemeGrid::SetColumnDefinitions> m_columnDefinitions{this, "ColumnDefinitions"};
    std::vector<int> m_rowLengths;
    std::vector<int> m_columnLengths;
};

// Children one after the other ("StackPanel"), downwards or, with Orientation="Horizontal", across.
class CThemeStackPanel final : public CThemeControlContent<CThemeStackPanel, IThemeControl> {
  public:
    bool HoldsChildren() override { return true; }
    virtual int SetOrientation(CString text) { return m_orientation.Store(text); }

  protected:
    CSize MeasureOverride(CSize available) override;
    void ArrangeOverride(CRect inner) override;

  private:
    bool IsHorizontal() { return m_orientation.Get() == "Horizontal"; }

    TProperty<&CThemeStackPanel::SetOrientation> m_orientation{this, "Orientation"};
};
