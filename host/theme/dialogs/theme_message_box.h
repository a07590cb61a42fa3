#pragma once
#include "frame/theme_templates.h"
#include "platform/theme/message_box.h"

class CMessageText;
class CThemeButton;

// The themed message box ("CThemeMessageBox"): the text above an OK button, or above Yes and No for a
// question. Enter answers OK or yes; Escape and the close box answer no.
class CThemeMessageBox final : public CThemeWindow<CThemeMessageBox, IMessageBox> {
  public:
    CThemeMessageBox();
    int ShowMessage(const char* text, const char* caption, int kind) override;
    int OnEvent(IThemeEvent* event) override;

    static constexpr char kOkName[] = "Ok";
    static constexpr char kYesName[] = "Yes";
    static constexpr char kNoName[] = "No";

  private:
    void Build(const char* text, int kind);
};
