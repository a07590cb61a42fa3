#include "host/theme/controls/button_lists.h"

#include <algorithm>

#include "host/theme/dark_theme.h"
#include "host/theme/device_context.h"
#include "host/theme/framework_texts.h"
#include "host/theme/theme_string.h"
#include "platform/theme/check_button_list_events.h"
#include "platform/theme/theme_events.h"

namespace {
constexpr int kScrollBarWidth = 10;         // pixels
constexpr int kMinimumThumb = 16;           // pixels, so that a long list's thumb can still be grabbed
constexpr int kWheelStepPixels = 48;        // pixels a wheel notch scrolls: about two items
constexpr LONG kUnboundedHeight = 1 << 20;  // each button is measured as tall as it wants
}  // namespace

CThemeButton* CKeyedButtonColumn::FindItem(const CString& key) {
    for (int i = 0; i < GetChildElementCount(); ++i) {
        auto* button = dynamic_cast<CThemeButton*>(GetChildElement(i));
        if (button != nullptr && button->GetName() == key) {
            return button;
        }
    }
    return nullptr;
}

CThemeButton* CKeyedButtonColumn::AppendButton(CThemeButton* button, const CString& key,
                                               const CString& text) {
    const TRefPtr<IThemeElement> held = TRefPtr<IThemeElement>::Adopt(button);
    button->InitElement();
    button->SetName(key);
    auto* caption = new CThemeString();
    caption->SetString(text.GetString());
    const TRefPtr<IDVRObject> heldCaption = TRefPtr<IDVRObject>::Adopt(caption);
    button->SetContent(caption);
    AddChildElement(button, nullptr);
    return button;
}

void CKeyedButtonColumn::RemoveAll(const char* keep) {
    for (int i = GetChildElementCount() - 1; i >= 0; --i) {
        IThemeElement* child = GetChildElement(i);
        if (keep == nullptr || child->GetName() != keep) {
            DelChildElement(child);
        }
    }
    Relayout();
}

void CKeyedButtonColumn::Relayout() {
    InvalidateMeasure();
    UpdateLayout();
}

CSize CKeyedButtonColumn::MeasureOverride(CSize available) {
    CSize total(0, 0);
    for (int i = 0; i < GetChildElementCount(); ++i) {
        const CSize wants = GetChildElement(i)->Measure(CSize(available.cx, kUnboundedHeight));
        total.cx = std::max(total.cx, wants.cx);
        total.cy += wants.cy;
    }
    // What does not fit scrolls, so the list asks for no more than it is offered.
    if (total.cy > available.cy) {
        total.cx += kScrollBarWidth;
        total.cy = available.cy;
    }
    return total;
}

void CKeyedButtonColumn::ArrangeOverride(CRect inner) {
    m_contentHeight = 0;
    for (int i = 0; i < GetChildElementCount(); ++i) {
        m_contentHeight += GetChildElement(i)->GetDesiredSize().cy;
    }
    m_viewHeight = inner.Height();
    m_scroll = std::clamp(m_scroll, 0, ScrollRange());
    const int right = ScrollRange() > 0 ? inner.right - kScrollBarWidth : inner.right;
    int top = inner.top - m_scroll;
    for (int i = 0; i < GetChildElementCount(); ++i) {
        IThemeElement* child = GetChildElement(i);
        const int height = child->GetDesiredSize().cy;
        child->Arrange(CRect(inner.left, top, right, top + height));
        top += height;
    }
}

void CKeyedButtonColumn::ScrollTo(int offset) {
    const int clamped = std::clamp(offset, 0, ScrollRange());
    if (clamped == m_scroll) {
        return;
    }
    m_scroll = clamped;
    ArrangeOverride(ContentRect());
    InvalidateVisual();
}

CRect CKeyedButtonColumn::ScrollTrack() {
    const CRect inner = ContentRect();
    return CRect(inner.right - kScrollBarWidth, inner.top, inner.right, inner.bottom);
}

