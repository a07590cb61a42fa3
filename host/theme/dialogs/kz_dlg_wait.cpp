/*
 * Shows a window whose content is a single wrapped text, and puts the framework's own words in
 * place of an empty title or text. Show fills in the title and text first, then opens the window
 * with or without a modal loop.
 */
#include "host/theme/dialogs/kz_dlg_wait.h"

#include "host/theme/dialogs/message_text.h"
#include "host/theme/framework_texts.h"
#include "host/theme/theme_string.h"

namespace {
constexpr int kWaitWidth = 320;
constexpr int kWaitHeight = 110;
constexpr int kMargin = 20;

// The text, or the framework's own when the opener gives none.
CString TextOrOwn(const CString& text, const framework_texts::SText& own) {
    return text.IsEmpty() ? HostLanguageText(own.key, own.fallback) : text;
}
}  // namespace

CKzDlgWait::CKzDlgWait() {
    SetWidth(kWaitWidth);
    SetHeight(kWaitHeight);
    SetResizeMode(ResizeModeType::NoResize);
    auto* text = new CMessageText();
    // Holds the new element through its set-up until SetContent hands it to the window; m_text is
    // a plain pointer and keeps nothing alive.
    const TRefPtr<IThemeElement> held = TRefPtr<IThemeElement>::Adopt(text);
    text->InitElement();
    text->SetName("WaitText");
    text->SetMargin(CRect(kMargin, kMargin, kMargin, kMargin));
    SetContent(static_cast<IDVRObject*>(text));
    m_text = text;
}

int CKzDlgWait::Show(CString title, CString text, int modal) {
    title = TextOrOwn(title, framework_texts::kWaitTitle);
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
    // The result is 1 on both paths, so it does not tell how the wait ended.
    return 1;
}

void CKzDlgWait::SetText(CString text) {
    m_text->SetText(TextOrOwn(text, framework_texts::kWaitText));
    UpdateLayout();
}

CString CKzDlgWait::GetText() const {
    return m_text->GetText();
}
