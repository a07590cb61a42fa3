#pragma once
#include "frame/theme_templates.h"
#include "platform/theme/theme_control_content_base.h"
#include "platform/theme/theme_controls.h"

// A line of text, from its "Text" property. Registered as "TextBlock".
class CThemeTextBlock final : public CThemeControlContent<CThemeTextBlock, IThemeEleTextBlock> {
  public:
    CString GetText() override { return m_text.Get(); }
    int SetText(CString text) override;

  protected:
    CSize MeasureContent(CSize available) override;
    void RenderContent(CDC* dc, const CRect& inner) override;

  private:
    TProperty<&IThemeEleTextBlock::SetText> m_text{this, "Text"};
};
