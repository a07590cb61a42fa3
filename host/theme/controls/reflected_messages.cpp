#include "host/theme/controls/reflected_messages.h"

#include "platform/window/wnd.h"

bool CReflectedMessages::OnReflectedNotify(NMHDR*, LRESULT&) {
    return false;
}

bool CReflectedMessages::OnReflectedCommand(UINT, LRESULT&) {
    return false;
}

bool ReflectToControl(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (message == WM_NOTIFY) {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        if (header == nullptr) {
            return false;
        }
        auto* control = dynamic_cast<CReflectedMessages*>(CWnd::FromHandlePermanent(header->hwndFrom));
        return control != nullptr && control->OnReflectedNotify(header, result);
    }
    if (message == WM_COMMAND && lParam != 0) {
        auto* control =
            dynamic_cast<CReflectedMessages*>(CWnd::FromHandlePermanent(reinterpret_cast<HWND>(lParam)));
        return control != nullptr && control->OnReflectedCommand(HIWORD(wParam), result);
    }
    return false;
}

void SyncControlWindows(IThemeElement* root) {
    if (root == nullptr) {
        return;
    }
    if (auto* control = dynamic_cast<CReflectedMessages*>(root)) {
        control->SyncWindow();
    }
    for (int i = 0; i < root->GetChildElementCount(); ++i) {
        SyncControlWindows(root->GetChildElement(i));
    }
}
