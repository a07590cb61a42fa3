#pragma once
#include <memory>

#include "frame/theme_templates.h"
#include "host/theme/controls/context_menu.h"
#include "host/theme/controls/reflected_messages.h"
#include "platform/theme/theme_control_base.h"
#include "platform/theme/theme_events.h"
#include "platform/theme/theme_ext_object.h"
#include "platform/theme/theme_resource_mgr.h"
#include "platform/window/wnd.h"

// A control that is one of Windows' own windows, made in the window that shows the element when the
// element is created. The element's area places the window; the element and its parents' visibility
// show or hide it. Wnd is the window layer's class of the control, so that callers may take the element
// as that class. A "ContextMenu" in the markup is the control's attached object (see CContextMenu).
template <class T, class Wnd, class I>
class TWindowedControl : public CThemeControlContent<T, I>,
                         public Wnd,
                         public CReflectedMessages,
                         public IThemeExtObjectHolder {
  public:
    virtual int SetContextMenu(CString value) {
        m_menu.reset();
        return m_contextMenu.Store(value);
    }

    // Made on first use, once the control's window exists to own it while it is open.
    IThemeExtObject* GetExtObject() override {
        if (m_menu == nullptr && !m_contextMenu.Get().IsEmpty() && this->GetSafeHwnd() != nullptr) {
            m_menu = std::make_unique<CContextMenu>(m_contextMenu.Get(), this->GetSafeHwnd(),
                                                    [this](const CString& item) { RaiseMenuCommand(item); });
        }
        return m_menu.get();
    }

    int CreateElement(IThemeElement* parent) override {
        const int result = CThemeControlBase::CreateElement(parent);
        this->SetHostsWindow(true);
        CWnd* window = this->GetParentWnd();
        if (window != nullptr && this->GetSafeHwnd() == nullptr && CreateControl(*window)) {
            this->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(this->GetControlFont()), FALSE);
            ::EnableWindow(this->GetSafeHwnd(), this->GetIsEnabled() ? TRUE : FALSE);
            OnControlCreated();
            OnEnabledChanged(this->GetIsEnabled());
        }
        return result;
    }

    int DestroyElement() override {
        Wnd::DestroyWindow();
        return CThemeControlBase::DestroyElement();
    }

    void Arrange(CRect rect) override {
        CThemeControlBase::Arrange(rect);
        SyncWindow();
    }

    int SetIsEnabled(bool value) override {
        const int result = IThemeElement::SetIsEnabled(value);
        if (this->GetSafeHwnd() != nullptr) {
            ::EnableWindow(this->GetSafeHwnd(), value ? TRUE : FALSE);
            OnEnabledChanged(value);
        }
        return result;
    }

    int SetVisibility(VisibilityType value) override {
        const int result = CThemeElementBase::SetVisibility(value);
        SyncWindow();
        return result;
    }

    // Places and shows the window as the element's layout and visibility say.
    void SyncWindow() override {
        HWND window = this->GetSafeHwnd();
        if (window == nullptr) {
            return;
        }
        const CRect area = this->GetElementRect();
        const bool show = this->GetIsVisible() && area.Width() > 0 && area.Height() > 0;
        if (show) {
            // A window moved before its first paint would carry along whatever the screen showed where
            // it stood: it is drawn afresh in its new place instead.
            ::SetWindowPos(window, nullptr, area.left, area.top, area.Width(), area.Height(),
                           SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
        }
        ::ShowWindow(window, show ? SW_SHOWNA : SW_HIDE);
    }

  protected:
    // Makes the control's window as a child of parent; false when it could not be made.
    virtual bool CreateControl(CWnd& parent) = 0;
    virtual void OnControlCreated() {}
    // Once the window exists and whenever the element is enabled or disabled: a control whose colours
    // the system would not grey shows here that it is off.
    virtual void OnEnabledChanged(bool) {}

    // The element as the sender of the events it raises.
    std::intptr_t Sender() { return reinterpret_cast<std::intptr_t>(static_cast<IThemeElement*>(this)); }

  private:
    void RaiseMenuCommand(const CString& item) {
        CThemeEventButton event;
        event.SetName(item);
        event.SetSender(Sender());
        this->RaiseEvent(&event);
    }

    TProperty<&TWindowedControl::SetContextMenu> m_contextMenu{this, "ContextMenu"};
    std::unique_ptr<CContextMenu> m_menu;
};
