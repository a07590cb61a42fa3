/*
 * Shows one day's event records as a list that holds no text: LoadEventData keeps pointers to the
 * records, and GetCellText reads a cell when the list asks for it. m_all is the full set and
 * m_shown the filter's result; the title counts, the row count and the export buttons follow from
 * these two. SetPlayTime moves the selection along with playback, and a double click sends a
 * record's time the other way, through m_eventMsg. Because the records belong to someone else,
 * Reset must run before their owner empties them.
 */
#include "eventlists/user_playback_event_list_alarm.h"

#include "contracts/playback_data.h"
#include "contracts/user_playback_event_msg.h"
#include "eventlists/alarm_rows.h"
#include "eventlists/kz_dlg_log_list_filter.h"
#include "frame/date_time_text.h"
#include "frame/element_helpers.h"
#include "frame/theme_text.h"
#include "platform/data/data_environment.h"
#include "platform/data/ini_file.h"
#include "platform/data/system_api.h"
#include "platform/theme/theme_controls.h"
#include "platform/theme/theme_events.h"

namespace {

// The values are the list's column numbers and must keep the order of kAlarmColumns, since
// CreateElement adds the columns in that order.
enum EAlarmColumn : int { kTimeColumn = 0, kTypeColumn = 1, kNameColumn = 2, kInfoColumn = 3 };

struct SAlarmColumn {
    const char* headerKey;
    int width;
};

constexpr SAlarmColumn kAlarmColumns[] = {
    {"Sys_Time", 60}, {"Sys_Type", 70}, {"Sys_Name", 45}, {"Sys_Info", 65}};

// A user input's detail is a code; the program folder's table translates it in two steps.
constexpr int kInputKindUserCode = 1;
constexpr const char kInputTableFile[] = "Data\\SearchBlackBox.ini";

constexpr const char kTitleKey[] = "PlaybackMain_8";

// The time the list follows after a reset: no play time equals it.
COleDateTime ResetPlayTime() {
    return COleDateTime(2000, 1, 1, 1, 1, 1);
}

// The code names an input, and the input its text; an input the table does not know shows nothing.
CString TranslateUserInput(const CString& code) {
    CFIniFile table;
    table.SetPathName(CDataEnvironment::GetData()->GetPathExe() + kInputTableFile);
    const CString input = table.GetDataString("DefaultInput", code, "");
    return table.GetDataString("InputString", input, "");
}

}  // namespace

CUserPlaybackEventList_Alarm::CUserPlaybackEventList_Alarm() : m_lastPlayTime(ResetPlayTime()) {
    CFSystemApi::DirCreate(CDataEnvironment::GetData()->GetPathConfigMain() + "Report");
}

CUserPlaybackEventList_Alarm::~CUserPlaybackEventList_Alarm() {
    WaitForExports();
}

// The base class creates the element before the view is bound to it and the title is looked up in
// it.
int CUserPlaybackEventList_Alarm::CreateElement(IThemeElement* parent) {
    const int created = CThemeControlUserImp::CreateElement(parent);
    AddEventHander(this);
    m_view.Bind(this);
    m_title = FindChild<IThemeEleTextBlock>(this, "EventListTitle");
    for (const SAlarmColumn& column : kAlarmColumns) {
        m_view.AddColumn(GetThemeText(column.headerKey), column.width);
    }
    // Sets the buttons from the records held: both are off while no day is loaded.
    EnableExports();
    return created;
}

int CUserPlaybackEventList_Alarm::DestroyElement() {
    DelEventHander(this);
    // The view and the title are let go before the base class destroys the element, so neither
    // refers to a control that is gone. The record pointers are kept.
    m_view = CEventListView();
    m_title = nullptr;
    return CThemeControlUserImp::DestroyElement();
}

// Passes on the day's records by pointer, without a copy. Without playback data or a search day
// the list stays as it is.
void CUserPlaybackEventList_Alarm::OnLogLoaded() {
    if (m_data == nullptr || m_data->GetSearchDay() == nullptr) {
        return;
    }
    SetEventData(m_data->GetSearchDay()->GetEventDataIo());
}

void CUserPlaybackEventList_Alarm::Reset() {
    m_lastPlayTime = ResetPlayTime();
    // The rows go before the records are let go, so the list has none left to ask about. The title
    // falls back to its plain text, without counts.
    m_view.DeleteAllRows();
    EnableElement(FindChild<IThemeElement>(this, "ExportSource"), 0);
    EnableElement(FindChild<IThemeElement>(this, "ExportFilter"), 0);
    m_filter.Clear();
    m_shown = nullptr;
    m_all = nullptr;
    SetElementText(m_title, GetThemeText(kTitleKey));
}

void CUserPlaybackEventList_Alarm::ClearOneDay() {
    Reset();
    m_shown = nullptr;
    m_all = nullptr;
}

void CUserPlaybackEventList_Alarm::LoadEventData(std::vector<SSearchEventDataIo>* records) {
    // Reset must come first: it clears the filter and both record pointers, which the next lines
    // set again.
    Reset();
    m_all = records;
    m_filter.Init(records);
    m_shown = m_filter.Filter();
    EnableExports();
    UpdateTitle();
}

void CUserPlaybackEventList_Alarm::EnableExports() {
    EnableElement(FindChild<IThemeElement>(this, "ExportSource"), m_all != nullptr ? 1 : 0);
    EnableElement(FindChild<IThemeElement>(this, "ExportFilter"), m_shown != nullptr ? 1 : 0);
}

