#include "host/theme/controls/edit_combo.h"

#include "platform/theme/theme_events.h"

namespace {
constexpr DWORD kEditStyle = WS_CHILD | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
constexpr DWORD kComboStyle = WS_CHILD | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
constexpr int kComboDropHeight = 200;
constexpr UINT kEditId = 0xE300;
constexpr UINT kComboId = 0xE301;
}  // namespace

bool CThemeEdit::CreateControl(CWnd& parent) {
    if (!CEdit::Create(kEditStyle, CRect(0, 0, 0, 0), &parent, kEditId)) {
        return false;
    }
    CWnd::SetWindowText(m_text.Get().GetString());
    return true;
}

CString CThemeEdit::GetEditText() {
    if (GetSafeHwnd() == nullptr) {
        return m_text.Get();
    }
    CString text;
    CWnd::GetWindowText(text);
    return text;
}

int CThemeEdit::SetEditText(CString text) {
    const int result = m_text.Store(text);
    if (GetSafeHwnd() != nullptr) {
        CWnd::SetWindowText(text.GetString());
    }
    return result;
}

bool CThemeComboBox::CreateControl(CWnd& parent) {
    return CComboBox::Create(kComboStyle, CRect(0, 0, 0, kComboDropHeight), &parent, kComboId) != FALSE;
}

int CThemeComboBox::AddString(const char* text) {
    return GetSafeHwnd() != nullptr ? CComboBox::AddString(text != nullptr ? text : "") : -1;
}

int CThemeComboBox::GetCurSel() {
    return GetSafeHwnd() != nullptr ? CComboBox::GetCurSel() : -1;
}

int CThemeComboBox::SetCurSel(int index) {
    return GetSafeHwnd() != nullptr ? CComboBox::SetCurSel(index) : -1;
}

bool CThemeComboBox::OnReflectedCommand(UINT code, LRESULT& result) {
    if (code != CBN_SELCHANGE) {
        return false;
    }
    CThemeEventButton event;
    event.SetName(GetName());
    event.SetSender(Sender());
    event.SetParam1(GetCurSel());
    RaiseEvent(&event);
    result = 0;
    return true;
}

void CThemeComboBox::SyncWindow() {
    TWindowedControl::SyncWindow();
    HWND window = GetSafeHwnd();
    const CRect area = GetElementRect();
    if (window != nullptr && ::IsWindowVisible(window)) {
        ::MoveWindow(window, area.left, area.top, area.Width(), area.Height() + kComboDropHeight, TRUE);
    }
}
