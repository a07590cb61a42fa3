#include "host/theme/controls/slider.h"

#include <algorithm>

#include "host/theme/dark_theme.h"
#include "host/theme/device_context.h"
#include "platform/theme/theme_events.h"

namespace {
constexpr int kSliderHeight = 16;
constexpr int kScrollBarHeight = 14;
constexpr int kTrackThickness = 4;
constexpr int kDefaultLength = 100;
}  // namespace

CThemeSlider::CThemeSlider(bool isScrollBar) : m_isScrollBar(isScrollBar) {}

int CThemeSlider::SetMinimum(double value) {
    const int result = m_minimum.Store(value);
    m_value.StoreRaw(Scale().Clamp(m_value.Get()));
    InvalidateVisual();
    return result;
}

int CThemeSlider::SetMaximum(double value) {
    const int result = m_maximum.Store(value);
    m_value.StoreRaw(Scale().Clamp(m_value.Get()));
    InvalidateVisual();
    return result;
}

int CThemeSlider::SetPage(double value) {
    const int result = m_page.Store(std::max(value, 0.0));
    InvalidateVisual();
    return result;
}

int CThemeSlider::SetSliderValue(double value) {
    const int result = m_value.Store(Scale().Clamp(value));
    InvalidateVisual();
    return result;
}

SSliderScale CThemeSlider::Scale() {
    SSliderScale scale;
    scale.minimum = m_minimum.Get();
    scale.maximum = m_maximum.Get();
    scale.page = m_page.Get();
    scale.trackLength = IsVertical() ? TrackRect().Height() : TrackRect().Width();
    scale.isScrollBar = m_isScrollBar;
    return scale;
}

CRect CThemeSlider::TrackRect() {
    return ContentRect();
}

CRect CThemeSlider::ThumbRect() {
    const SSliderScale scale = Scale();
    const CRect track = TrackRect();
    if (IsVertical()) {
        const int top = track.top + scale.ThumbOffset(m_value.Get());
        return CRect(track.left, top, track.right, top + scale.ThumbLength());
    }
    const int left = track.left + scale.ThumbOffset(m_value.Get());
    return CRect(left, track.top, left + scale.ThumbLength(), track.bottom);
}

bool CThemeSlider::IsVertical() {
    return m_isScrollBar && m_orientation.Get().CompareNoCase("Vertical") == 0;
}

int CThemeSlider::Along(CPoint point) {
    return IsVertical() ? point.y : point.x;
}

void CThemeSlider::RaiseSlider(int code) {
    CThemeEventSlider event;
    event.SetName(GetName());
    event.SetSender(reinterpret_cast<std::intptr_t>(static_cast<IThemeElement*>(this)));
    event.SetParam1(code);
    event.SetParam2(static_cast<int>(m_value.Get()));
    RaiseEvent(&event);
}

void CThemeSlider::MoveTo(double value) {
    const double clamped = Scale().Clamp(value);
    if (clamped == m_value.Get()) {
        return;
    }
    SetSliderValue(clamped);
    RaiseSlider(CThemeEventSlider::kValueChanged);
}

bool CThemeSlider::OnMouseInput(UINT message, CPoint point) {
    const CRect track = TrackRect();
    const int trackStart = IsVertical() ? track.top : track.left;
    const int at = Along(point);
    switch (message) {
        case WM_LBUTTONDOWN: {
            const CRect thumb = ThumbRect();
            const int thumbStart = IsVertical() ? thumb.top : thumb.left;
            const int thumbEnd = IsVertical() ? thumb.bottom : thumb.right;
            if (at >= thumbStart && at < thumbEnd) {
                m_grabOffset = at - thumbStart;
            } else if (m_isScrollBar) {
                RaiseSlider(at < thumbStart ? CThemeEventSlider::kStepTowardsMinimum
                                            : CThemeEventSlider::kStepTowardsMaximum);
                return true;
            } else {
                m_grabOffset = thumb.Width() / 2;
                MoveTo(Scale().ValueAtOffset(at - trackStart - m_grabOffset));
            }
            m_dragging = true;
            SetIsMouseCaptured(true);
            return true;
        }
        case WM_MOUSEMOVE:
            if (m_dragging) {
                MoveTo(Scale().ValueAtOffset(at - trackStart - m_grabOffset));
            }
            return true;
        case WM_LBUTTONUP:
            if (m_dragging) {
                m_dragging = false;
                SetIsMouseCaptured(false);
                RaiseSlider(CThemeEventSlider::kDragEnded);
            }
            return true;
        default:
            return false;
    }
}

CSize CThemeSlider::MeasureContent(CSize) {
    if (IsVertical()) {
        return CSize(kScrollBarHeight, kDefaultLength);
    }
    return CSize(kDefaultLength, m_isScrollBar ? kScrollBarHeight : kSliderHeight);
}

void CThemeSlider::RenderSelf(CDC* dc) {
    CThemeControlBase::RenderSelf(dc);
    HDC handle = HandleOf(dc);
    const bool enabled = GetIsEnabled();
    const CRect track = TrackRect();
    const CRect thumb = ThumbRect();
    const COLORREF thumbColour = !enabled           ? dark_theme::kTextDisabled
                                 : m_dragging       ? dark_theme::kAccentPressed
                                 : GetIsMouseOver() ? dark_theme::kAccent
                                                    : dark_theme::kText;
    if (m_isScrollBar) {
        FillSolid(handle, track, dark_theme::kSurface);
        const CRect inset = IsVertical() ? CRect(thumb.left + 2, thumb.top, thumb.right - 2, thumb.bottom)
                                         : CRect(thumb.left, thumb.top + 2, thumb.right, thumb.bottom - 2);
        FillSolid(handle, inset, enabled ? dark_theme::kSurfaceHover : dark_theme::kBorder);
        return;
    }
    const int middle = track.top + track.Height() / 2;
    const CRect groove(track.left, middle - kTrackThickness / 2, track.right, middle + kTrackThickness / 2);
    FillSolid(handle, groove, dark_theme::kBorder);
    FillSolid(handle, CRect(groove.left, groove.top, thumb.left, groove.bottom),
              enabled ? dark_theme::kAccent : dark_theme::kTextDisabled);
    FillSolid(handle, thumb, thumbColour);
}
