#include "platform/theme/theme_dispatch.h"

#include "host/theme/mouse_capture.h"

#include "platform/theme/theme_element_base.h"
#include "platform/window/wnd.h"

namespace {
// The element that holds the mouse between a button press and its release; UI thread only.
IThemeElement* g_captured = nullptr;
// The element under the mouse, which shows its hover state; UI thread only.
IThemeElement* g_hovered = nullptr;

void Hover(IThemeElement* element) {
    if (element == g_hovered) {
        return;
    }
    if (g_hovered != nullptr) {
        g_hovered->SetIsMouseOver(false);
        g_hovered->InvalidateVisual();
    }
    g_hovered = element;
    if (element != nullptr) {
        element->SetIsMouseOver(true);
        element->InvalidateVisual();
    }
}

// Offers the message to the element, then to its parents, until one takes it.
bool DeliverMouseInput(IThemeElement* target, UINT message, CPoint point) {
    for (IThemeElement* current = target; current != nullptr; current = current->GetParentElement()) {
        auto* base = dynamic_cast<CThemeElementBase*>(current);
        if (base != nullptr && current->GetIsEnabled() && base->OnMouseInput(message, point)) {
            return true;
        }
    }
    return false;
}
}  // namespace

void ForgetMouseCapture(IThemeElement* gone) {
    if (g_captured == gone) {
        g_captured = nullptr;
    }
    if (g_hovered == gone) {
        g_hovered = nullptr;
    }
}

int DispatchWindowMessage(IThemeElement* element, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (element == nullptr) {
        return 0;
    }
    CWnd* renderWindow = element->GetRenderWnd();
    HWND render = renderWindow != nullptr ? renderWindow->GetSafeHwnd() : window;
    POINT point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    if (message == WM_MOUSEWHEEL) {
        // The wheel tells where the mouse is on the screen.
        if (render != nullptr) {
            ScreenToClient(render, &point);
        }
    } else if (window != nullptr && render != nullptr && window != render) {
        MapWindowPoints(window, render, &point, 1);
    }
    // The elements of one window: up to the element that owns the window (a pop-up's window lies
    // inside another window's tree).
    IThemeElement* root = element;
    while (root->GetElementWnd() == nullptr && root->GetParentElement() != nullptr) {
        root = root->GetParentElement();
    }
    auto* rootBase = dynamic_cast<CThemeElementBase*>(root);
    if (rootBase == nullptr) {
        return 0;
    }
    if (message == WM_MOUSEWHEEL) {
        const int delta = GET_WHEEL_DELTA_WPARAM(wParam);
        for (IThemeElement* current = rootBase->ElementAt(CPoint(point.x, point.y)); current != nullptr;
             current = current->GetParentElement()) {
            auto* base = dynamic_cast<CThemeElementBase*>(current);
            if (base != nullptr && current->GetIsEnabled() &&
                base->OnMouseWheel(delta, CPoint(point.x, point.y))) {
                return 1;
            }
        }
        return 0;
    }
    const CPoint at(point.x, point.y);
    const bool buttonUpMissed =
        message == WM_LBUTTONDOWN || (message == WM_MOUSEMOVE && (wParam & MK_LBUTTON) == 0);
    if (g_captured != nullptr && buttonUpMissed) {
        // A window may keep a press to itself and never pass its release on (the time-line does, for
        // presses on its rows). The capture ends here as the release would have ended it, or every
        // later press would still go to the element of the old one.
        IThemeElement* released = g_captured;
        g_captured = nullptr;
        DeliverMouseInput(released, WM_LBUTTONUP, at);
    }
    IThemeElement* target = g_captured != nullptr ? g_captured : rootBase->ElementAt(at);
    if (message == WM_MOUSEMOVE && g_captured == nullptr) {
        Hover(target);
    }
    if (message == WM_LBUTTONDOWN) {
        g_captured = target;
        SetCapture(render);
    } else if (message == WM_LBUTTONUP) {
        g_captured = nullptr;
        ReleaseCapture();
    }
    return DeliverMouseInput(target, message, at) ? 1 : 0;
}
