#include "mosaic/editor_window.h"

#include "platform/window/wnd.h"

namespace mosaic_editor_window {

bool Ensure(CWnd& editor, IThemeElement& element) {
    element.SetHostsWindow(true);
    if (editor.GetSafeHwnd() != nullptr) {
        return true;
    }
    // The element's own window is the editor itself, so the parent comes from the parent element.
    IThemeElement* parentElement = element.GetParentElement();
    CWnd* parent = parentElement != nullptr ? parentElement->GetRenderWnd() : nullptr;
    if (parent == nullptr || parent->GetSafeHwnd() == nullptr) {
        return false;
    }
    const CRect none(0, 0, 0, 0);
    return editor.CreateEx(WS_EX_NOACTIVATE, AfxRegisterWndClass(0), "", WS_CHILD | WS_VISIBLE, none, parent,
                           0) != FALSE;
}

void Place(CWnd& editor, IThemeElement& element) {
    if (!Ensure(editor, element)) {
        return;
    }
    const CRect area = element.GetElementRect();
    editor.MoveWindow(area.left, area.top, area.Width(), area.Height(), TRUE);
}

CSize ClientSizeOf(const CWnd& editor) {
    if (editor.GetSafeHwnd() == nullptr) {
        return CSize();
    }
    CRect client;
    editor.GetClientRect(client);
    return client.Size();
}

}  // namespace mosaic_editor_window
