#pragma once
#include <memory>

#include "host/theme/controls/context_menu.h"
#include "host/theme/controls/reflected_messages.h"
#include "host/theme/host_control.h"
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
class TWindowedControl : public THostElement<T, CThemeControlBase, I>,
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
            ::MoveWindow(window, area.left, area.top, area.Width(), area.Height(), TRUE);
        }
        ::ShowWindow(window, show ? SW_SHOWNA : SW_HIDE);
    }

  protected:
    // Makes the control's window as a child of parent; false when it could not be made.
    virtual bool CreateControl(CWnd& parent) = 0;
    virtual void OnControlCreated() {}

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
