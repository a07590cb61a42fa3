#include "eventlists/event_list_view.h"

#include <algorithm>
#include <cstring>

#include "eventlists/column_width.h"
#include "frame/element_helpers.h"
#include "platform/theme/theme_ext_object.h"

namespace {

int ColumnCount(const CListCtrl& list) {
    auto* header = reinterpret_cast<HWND>(SendMessageA(list.GetSafeHwnd(), LVM_GETHEADER, 0, 0));
    const int count = header != nullptr ? static_cast<int>(SendMessageA(header, HDM_GETITEMCOUNT, 0, 0)) : 0;
    return std::max(count, 0);
}

}  // namespace

void CEventListView::Bind(IThemeElement* root) {
    m_listElement = FindChild<IThemeElement>(root, kListName);
    m_list = dynamic_cast<CListCtrl*>(m_listElement);
}

CListCtrl* CEventListView::GetList() const {
    return m_list != nullptr && m_list->GetSafeHwnd() != nullptr ? m_list : nullptr;
}

int CEventListView::AddColumn(const char* header, int width) {
    CListCtrl* list = GetList();
    if (list == nullptr) {
        return -1;
    }
    return list->InsertColumn(ColumnCount(*list), header, LVCFMT_LEFT,
                              FitColumnWidth(list->GetSafeHwnd(), header, width));
}

void CEventListView::SetRowCount(int count) {
    if (CListCtrl* list = GetList()) {
        list->SetItemCountEx(count, LVSICF_NOSCROLL);
        // The rows in view may show other records now; redrawing each of a long list's rows would take
        // seconds.
        list->Invalidate(FALSE);
    }
}

void CEventListView::InsertRows(int count) {
    CListCtrl* list = GetList();
    if (list == nullptr) {
        return;
    }
    const int first = list->GetItemCount();
    if ((list->GetStyle() & LVS_OWNERDATA) != 0) {
        list->SetItemCountEx(first + count, LVSICF_NOSCROLL);
        return;
    }
    const int columns = ColumnCount(*list);
    for (int row = first; row < first + count; ++row) {
        list->InsertItem(row, LPSTR_TEXTCALLBACKA);
        for (int column = 1; column < columns; ++column) {
            list->SetItemText(row, column, LPSTR_TEXTCALLBACKA);
        }
    }
}

void CEventListView::DeleteAllRows() {
    if (CListCtrl* list = GetList()) {
        list->DeleteAllItems();
        list->SetItemCountEx(0, 0);
    }
}

int CEventListView::GetFirstSelectedRow() const {
    CListCtrl* list = GetList();
    return list != nullptr ? list->GetNextItem(-1, LVNI_SELECTED) : -1;
}

void CEventListView::SelectOnly(int row, int previous) {
    CListCtrl* list = GetList();
    if (list == nullptr) {
        return;
    }
    // Row -1 addresses every row of a list view.
    list->SetItemState(previous, 0, LVIS_SELECTED | LVIS_FOCUSED);
    list->SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    list->EnsureVisible(row, TRUE);
}

NMLVDISPINFOA* CEventListView::TextRequest(IThemeEvent* event) {
    auto* display = dynamic_cast<CThemeEvent_ListCtrl_AddData*>(event);
    if (display == nullptr) {
        return nullptr;
    }
    NMLVDISPINFOA* request = display->GetRequest();
    if (request == nullptr || (request->item.mask & LVIF_TEXT) == 0 || request->item.pszText == nullptr ||
        request->item.cchTextMax <= 0) {
        return nullptr;
    }
    return request;
}

void CEventListView::AnswerText(NMLVDISPINFOA* request, const char* text) {
    const std::size_t room = static_cast<std::size_t>(request->item.cchTextMax) - 1;
    const std::size_t length = std::min(std::strlen(text), room);
    std::memcpy(request->item.pszText, text, length);
    request->item.pszText[length] = '\0';
}

bool CEventListView::ReadRowAction(IThemeEvent* event, SRowAction& action) {
    auto* rowEvent = dynamic_cast<CThemeEvent_ListCtrl*>(event);
    if (rowEvent == nullptr || rowEvent->IsHandled()) {
        return false;
    }
    rowEvent->SetHandled();
    action.code = rowEvent->GetCode();
    action.row = rowEvent->GetRow();
    if (action.code == CThemeEvent_ListCtrl::kRightClick && action.row >= 0) {
        OpenContextMenu();
    }
    return true;
}

void CEventListView::OpenContextMenu() {
    auto* holder = dynamic_cast<IThemeExtObjectHolder*>(m_listElement);
    IThemeExtObject* menu = holder != nullptr ? holder->GetExtObject() : nullptr;
    if (menu != nullptr) {
        menu->Open(kOpenAtMouse);
    }
}
