/*
 * Ties the information panel's window to its theme element: made in the parent element's window,
 * moved and shown with the element, and destroyed before the base takes the element down.
 */
#include "timeline/theme_control_frame_info.h"

#include "timeline/theme_control_slider_kz.h"

CThemeControlFrameInfo::CThemeControlFrameInfo() {
    SetElementWnd(this);
}

CThemeControlFrameInfo::~CThemeControlFrameInfo() = default;

int CThemeControlFrameInfo::LoadConfig(IDVRStream* stream) {
    // Other results of the base are folded into 0, so a caller sees 0 or -1.
    return CThemeControlContent::LoadConfig(stream) == -1 ? -1 : 0;
}

int CThemeControlFrameInfo::CreateElement(IThemeElement* parent) {
    CThemeControlContent::CreateElement(parent);
    // The panel paints itself through its own window.
    SetHostsWindow(true);
    CreatePanel(ParentElementWindow(*this));
    return 0;
}

int CThemeControlFrameInfo::DestroyElement() {
    SetHostsWindow(true);
    // The handle is null when no window exists, and there is nothing to destroy then.
    if (GetSafeHwnd() != nullptr) {
        DestroyWindow();
    }
    return CThemeControlContent::DestroyElement();
}

int CThemeControlFrameInfo::SetVisibility(VisibilityType visibility) {
    if (GetSafeHwnd() != nullptr) {
        ShowWindow(visibility == VisibilityType::Visible ? SW_SHOW : SW_HIDE);
    }
    return 0;
}

void CThemeControlFrameInfo::Arrange(CRect rect) {
    CThemeControlContent::Arrange(rect);
    if (GetSafeHwnd() != nullptr) {
        MoveWindow(&rect, TRUE);
    }
}
