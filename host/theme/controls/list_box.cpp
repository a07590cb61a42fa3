/*
 * Lays out list items in a row or column and implements a clickable entry with a title above a
 * value. The list box keeps no item list of its own: its items are its child elements, and the
 * stack layout helpers measure and place them. The entry turns a press and release into one call
 * to its listener and leaves its ticked state unchanged until SetTicked is called.
 */
#include "host/theme/controls/list_box.h"

#include <algorithm>

#include "host/theme/dark_theme.h"
#include "host/theme/device_context.h"
#include "host/theme/controls/stack_layout.h"
#include "host/theme/layout_math.h"
#include "host/theme/text_painter.h"

namespace {
constexpr int kItemPaddingX = 10;
constexpr int kItemPaddingY = 4;
constexpr int kTickThickness = 3;
constexpr int kLineGap = 2;
}  // namespace

int CThemeListBox::AppendItem(IThemeControlListBoxItem* item) {
    if (item == nullptr) {
        return 0;
    }
    const int result = AddChildElement(item, nullptr);
    InvalidateMeasure();
    return result;
}

IThemeControlListBoxItem* CThemeListBox::GetItem(int index) {
    // Gives null when the child is not a list box item.
    return dynamic_cast<IThemeControlListBoxItem*>(GetChildElement(index));
}

void CThemeListBox::ClearItems() {
    // Takes the last child each time; the loop ends because DelChildElement lowers the count. The
    // element is destroyed while it is still a child, and then removed.
    while (GetChildElementCount() > 0) {
        IThemeElement* last = GetChildElement(GetChildElementCount() - 1);
        last->DestroyElement();
        DelChildElement(last);
    }
}

CSize CThemeListBox::MeasureOverride(CSize available) {
    return MeasureStackedChildren(*this, available, IsHorizontal());
}

void CThemeListBox::ArrangeOverride(CRect inner) {
    ArrangeStackedChildren(*this, inner, IsHorizontal());
}

CUserRadioButtonText::CUserRadioButtonText() {
    // The CRect holds four margins here, left, top, right and bottom, not a rectangle.
    SetPadding(CRect(kItemPaddingX, kItemPaddingY, kItemPaddingX, kItemPaddingY));
}

// A repaint is enough: MeasureContent reserves room for the underline whether ticked or not, so
// ticking moves nothing.
void CUserRadioButtonText::SetTicked(int ticked) {
    m_ticked = ticked != 0;
    InvalidateVisual();
}

void CUserRadioButtonText::SetValueText(CString text) {
    // The same value again costs neither a new layout nor a repaint.
    if (m_value == text) {
        return;
    }
    m_value = text;
    InvalidateMeasure();
    InvalidateVisual();
}

void CUserRadioButtonText::SetTitleText(CString text) {
    m_title = text;
    InvalidateMeasure();
    InvalidateVisual();
}

void CUserRadioButtonText::SetIdAndGroup(CString itemId, CString groupId) {
    m_itemId = itemId;
    m_groupId = groupId;
    SetName(itemId);
}

bool CUserRadioButtonText::OnMouseInput(UINT message, CPoint point) {
    if (message == WM_LBUTTONDOWN) {
        m_pressed = true;
        return true;
    }
    if (message != WM_LBUTTONUP) {
        return message == WM_MOUSEMOVE;
    }
    // A click needs both press and release on this element. Releasing elsewhere clears the press
    // without telling the listener, so a later release alone does not count.
    const bool clicked = m_pressed && HitTestElement(point.x, point.y) != 0;
    m_pressed = false;
    if (clicked && m_listener != nullptr) {
        m_listener->OnItemClick(m_itemId, m_groupId);
    }
    return true;
}

CSize CUserRadioButtonText::MeasureContent(CSize) {
    const HFONT font = GetControlFont();
    // A space stands in for an empty text, so that the line keeps its height when the text is
    // filled in later.
    const CSize title = text_painter::Measure(font, m_title.IsEmpty() ? CString(" ") : m_title);
    const CSize value = text_painter::Measure(font, m_value.IsEmpty() ? CString(" ") : m_value);
    return CSize(std::max(title.cx, value.cx), title.cy + kLineGap + value.cy + kTickThickness);
}

void CUserRadioButtonText::RenderSelf(CDC* dc) {
    HDC handle = HandleOf(dc);
    const CRect rect = GetElementRect();
    FillSolid(handle, rect, m_ticked ? dark_theme::kSurfaceHover : dark_theme::kSurface);
    const CRect inner = ContentRect();
    const HFONT font = GetControlFont();
    const int lineHeight = text_painter::Measure(font, CString(" ")).cy;
    const CRect titleArea(inner.left, inner.top, inner.right, inner.top + lineHeight);
    const CRect valueArea(inner.left, titleArea.bottom + kLineGap, inner.right,
                          titleArea.bottom + kLineGap + lineHeight);
    const COLORREF titleColour = GetIsEnabled() ? dark_theme::kText : dark_theme::kTextDisabled;
    text_painter::Draw(handle, font, titleColour, m_title, titleArea, HorizontalAlignmentType::Left,
                       VerticalAlignmentType::Center);
    text_painter::Draw(handle, font, dark_theme::kAccent, m_value, valueArea, HorizontalAlignmentType::Left,
                       VerticalAlignmentType::Center);
    if (m_ticked) {
        // The underline spans the whole element, padding included, and so uses rect, not inner.
        FillSolid(handle, CRect(rect.left, rect.bottom - kTickThickness, rect.right, rect.bottom),
                  dark_theme::kAccent);
    }
}
