/*
 * Adds background, border, padding and content hooks to the base element. Measuring takes border
 * and padding off the offered size, asks the children and MeasureContent, and adds them back to
 * the larger answer. Arranging and painting apply the same insets through ContentRect, so the
 * three must change together. A derived control supplies its content by overriding MeasureContent
 * and RenderContent, which here want no space and draw nothing.
 */
#include "platform/theme/theme_control_base.h"

#include <algorithm>

#include "host/theme/dark_theme.h"
#include "host/theme/device_context.h"
#include "platform/theme/theme_resource_mgr.h"

// The new value is stored before OnTemplateChanged runs. Setting the same template again stores it
// but does not notify or invalidate the layout.
int CThemeControlBase::SetTemplate(IThemeTemplateControl* value) {
    IThemeTemplateControl* old = GetTemplate();
    const int result = StoreTemplateProperty(value);
    if (old != value) {
        OnTemplateChanged(old, value);
    }
    return result;
}

void CThemeControlBase::OnTemplateChanged(IThemeTemplateControl*, IThemeTemplateControl*) {
    InvalidateMeasure();
}

IDVRObject* CThemeControlBase::GetVisualRoot() {
    return m_visualRoot.Get();
}

int CThemeControlBase::SetVisualRoot(IDVRObject* root) {
    m_visualRoot = TRefPtr<IDVRObject>::Share(root);
    return 1;
}

// Unlike the base version, this also asks for a repaint, even when the value has not changed.
int CThemeControlBase::SetIsFocused(bool value) {
    const int result = StoreIsFocused(value);
    InvalidateVisual();
    return result;
}

int CThemeControlBase::LoadConfig(IDVRStream* stream) {
    return CThemeElementBase::LoadConfig(stream);
}

int CThemeControlBase::DestroyElement() {
    m_visualRoot.Reset();
    return CThemeElementBase::DestroyElement();
}

CSize CThemeControlBase::Measure(CSize available) {
    return CThemeElementBase::Measure(available);
}

void CThemeControlBase::Arrange(CRect rect) {
    CThemeElementBase::Arrange(rect);
}

int CThemeControlBase::OnEvent(IThemeEvent*) {
    return 0;
}

// Asks for a repaint only; the measure and arrange flags stay as they are.
void CThemeControlBase::OnPropertyChanged(IDVRProperty*) {
    InvalidateVisual();
}

// The disabled colour wins over a foreground brush that is set.
COLORREF CThemeControlBase::GetTextColor() {
    if (!GetIsEnabled()) {
        return dark_theme::kTextDisabled;
    }
    IThemeBrush* foreground = GetForeground();
    return foreground != nullptr ? foreground->GetColor() : dark_theme::kText;
}

HFONT CThemeControlBase::GetControlFont() {
    return CThemeResourceMgr::GetThemeResourceMgr()->GetDefaultFont(GetFontSize());
}

CRect CThemeControlBase::ContentRect() {
    const CRect rect = GetElementRect();
    const CRect border = GetBorderThickness();
    const CRect padding = GetPadding();
    // Border and padding are four thicknesses stored in a CRect, not positions. An element at (10,
    // 10, 110, 40) with a border of 1 and padding of 4 on each side has the content area (15, 15,
    // 105, 35).
    return CRect(rect.left + border.left + padding.left, rect.top + border.top + padding.top,
                 std::max(rect.left, rect.right - border.right - padding.right),
                 std::max(rect.top, rect.bottom - border.bottom - padding.bottom));
}

CSize CThemeControlBase::MeasureOverride(CSize available) {
    const CRect border = GetBorderThickness();
    const CRect padding = GetPadding();
    const int extraX = border.left + border.right + padding.left + padding.right;
    const int extraY = border.top + border.bottom + padding.top + padding.bottom;
    // An offer smaller than the insets becomes 0 instead of negative: 6 offered with insets of 10
    // leaves 0.
    const CSize inner(std::max<LONG>(available.cx - extraX, 0), std::max<LONG>(available.cy - extraY, 0));
    const CSize children = CThemeElementBase::MeasureOverride(inner);
    const CSize own = MeasureContent(inner);
    // Children and own content share the same area, so the larger counts, not the sum: widths of
    // 40 and 60 with insets of 10 give 70.
    return CSize(std::max(children.cx, own.cx) + extraX, std::max(children.cy, own.cy) + extraY);
}

void CThemeControlBase::ArrangeOverride(CRect) {
    // The rectangle passed in is not needed, because Arrange stores the element's rectangle before
    // it calls this and ContentRect reads it from there.
    CThemeElementBase::ArrangeOverride(ContentRect());
}

void CThemeControlBase::RenderSelf(CDC* dc) {
    const CRect rect = GetElementRect();
    if (IThemeBrush* background = GetBackground()) {
        background->FillRect(*dc, rect);
    }
    const CRect border = GetBorderThickness();
    IThemeBrush* borderBrush = GetBorderBrush();
    // The combined value is zero only when all four sides are zero.
    if (borderBrush != nullptr && (border.left | border.top | border.right | border.bottom) != 0) {
        borderBrush->FillRect(*dc, CRect(rect.left, rect.top, rect.right, rect.top + border.top));
        borderBrush->FillRect(*dc, CRect(rect.left, rect.bottom - border.bottom, rect.right, rect.bottom));
        borderBrush->FillRect(*dc, CRect(rect.left, rect.top, rect.left + border.left, rect.bottom));
        borderBrush->FillRect(*dc, CRect(rect.right - border.right, rect.top, rect.right, rect.bottom));
    }
    RenderContent(dc, ContentRect());
}

CSize CThemeControlBase::MeasureContent(CSize) {
    return CSize(0, 0);
}

void CThemeControlBase::RenderContent(CDC*, const CRect&) {}
