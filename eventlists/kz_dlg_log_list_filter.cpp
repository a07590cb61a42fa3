#include "eventlists/kz_dlg_log_list_filter.h"

#include <vector>

#include "frame/element_helpers.h"
#include "platform/theme/theme_events.h"

namespace {
constexpr const char kNameListName[] = "CheckListName";
constexpr const char kTypeListName[] = "CheckListType";
// A mouse event with this code is a click of the element that raised it.
constexpr int kMouseClick = 1000;
}  // namespace

void CKzDlgLogListFilter::Show() {
    if (m_runningModally) {
        CThemeWindow::Show();
        return;
    }
    m_runningModally = true;
    SetMarkupFile(kMarkupFile);
    ShowDialog();
    m_runningModally = false;
}

int CKzDlgLogListFilter::CreateElement(IThemeElement* parent) {
    const int created = CThemeWindow::CreateElement(parent);
    SetDialogResult(0);
    m_nameList = FindChild<IUserCheckButtonList>(this, kNameListName);
    m_typeList = FindChild<IUserCheckButtonList>(this, kTypeListName);
    if (m_model == nullptr) {
        return created;
    }
    FillCheckList(m_nameList, CEventListFilter::kNameChecks);
    FillCheckList(m_typeList, CEventListFilter::kTypeChecks);
    // At opening the names keep their own ticks; only their enabled state follows the type.
    PropagateAllTypes(1);
    if (m_nameList != nullptr) {
        m_nameList->FinishLoad();
    }
    if (m_typeList != nullptr) {
        m_typeList->FinishLoad();
    }
    return created;
}

void CKzDlgLogListFilter::FillCheckList(IUserCheckButtonList* list, int map) {
    if (list == nullptr) {
        return;
    }
    for (const auto& [key, check] : m_model->GetChecks(map)) {
        list->AddItem(key, check.text, check.check);
    }
    list->UpdateItems();
}

void CKzDlgLogListFilter::PropagateType(const CString& type, int refresh, int keep) {
    const std::vector<CString>* names = m_model != nullptr ? m_model->FindNames(type) : nullptr;
    if (names == nullptr || m_typeList == nullptr || m_nameList == nullptr) {
        return;
    }
    const int state = m_typeList->GetItemCheck(type);
    for (const CString& name : *names) {
        const CString key = CEventListFilter::NameKey(type, name);
        if (state != 0 && keep == 0) {
            m_nameList->SetItemCheck(key, 1);
        }
        m_nameList->EnableItem(key, state);
    }
    if (refresh != 0) {
        RefreshNames();
    }
}

void CKzDlgLogListFilter::PropagateAllTypes(int keep) {
    if (m_model == nullptr) {
        return;
    }
    for (const auto& entry : m_model->GetChecks(CEventListFilter::kTypeChecks)) {
        PropagateType(entry.first, 0, keep);
    }
    RefreshNames();
}

void CKzDlgLogListFilter::RefreshNames() {
    if (m_nameList != nullptr) {
        m_nameList->UpdateItems();
    }
    UpdateLayout();
}

void CKzDlgLogListFilter::ReadChecks(int map, IUserCheckButtonList* list) {
    if (list == nullptr) {
        return;
    }
    m_model->ClearChecks(map);
    std::vector<CString> ticked;
    list->GetTickedKeys(ticked);
    for (const CString& key : ticked) {
        m_model->SetCheck(map, key, 1);
    }
}

void CKzDlgLogListFilter::ApplyChecks() {
    SetDialogResult(kConfirmed);
    if (m_model != nullptr) {
        ReadChecks(CEventListFilter::kNameChecks, m_nameList);
        ReadChecks(CEventListFilter::kTypeChecks, m_typeList);
    }
    Close();
}

int CKzDlgLogListFilter::OnEvent(IThemeEvent* event) {
    const CString name = event->GetName();
    const bool clicked = event->IsType("CThemeEventButton") ||
                         (event->IsType("CThemeEventMouse") && event->GetParam1() == kMouseClick);
    if (clicked && (name == "Close" || name == "Cancel")) {
        Close();
    } else if (clicked && name == "Ok") {
        ApplyChecks();
    } else if (auto* item = dynamic_cast<Event_CUserCheckButtonList_Item*>(event); item != nullptr) {
        if (name == kTypeListName) {
            PropagateType(item->GetKey(), 1, 0);
        }
    } else if (event->IsType("Event_CUserCheckButtonList_SelectAll") && name == kTypeListName) {
        PropagateAllTypes(0);
    }
    CThemeWindow::OnEvent(event);
    return 1;
}