CRect CKeyedButtonColumn::ScrollThumb() {
    const CRect track = ScrollTrack();
    if (m_contentHeight <= 0) {
        return track;
    }
    const int length = std::max(kMinimumThumb, track.Height() * m_viewHeight / m_contentHeight);
    const int travel = track.Height() - length;
    const int top = track.top + (ScrollRange() > 0 ? travel * m_scroll / ScrollRange() : 0);
    return CRect(track.left, top, track.right, top + length);
}

void CKeyedButtonColumn::Render(CDC* dc) {
    if (dc == nullptr || GetVisibility() != VisibilityType::Visible) {
        return;
    }
    HDC handle = HandleOf(dc);
    const CRect inner = ContentRect();
    // Buttons scrolled partly out of view are cut at the list's edges.
    const int saved = SaveDC(handle);
    IntersectClipRect(handle, inner.left, inner.top, inner.right, inner.bottom);
    CThemeControlBase::Render(dc);
    RestoreDC(handle, saved);
    if (ScrollRange() > 0) {
        FillSolid(handle, ScrollTrack(), dark_theme::kSurface);
        const CRect thumb = ScrollThumb();
        FillSolid(handle, CRect(thumb.left + 2, thumb.top, thumb.right - 2, thumb.bottom),
                  m_dragging ? dark_theme::kAccent : dark_theme::kTextDisabled);
    }
}

bool CKeyedButtonColumn::OnMouseInput(UINT message, CPoint point) {
    if (ScrollRange() <= 0) {
        return false;
    }
    switch (message) {
        case WM_LBUTTONDOWN: {
            if (!ScrollTrack().PtInRect(point)) {
                return false;
            }
            const CRect thumb = ScrollThumb();
            if (point.y < thumb.top) {
                ScrollTo(m_scroll - m_viewHeight);
            } else if (point.y >= thumb.bottom) {
                ScrollTo(m_scroll + m_viewHeight);
            } else {
                m_dragging = true;
                m_grabOffset = point.y - thumb.top;
                InvalidateVisual();
            }
            return true;
        }
        case WM_MOUSEMOVE:
            if (m_dragging) {
                const CRect track = ScrollTrack();
                const int travel = track.Height() - ScrollThumb().Height();
                if (travel > 0) {
                    ScrollTo((point.y - m_grabOffset - track.top) * ScrollRange() / travel);
                }
            }
            return m_dragging;
        case WM_LBUTTONUP:
            if (m_dragging) {
                m_dragging = false;
                InvalidateVisual();
                return true;
            }
            return false;
        default:
            return false;
    }
}

bool CKeyedButtonColumn::OnMouseWheel(int delta, CPoint) {
    if (ScrollRange() <= 0) {
        return false;
    }
    ScrollTo(m_scroll - delta * kWheelStepPixels / WHEEL_DELTA);
    return true;
}

CUserCheckButtonList::CUserCheckButtonList() {
    AddEventHander(this);
}

int CUserCheckButtonList::CreateElement(IThemeElement* parent) {
    const int result = CKeyedButtonColumn::CreateElement(parent);
    if (m_selectAll.Get() && SelectAllBox() == nullptr) {
        CThemeButton* box = AppendButton(
            new CThemeCheckBox(), kSelectAllName,
            HostLanguageText(framework_texts::kSelectAll.key, framework_texts::kSelectAll.fallback));
        // The box stands above the items, whenever they were added.
        const TRefPtr<IThemeElement> held = TRefPtr<IThemeElement>::Share(box);
        DelChildElement(box);
        AddChildElement(box, GetChildElement(0));
    }
    return result;
}

CThemeButton* CUserCheckButtonList::SelectAllBox() {
    return m_selectAll.Get() ? FindItem(kSelectAllName) : nullptr;
}

