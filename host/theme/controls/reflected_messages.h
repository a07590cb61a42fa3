#pragma once
#include "frame/model/theme_element.h"
#include "platform/window/export.h"
#include "platform/window/win32.h"

// A control window that takes back the notifications Windows sends to its parent: the window that
// shows the elements hands WM_NOTIFY and WM_COMMAND to the control they came from.
class KZ_THEME_API CReflectedMessages {
  public:
    virtual ~CReflectedMessages() = default;
    // True when the control took the notification; result is then what the parent answers.
    virtual bool OnReflectedNotify(NMHDR* header, LRESULT& result);
    virtual bool OnReflectedCommand(UINT code, LRESULT& result);
    // Places and shows the control's window after a layout.
    virtual void SyncWindow() {}
};

// Hands a WM_NOTIFY or WM_COMMAND of a parent window on to the control it came from; true when taken.
KZ_THEME_API bool ReflectToControl(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
// Places and shows the control windows of a tree of elements after its layout.
KZ_THEME_API void SyncControlWindows(IThemeElement* root);
