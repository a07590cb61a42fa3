#include "host/theme/dialogs/kz_dlg_wait.h"

#include "host/theme/dialogs/message_text.h"
#include "host/theme/theme_string.h"

namespace {
constexpr int kWaitWidth = 320;
constexpr int kWaitHeight = 110;
constexpr int kMargin = 20;
constexpr char kDefaultText[] = "...";
}  // namespace

CKzDlgWait::CKzDlgWait() {
    SetWidth(kWaitWidth);
    SetHeight(kWaitHeight);
    SetResizeMode(ResizeModeType::NoResize);
    auto* text = new CMessageText();
    const TRefPtr<IThemeElement> held = TRefPtr<IThemeElement>::Adopt(text);
    text->InitElement();
    text->SetName("WaitText");
    text->SetMargin(CRect(kMargin, kMargin, kMargin, kMargin));
    SetContent(static_cast<IDVRObject*>(text));
    m_text = text;
}

int CKzDlgWait::Show(CString title, CString text, int modal) {
    auto* caption = new CThemeString();
    caption->SetString(title.GetString());
    const TRefPtr<IDVRObject> heldCaption = TRefPtr<IDVRObject>::Adopt(caption);
    IThemeWindow::SetTitle(dynamic_cast<IThemeString*>(caption));
    CThemeWindowBase::SetTitle(title.GetString());
    SetText(text);
    if (modal != 0) {
        ShowDialog();
    } else {
        CThemeWindowBase::Show();
    }
    return 1;
}

void CKzDlgWait::SetText(CString text) {
    m_text->SetText(text.IsEmpty() ? CString(kDefaultText) : text);
    UpdateLayout();
}

CString CKzDlgWait::GetText() const {
    return m_text->GetText();
}
