/*
 * Lists the files of a loaded day from a text table. OnDayLoaded builds m_table from the search
 * result, FillList binds it and makes the rows, and cell texts are then read from the table on
 * request. A double click takes the row's time from the same table and hands it to m_eventMsg.
 */
#include "eventlists/user_playback_event_list_file.h"

#include "contracts/playback_data.h"
#include "contracts/user_playback_event_msg.h"
#include "eventlists/file_table.h"
#include "frame/element_helpers.h"
#include "frame/theme_text.h"
#include "platform/data/change_type.h"
#include "platform/data/kz_search_day.h"
#include "platform/data/system_api.h"
#include "platform/data/test_time.h"
#include "platform/theme/theme_controls.h"

int CUserPlaybackEventList_File::CreateElement(IThemeElement* parent) {
    const int created = CThemeControlUserImp::CreateElement(parent);
    AddEventHander(this);
    m_view.Bind(this);
    m_title = FindChild<IThemeEleTextBlock>(this, "EventListTitle");
    // The keys are column names looked up in the bound table, so they must match the names in its
    // header. The order of the calls is the order on screen.
    AddColumn(GetThemeText("Sys_Time"), 140, "TimeRange");
    AddColumn(GetThemeText("Sys_Channel"), 40, "Channel");
    CString size;
    size.Format("%s (MB)", GetThemeText("Sys_Size").GetString());
    AddColumn(size, 60, "Size");
    SetTitle(GetThemeText("PlaybackMain_62", "F文件列表"));
    // This list has no filter.
    ShowElement(this, "Filter", 0, 1);
    return created;
}

int CUserPlaybackEventList_File::DestroyElement() {
    DelEventHander(this);
    // m_columns refers to m_view, so the view is emptied by assignment; the object and the
    // reference to it stay valid.
    m_view = CEventListView();
    m_title = nullptr;
    return CThemeControlUserImp::DestroyElement();
}

void CUserPlaybackEventList_File::SetTitle(const char* text) {
    SetElementText(m_title, text);
}

// The date is not used, as the search object already holds the day. Without a search result the
// previous list stays.
void CUserPlaybackEventList_File::OnDayLoaded(int, int, int) {
    CKzSearchDay* search = m_data != nullptr ? m_data->GetSearchDay() : nullptr;
    if (search == nullptr || search->GetSearchFileChannelInfo() == nullptr) {
        return;
    }
    // The table is refilled in place, so FillList must follow to find the columns again and
    // replace the old rows.
    BuildFileTable(*search->GetSearchFileChannelInfo(), m_table);
    FillList(&m_table);
}

// Keeps a pointer to the table, which must outlive its rows. A null table empties the list.
void CUserPlaybackEventList_File::FillList(CStringSplit* table) {
    CFTestTime stopwatch;
    stopwatch.Start();
    // Binding comes before the rows, so that a text request for a new row already meets the new
    // column indices.
    m_columns.Bind(table);
    stopwatch.TraceTime("====== 1");
    // Drawing is off while rows are removed and inserted, so the list is not painted half filled.
    // Without a list control both switches are skipped.
    if (CListCtrl* list = m_view.GetList()) {
        list->SetRedraw(FALSE);
    }
    m_view.DeleteAllRows();
    stopwatch.TraceTime("====== 2");
    const int rows = table != nullptr ? table->GetRowCount() : 0;
    m_view.InsertRows(rows);
    if (CListCtrl* list = m_view.GetList()) {
        list->SetRedraw(TRUE);
    }
    CString count;
    count.Format("========== 个数 %d", rows);
    stopwatch.TraceAllTime(count);
}

int CUserPlaybackEventList_File::OnListEvent(IThemeEvent* event) {
    CEventListView::SRowAction action;
    if (!m_view.ReadRowAction(event, action)) {
        return 0;
    }
    // Checks the row against the table bound last, which need not be m_table, since FillList
    // accepts any table.
    const CStringSplit* shown = m_columns.Source().table;
    if (action.code == CThemeEvent_ListCtrl::kDoubleClick && shown != nullptr && action.row >= 0 &&
        action.row < shown->GetRowCount()) {
        const COleDateTime time = m_columns.RowTime(action.row);
        CFSystemApi::Trace("\nKZ_Playback: click Time = %s ", CFChangeType::FAllChangeType(time).GetString());
        if (m_eventMsg != nullptr) {
            m_eventMsg->PlayAt(time);
        }
    }
    return 1;
}

// A text request ends here; any other event goes to OnListEvent, whose 0 tells that it was not
// handled.
int CUserPlaybackEventList_File::OnEvent(IThemeEvent* event) {
    CThemeControlUserImp::OnEvent(event);
    if (NMLVDISPINFOA* request = CEventListView::TextRequest(event)) {
        CEventListView::AnswerText(request, GetCellText(request->item.iItem, request->item.iSubItem));
        return 1;
    }
    return OnListEvent(event);
}
