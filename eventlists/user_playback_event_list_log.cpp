/*
 * Translates a day's raw log table into records and shows them in a three-column list that a
 * dialog can filter. SetLogData fills m_records, and ShowRecords then builds the display table
 * either from all of them or from the filter's result. Cell text is not pushed into the list: the
 * list asks for it through OnEvent, and GetCellText reads it by way of m_columns, which was handed
 * the address of m_table. Clear therefore detaches m_columns along with emptying the table.
 */
#include "eventlists/user_playback_event_list_log.h"

#include "contracts/playback_data.h"
#include "eventlists/device_log_rows.h"
#include "eventlists/kz_dlg_log_list_filter.h"
#include "eventlists/table_text.h"
#include "frame/element_helpers.h"
#include "frame/theme_text.h"
#include "platform/theme/theme_controls.h"

namespace {

constexpr const char kDisplayHeader[] = "Time,Type,Info;";
constexpr int kTimeColumn = 0;
constexpr int kClockLength = 8;  // "HH:MM:SS" at the end of the time text

enum ERawLogField : int { kRawTime = 0, kRawCode = 1, kRawDetail = 2 };

}  // namespace

int CUserPlaybackEventList_Log::CreateElement(IThemeElement* parent) {
    const int created = CThemeControlUserImp::CreateElement(parent);
    AddEventHander(this);
    m_view.Bind(this);
    m_title = FindChild<IThemeEleTextBlock>(this, "EventListTitle");
    AddColumn(GetThemeText("Sys_Time"), 60, "Time");
    AddColumn(GetThemeText("Sys_Type"), 95, "Type");
    AddColumn(GetThemeText("Sys_Info"), 100, "Info");
    SetElementText(m_title, GetThemeText("Sys_Log"));
    return created;
}

int CUserPlaybackEventList_Log::DestroyElement() {
    DelEventHander(this);
    // Assigning a fresh view drops the binding made in CreateElement, while m_columns, which was
    // built on m_view, still refers to the same member.
    m_view = CEventListView();
    m_title = nullptr;
    return CThemeControlUserImp::DestroyElement();
}

void CUserPlaybackEventList_Log::Clear() {
    m_view.DeleteAllRows();
    m_table.ClearAll();
    m_columns.Fill(nullptr);
    m_records.clear();
    m_filter.Clear();
    // The pointer came from the filter that was just cleared, so no old result may be reached
    // through it.
    m_shown = nullptr;
}

void CUserPlaybackEventList_Log::OnLogLoaded() {
    CKzSearchDay* search = m_data != nullptr ? m_data->GetSearchDay() : nullptr;
    if (search != nullptr) {
        SetLogData(search->UserLog_GetData());
    }
}

void CUserPlaybackEventList_Log::SetLogData(CStringSplit* rawLog) {
    Clear();
    // Clear has already run, so a null log leaves an empty list instead of the previous day's
    // rows.
    if (rawLog == nullptr) {
        return;
    }
    // Every row is read: rows that are no log entry (the table's closing count) carry no known code.
    for (int row = 0; row < rawLog->GetRowCount(); ++row) {
        SDeviceLogRow translated;
        if (TranslateDeviceLogRow(rawLog->GetData(row, kRawTime), rawLog->GetData(row, kRawCode),
                                  rawLog->GetData(row, kRawDetail), translated)) {
            AddRecord(translated.time, translated.type, translated.info);
        }
    }
    rawLog->ClearAll();
    ShowRecords(m_records);
    m_filter.Init(&m_records);
}

// The fields are used by position, not by name: the time text goes into m_detail and the info into
// m_name. ShowRecords reads them back in the same way, so both must change together.
void CUserPlaybackEventList_Log::AddRecord(const CString& time, const CString& type, const CString& info) {
    SSearchEventDataIo record;
    record.m_detail = time;
    record.m_type = type;
    record.m_name = info;
    m_records.push_back(record);
}

void CUserPlaybackEventList_Log::ShowRecords(const std::vector<SSearchEventDataIo>& records) {
    m_view.DeleteAllRows();
    // Quoted as the table reads them, so that a separator in a recorder's text stays inside its field.
    CTableText text(kDisplayHeader);
    for (const SSearchEventDataIo& record : records) {
        text.AddRecord({record.m_detail, record.m_type, record.m_name});
    }
    m_table.ClearAll();
    m_table.Init(text.GetText());
    FillList(&m_table);
}

CString CUserPlaybackEventList_Log::GetCellText(int row, int column) const {
    const CString text = m_columns.CellText(row, column);
    // The table keeps the whole time text and only the display is cut: "2024-05-01 13:45:10" shows
    // as "13:45:10", and a text of eight characters or fewer stays whole.
    return column == kTimeColumn ? text.Right(kClockLength) : text;
}

void CUserPlaybackEventList_Log::ShowFiltered() {
    m_shown = m_filter.Filter();
    if (m_shown != nullptr) {
        ShowRecords(*m_shown);
    }
}

int CUserPlaybackEventList_Log::RunFilter() {
    CKzDlgLogListFilter dialog;
    dialog.SetModel(&m_filter);
    dialog.Show();
    // Any other result leaves the rows and m_shown as they were.
    if (dialog.GetDialogResult() != CKzDlgLogListFilter::kConfirmed) {
        return 0;
    }
    // ShowFiltered draws nothing when the filter returns null, so the rows are removed here to
    // keep the previous result from staying on screen.
    m_view.DeleteAllRows();
    ShowFiltered();
    return m_shown != nullptr ? 1 : 0;
}

int CUserPlaybackEventList_Log::OnEvent(IThemeEvent* event) {
    CThemeControlUserImp::OnEvent(event);
    if (NMLVDISPINFOA* request = CEventListView::TextRequest(event)) {
        CEventListView::AnswerText(request, GetCellText(request->item.iItem, request->item.iSubItem));
        return 1;
    }
    CEventListView::SRowAction action;
    if (m_view.ReadRowAction(event, action)) {
        return 1;  // a double click starts nothing here; a right click opened the menu
    }
    if (event->IsType("CThemeEventButton") && event->GetName() == "Filter") {
        RunFilter();
        return 1;
    }
    return 0;
}
