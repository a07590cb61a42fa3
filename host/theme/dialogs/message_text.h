#pragma once
#include "frame/theme_templates.h"
#include "platform/theme/theme_control_base.h"

// Text of several lines, broken at words to the width it is given; "\n" starts a new line.
class CMessageText final : public CThemeControlContent<CMessageText, IThemeControl> {
  public:
    void SetText(const CString& text);
    CString GetText() const { return m_text; }

  protected:
    CSize MeasureContent(CSize available) override;
    void RenderContent(CDC* dc, const CRect& inner) override;

  private:
    CString m_text;
};
