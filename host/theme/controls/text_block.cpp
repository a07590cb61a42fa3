#include "host/theme/controls/text_block.h"

#include "host/theme/device_context.h"
#include "host/theme/text_painter.h"

int CThemeTextBlock::SetText(CString text) {
    const int result = m_text.Store(text);
    InvalidateMeasure();
    InvalidateVisual();
    return result;
}

CSize CThemeTextBlock::MeasureContent(CSize) {
    return text_painter::Measure(GetControlFont(), m_text.Get());
}

void CThemeTextBlock::RenderContent(CDC* dc, const CRect& inner) {
    text_painter::Draw(HandleOf(dc), GetControlFont(), GetTextColor(), m_text.Get(), inner,
                       GetHorizontalContentAlignment(), GetVerticalContentAlignment());
}
