#include "host/theme/controls/button_lists.h"

#include <algorithm>

#include "host/theme/theme_string.h"
#include "platform/theme/check_button_list_events.h"
#include "platform/theme/theme_events.h"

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
        const CSize wants = GetChildElement(i)->Measure(available);
        total.cx = std::max(total.cx, wants.cx);
        total.cy += wants.cy;
    }
    return total;
}

void CKeyedButtonColumn::ArrangeOverride(CRect inner) {
    int top = inner.top;
    for (int i = 0; i < GetChildElementCount(); ++i) {
        IThemeElement* child = GetChildElement(i);
        const int height = child->GetDesiredSize().cy;
        child->Arrange(CRect(inner.left, top, inner.right, top + height));
        top += height;
    }
}

CUserCheckButtonList::CUserCheckButtonList() {
    AddEventHander(this);
}

int CUserCheckButtonList::CreateElement(IThemeElement* parent) {
    const int result = CKeyedButtonColumn::CreateElement(parent);
    if (m_selectAll.Get() && SelectAllBox() == nullptr) {
        CThemeButton* box =
            AppendButton(new CThemeCheckBox(), kSelectAllName, HostLanguageText("Sys_SelectAll", "All"));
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
        const int check = event->GetParam1();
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