int CUserCheckButtonList::OnEvent(IThemeEvent* event) {
    if (!event->IsType("CThemeEventButton")) {
        return CThemeControlBase::OnEvent(event);
    }
    auto* sender = reinterpret_cast<IThemeElement*>(event->GetSender());
    if (sender == nullptr || sender->GetParentElement() != this) {
        return 0;
    }
    if (sender->GetName() == kSelectAllName) {
        const int check = event->GetParam2();
        for (int i = 0; i < GetChildElementCount(); ++i) {
            auto* button = dynamic_cast<CThemeButton*>(GetChildElement(i));
            if (button != nullptr && button->GetIsEnabled()) {
                button->SetCheckState(check);
            }
        }
        Event_CUserCheckButtonList_SelectAll all(GetName());
        all.SetSender(reinterpret_cast<std::intptr_t>(static_cast<IThemeElement*>(this)));
        RaiseEvent(&all);
        return 1;
    }
    Event_CUserCheckButtonList_Item item(GetName(), sender->GetName());
    item.SetSender(reinterpret_cast<std::intptr_t>(static_cast<IThemeElement*>(this)));
    RaiseEvent(&item);
    return 1;
}

void CUserCheckButtonList::AddItem(CString key, CString text, int check) {
    CThemeButton* button = AppendButton(new CThemeCheckBox(), key, text);
    button->SetCheckState(check != 0 ? 1 : 0);
}

int CUserCheckButtonList::GetItemCheck(CString key) {
    CThemeButton* button = FindItem(key);
    return button != nullptr && button->GetCheckState() == 1 ? 1 : 0;
}

void CUserCheckButtonList::SetItemCheck(CString key, int check) {
    if (CThemeButton* button = FindItem(key)) {
        button->SetCheckState(check != 0 ? 1 : 0);
    }
}

void CUserCheckButtonList::EnableItem(CString key, int enabled) {
    if (CThemeButton* button = FindItem(key)) {
        button->SetIsEnabled(enabled != 0);
        button->InvalidateVisual();
    }
}

void CUserCheckButtonList::GetTickedKeys(std::vector<CString>& keys) {
    keys.clear();
    for (int i = 0; i < GetChildElementCount(); ++i) {
        auto* button = dynamic_cast<CThemeButton*>(GetChildElement(i));
        if (button != nullptr && button != SelectAllBox() && button->GetCheckState() == 1 &&
            button->GetIsEnabled()) {
            keys.push_back(button->GetName());
        }
    }
}

CUserRadioButtonList::CUserRadioButtonList() {
    AddEventHander(this);
}

void CUserRadioButtonList::AddItem(CString key, CString text) {
    AppendButton(new CThemeRadioButton(), key, text);
}

void CUserRadioButtonList::SetItemCheck(CString key, int check) {
    CThemeButton* chosen = FindItem(key);
    if (chosen == nullptr) {
        return;
    }
    if (check != 0) {
        for (int i = 0; i < GetChildElementCount(); ++i) {
            if (auto* button = dynamic_cast<CThemeButton*>(GetChildElement(i))) {
                button->SetCheckState(0);
            }
        }
    }
    chosen->SetCheckState(check != 0 ? 1 : 0);
}

CString CUserRadioButtonList::GetCheckedKey() {
    for (int i = 0; i < GetChildElementCount(); ++i) {
        auto* button = dynamic_cast<CThemeButton*>(GetChildElement(i));
        if (button != nullptr && button->GetCheckState() == 1) {
            return button->GetName();
        }
    }
    return CString();
}

int CUserRadioButtonList::OnEvent(IThemeEvent* event) {
    if (!event->IsType("CThemeEventButton")) {
        return CThemeControlBase::OnEvent(event);
    }
    auto* sender = reinterpret_cast<IThemeElement*>(event->GetSender());
    if (sender == nullptr || sender->GetParentElement() != this) {
        return 0;
    }
    Event_CUserRadioButtonList_Item chosen;
    chosen.SetName(GetName());
    chosen.SetSender(reinterpret_cast<std::intptr_t>(static_cast<IThemeElement*>(this)));
    chosen.SetItemKey(sender->GetName());
    RaiseEvent(&chosen);
    return 1;
}