// Also gives the list its row count, so it must run after each change of m_shown. With 12 of 340
// records shown the title ends in "(12/340)"; a null pointer counts as 0.
void CUserPlaybackEventList_Alarm::UpdateTitle() {
    const int shown = m_shown != nullptr ? static_cast<int>(m_shown->size()) : 0;
    const int all = m_all != nullptr ? static_cast<int>(m_all->size()) : 0;
    m_view.SetRowCount(shown);
    CString title;
    title.Format("%s (%d/%d)", GetThemeText(kTitleKey).GetString(), shown, all);
    SetElementText(m_title, title);
}

CString CUserPlaybackEventList_Alarm::GetCellText(int row, int column) const {
    // A request for a row outside the shown records gets an empty text instead of reading past the
    // vector.
    if (m_shown == nullptr || row < 0 || row >= static_cast<int>(m_shown->size())) {
        return "";
    }
    const SSearchEventDataIo& record = (*m_shown)[row];
    switch (column) {
        case kTimeColumn:
            return FormatEventClock(record.m_time);
        case kTypeColumn:
            return record.m_type;
        case kNameColumn:
            return record.m_name;
        default:
            // Just the details of kind kInputKindUserCode are codes to translate; the others are
            // shown as recorded.
            return record.m_inputKind == kInputKindUserCode ? TranslateUserInput(record.m_detail)
                                                            : record.m_detail;
    }
}

void CUserPlaybackEventList_Alarm::AnswerCellRequest(NMLVDISPINFOA* request) {
    CEventListView::AnswerText(request, GetCellText(request->item.iItem, request->item.iSubItem));
}

// Although const, it remembers the row found, and the next search starts there. Without records
// the remembered row is left alone.
int CUserPlaybackEventList_Alarm::FindRowForTime(const COleDateTime& time) const {
    if (m_shown == nullptr) {
        return -1;
    }
    m_followRow = FindAlarmRowForTime(*m_shown, time, m_followRow);
    return m_followRow;
}

void CUserPlaybackEventList_Alarm::SetPlayTime(COleDateTime time) {
    // While the list is hidden m_lastPlayTime is not updated, so the first changed time after it
    // is shown again moves the selection.
    if (GetVisibility() != VisibilityType::Visible || !IsDateTimeChanged(time, m_lastPlayTime)) {
        return;
    }
    m_lastPlayTime = time;
    if (m_shown == nullptr) {
        return;
    }
    const int selected = m_view.GetFirstSelectedRow();
    // Several records may share one time. If rows 4 and 5 do and the user has selected row 5, it
    // stays selected instead of jumping to the row the search would find.
    if (selected >= 0 && selected < static_cast<int>(m_shown->size()) &&
        (*m_shown)[selected].m_time == time) {
        return;
    }
    const int wanted = FindRowForTime(time);
    // A result of -1 means no row fits, and the selection stays where it was.
    if (wanted != -1 && wanted != selected) {
        m_view.SelectOnly(wanted, selected);
    }
}

// Returns 0 for an event that is no row action. Any row action returns 1, even when it plays
// nothing.
int CUserPlaybackEventList_Alarm::OnListEvent(IThemeEvent* event) {
    CEventListView::SRowAction action;
    if (!m_view.ReadRowAction(event, action)) {
        return 0;
    }
    const bool onShownRow =
        m_shown != nullptr && action.row >= 0 && action.row < static_cast<int>(m_shown->size());
    if (action.code == CThemeEvent_ListCtrl::kDoubleClick && onShownRow && m_eventMsg != nullptr) {
        m_eventMsg->PlayAt((*m_shown)[action.row].m_time);
    }
    return 1;
}

// Returns 1 only when new records are shown, which OnEvent takes as its cue to pass them on as
// marks.
int CUserPlaybackEventList_Alarm::RunFilter() {
    CKzDlgLogListFilter dialog;
    // The dialog works on m_filter itself, so the Filter call below uses the choices made there.
    // The result is read right after Show, so Show must not return before the dialog is closed.
    dialog.SetModel(&m_filter);
    dialog.Show();
    if (dialog.GetDialogResult() != 1) {
        return 0;
    }
    // The forgotten play time makes the next SetPlayTime search again, even for the same second,
    // as the rows have changed.
    m_lastPlayTime = ResetPlayTime();
    m_view.DeleteAllRows();
    m_shown = m_filter.Filter();
    if (m_shown == nullptr) {
        return 0;
    }
    UpdateTitle();
    return 1;
}

// Text requests are answered first and end the call. After them come row actions, the export
// worker's answer and the buttons. Each button event returns 1, also for a name not handled here.
int CUserPlaybackEventList_Alarm::OnEvent(IThemeEvent* event) {
    CThemeControlUserImp::OnEvent(event);
    if (NMLVDISPINFOA* request = CEventListView::TextRequest(event)) {
        AnswerCellRequest(request);
        return 1;
    }
    if (event->IsType("CThemeEvent_ListCtrl")) {
        return OnListEvent(event);
    }
    if (event->IsType("CThemeEventEventList_Alarm")) {
        return OnExportEvent(event);
    }
    if (!event->IsType("CThemeEventButton")) {
        return 0;
    }
    const CString name = event->GetName();
    if (name == "Filter") {
        // The marks follow the filter: a cancelled dialog sends none, so those set before remain.
        if (RunFilter() == 1 && m_eventMsg != nullptr) {
            m_eventMsg->SetEventMarks(m_shown, this);
        }
    } else if (name == "ExportSource") {
        ExportExcel(kExportAll);
    } else if (name == "ExportFilter") {
        ExportExcel(kExportShown);
    }
    return 1;
}
