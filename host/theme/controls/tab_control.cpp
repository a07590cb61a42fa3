#include "host/theme/controls/tab_control.h"

#include <algorithm>

#include "host/theme/dark_theme.h"
#include "host/theme/device_context.h"
#include "host/theme/text_painter.h"
#include "platform/theme/theme_events.h"

namespace {
constexpr int kHeaderPaddingX = 12;
constexpr int kHeaderPaddingY = 5;
constexpr int kSelectedMark = 2;
}  // namespace

int CThemeTabControl::SetSelectedIndex(int index) {
    const int result = m_selected.Store(index);
    InvalidateMeasure();
    if (GetRenderWnd() != nullptr) {
        UpdateLayout();
    }
    return result;
}

CString CThemeTabControl::HeaderText(int page) {
    auto* item = dynamic_cast<CThemeTabItem*>(GetChildElement(page));
    if (item != nullptr) {
        return item->GetHeader();
    }
    IThemeElement* child = GetChildElement(page);
    return child != nullptr ? child->GetName() : CString();
}

int CThemeTabControl::HeaderHeight() {
    return text_painter::Measure(GetControlFont(), CString(" ")).cy + 2 * kHeaderPaddingY;
}

std::vector<CThemeTabControl::SHeader> CThemeTabControl::Headers() {
    std::vector<SHeader> headers;
    const CRect inner = ContentRect();
    int left = inner.left;
    for (int i = 0; i < GetChildElementCount(); ++i) {
        if (GetChildElement(i)->GetVisibility() == VisibilityType::Collapsed) {
            continue;
        }
        const int width = text_painter::Measure(GetControlFont(), HeaderText(i)).cx + 2 * kHeaderPaddingX;
        headers.push_back({i, CRect(left, inner.top, left + width, inner.top + HeaderHeight())});
        left += width;
    }
    return headers;
}

CSize CThemeTabControl::MeasureOverride(CSize available) {
    const int header = HeaderHeight();
    CSize page(0, 0);
    if (IThemeElement* selected = GetChildElement(m_selected.Get())) {
        page = selected->Measure(CSize(available.cx, std::max<LONG>(available.cy - header, 0)));
    }
    return CSize(page.cx, page.cy + header);
}

void CThemeTabControl::ArrangeOverride(CRect inner) {
    const CRect content = ContentRect();
    const CRect pageArea(content.left, content.top + HeaderHeight(), content.right, content.bottom);
    for (int i = 0; i < GetChildElementCount(); ++i) {
        IThemeElement* page = GetChildElement(i);
        // Pages that are not shown get no room, so that they take no clicks and hide their windows.
        page->Arrange(i == m_selected.Get() ? pageArea : CRect(inner.left, inner.top, inner.left, inner.top));
    }
}

void CThemeTabControl::Render(CDC* dc) {
    if (dc == nullptr || GetVisibility() != VisibilityType::Visible) {
        return;
    }
    RenderSelf(dc);
    if (IThemeElement* selected = GetChildElement(m_selected.Get())) {
        selected->Render(dc);
    }
}

void CThemeTabControl::RenderSelf(CDC* dc) {
    CThemeControlBase::RenderSelf(dc);
    HDC handle = HandleOf(dc);
    const CRect inner = ContentRect();
    FillSolid(handle, CRect(inner.left, inner.top, inner.right, inner.top + HeaderHeight()),
              dark_theme::kSurface);
    for (const SHeader& header : Headers()) {
        const bool selected = header.page == m_selected.Get();
        if (selected) {
            FillSolid(handle, header.area, dark_theme::kSurfaceHover);
            FillSolid(handle,
                      CRect(header.area.left, header.area.bottom - kSelectedMark, header.area.right,
                            header.area.bottom),
                      dark_theme::kAccent);
        }
        text_painter::Draw(handle, GetControlFont(),
                           GetIsEnabled() ? dark_theme::kText : dark_theme::kTextDisabled,
                           HeaderText(header.page), header.area, HorizontalAlignmentType::Center,
                           VerticalAlignmentType::Center);
    }
}

bool CThemeTabControl::OnMouseInput(UINT message, CPoint point) {
    if (message != WM_LBUTTONUP) {
        return message == WM_LBUTTONDOWN;
    }
    for (const SHeader& header : Headers()) {
        if (header.area.PtInRect(point) && header.page != m_selected.Get()) {
            SetSelectedIndex(header.page);
            CThemeEventButton event;
            event.SetName(kSelectionChangedEvent);
            event.SetSender(reinterpret_cast<std::intptr_t>(static_cast<IThemeElement*>(this)));
            event.SetParam1(header.page);
            RaiseEvent(&event);
            return true;
        }
    }
    return false;
}
