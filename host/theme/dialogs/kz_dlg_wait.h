#pragma once
#include "frame/theme_templates.h"
#include "platform/client/client_dialogs.h"

class CMessageText;

// The wait dialog ("CKzDlgWait"): a text while something runs. The operator cannot close it; its
// opener closes it when the work reports its end, which arrives while the dialog's loop runs.
class CKzDlgWait final : public CThemeWindow<CKzDlgWait, IKzDlgWait> {
  public:
    CKzDlgWait();
    using CThemeWindow::Show;
    int Show(CString title, CString text, int modal) override;
    void SetText(CString text) override;
    void Close() override { CThemeWindowBase::Close(); }
    void OnOK() override {}
    void OnCancel() override {}

    CString GetText() const;

  private:
    CMessageText* m_text = nullptr;  // owned by the element tree
};
