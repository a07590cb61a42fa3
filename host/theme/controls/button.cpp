#include "host/theme/controls/button.h"

#include "host/theme/controls/glyph.h"
#include "host/theme/dark_theme.h"
#include "host/theme/device_context.h"
#include "host/theme/text_painter.h"
#include "platform/theme/theme_events.h"

namespace {
constexpr int kButtonPaddingX = 10;
constexpr int kButtonPaddingY = 4;
constexpr int kMarkSize = 12;
constexpr int kMarkGap = 6;
// The inset of a radio button's dot from its ring.
constexpr int kRadioDotInset = 3;

// A ring with a filled middle: a radio button's mark, round where a check box's is square.
void DrawRadioMark(HDC dc, const CRect& mark, COLORREF ring, COLORREF middle) {
    const HGDIOBJ oldPen = SelectObject(dc, GetStockObject(DC_PEN));
    const HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(DC_BRUSH));
    const COLORREF oldPenColour = SetDCPenColor(dc, ring);
    const COLORREF oldBrushColour = SetDCBrushColor(dc, dark_theme::kSurface);
    Ellipse(dc, mark.left, mark.top, mark.right, mark.bottom);
    if (middle != dark_theme::kSurface) {
        SetDCPenColor(dc, middle);
        SetDCBrushColor(dc, middle);
        Ellipse(dc, mark.left + kRadioDotInset, mark.top + kRadioDotInset, mark.right - kRadioDotInset,
                mark.bottom - kRadioDotInset);
    }
    SetDCBrushColor(dc, oldBrushColour);
    SetDCPenColor(dc, oldPenColour);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
}
}  // namespace

CThemeButton::CThemeButton(EKind kind) : m_kind(kind) {
    SetHorizontalContentAlignment(kind == EKind::Push ? HorizontalAlignmentType::Center
                                                      : HorizontalAlignmentType::Left);
    SetVerticalContentAlignment(VerticalAlignmentType::Center);
    SetPadding(kind == EKind::Push ? CRect(kButtonPaddingX, kButtonPaddingY, kButtonPaddingX, kButtonPaddingY)
                                   : CRect(kMarkSize + kMarkGap, 2, 2, 2));
}

int CThemeButton::SetCheckState(int state) {
    m_checkState = state;
    InvalidateVisual();
    return 1;
}

bool CThemeButton::OnMouseInput(UINT message, CPoint point) {
    switch (message) {
        case WM_LBUTTONDOWN:
            m_pressed = true;
            InvalidateVisual();
            return true;
        case WM_LBUTTONUP: {
            const bool clicked = m_pressed && HitTestElement(point.x, point.y) != 0;
            m_pressed = false;
            InvalidateVisual();
            if (clicked) {
                Click();
            }
            return true;
        }
        case WM_MOUSEMOVE:
            if (!GetIsMouseOver()) {
                SetIsMouseOver(true);
            }
            return true;
        default:
            return false;
    }
}

void CThemeButton::Click() {
    if (m_kind == EKind::Check) {
        SetCheckState(m_checkState == 1 ? 0 : 1);
    } else if (m_kind == EKind::Radio) {
        if (IThemeElement* parent = GetParentElement()) {
            for (int i = 0; i < parent->GetChildElementCount(); ++i) {
                auto* sibling = dynamic_cast<CThemeRadioButton*>(parent->GetChildElement(i));
                if (sibling != nullptr && sibling != this) {
                    sibling->SetCheckState(0);
                }
            }
        }
        SetCheckState(1);
    }
    CThemeEventButton event;
    event.SetName(GetName());
    event.SetSender(reinterpret_cast<std::intptr_t>(static_cast<IThemeElement*>(this)));
    event.SetParam2(m_checkState);
    RaiseEvent(&event);
    OpenNamedPopup();
}

void CThemeButton::OpenNamedPopup() {
    const CString name = m_popup.Get();
    if (name.IsEmpty()) {
        return;
    }
    for (IThemeElement* parent = GetParentElement(); parent != nullptr; parent = parent->GetParentElement()) {
        if (auto* popup = dynamic_cast<IThemeControlPopup*>(parent->FindElement(name))) {
            popup->PlaceAt(this);
            popup->Open();
            return;
        }
    }
}

CSize CThemeButton::MeasureContent(CSize available) {
    if (glyph::IsKnown(m_glyph.Get())) {
        return CSize(glyph::kSize, glyph::kSize);
    }
    const CSize text = CThemeControlContentBase::MeasureContent(available);
    return CSize(text.cx, std::max<int>(text.cy, kMarkSize));
}

void CThemeButton::RenderSelf(CDC* dc) {
    HDC handle = HandleOf(dc);
    const CRect rect = GetElementRect();
    const bool enabled = GetIsEnabled();
    if (m_kind == EKind::Push) {
        COLORREF face = dark_theme::kSurface;
        if (enabled && (m_pressed || m_checkState == 1)) {
            face = dark_theme::kAccentPressed;
        } else if (enabled && GetIsMouseOver()) {
            face = dark_theme::kSurfaceHover;
        }
        // A disabled button sinks into the window: flat, with a faint frame.
        const COLORREF frame = !enabled                        ? dark_theme::kSurface
                               : m_pressed || GetIsMouseOver() ? dark_theme::kAccent
                                                               : dark_theme::kBorder;
        if (!enabled) {
            face = dark_theme::kWindow;
        }
        if (IThemeBrush* background = GetBackground()) {
            background->FillRect(*dc, rect);
        } else {
            FillSolid(handle, rect, frame);
            FillSolid(handle, CRect(rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1), face);
        }
    } else {
        const int top = rect.top + (rect.Height() - kMarkSize) / 2;
        const CRect mark(rect.left, top, rect.left + kMarkSize, top + kMarkSize);
        const COLORREF edge = enabled ? dark_theme::kText : dark_theme::kTextDisabled;
        const COLORREF dot = enabled ? dark_theme::kAccent : dark_theme::kTextDisabled;
        if (m_kind == EKind::Radio) {
            DrawRadioMark(handle, mark, edge, m_checkState == 1 ? dot : dark_theme::kSurface);
        } else {
            FillSolid(handle, mark, edge);
            FillSolid(handle, CRect(mark.left + 1, mark.top + 1, mark.right - 1, mark.bottom - 1),
                      dark_theme::kSurface);
            if (m_checkState == 1) {
                FillSolid(handle, CRect(mark.left + 3, mark.top + 3, mark.right - 3, mark.bottom - 3), dot);
            }
        }
    }
    const COLORREF glyphColour = !enabled           ? dark_theme::kTextDisabled
                                 : GetIsMouseOver() ? dark_theme::kAccent
                                                    : dark_theme::kText;
    if (!glyph::Draw(handle, m_glyph.Get(), ContentRect(), glyphColour)) {
        RenderContent(dc, ContentRect());
    }
}
