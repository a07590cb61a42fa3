/*
 * Shows inputs, outputs, network modules and three measured values at the play time in two lists.
 * BuildLists lays out fixed rows with their names, and ShowStatus later overwrites cells by row
 * number, so the two must agree on the layout. The status comes from a table that OnDayLoaded
 * reads, keyed by time text, or, if that table is empty, from the black-box data noted by
 * OnBlackFileLoaded. SetPlayTime drives the display and skips a time whose text equals the last
 * one; both load handlers empty that text so that the next play time is looked up afresh.
 */
#include "eventlists/user_playback_event_list_user_exdata.h"

#include "contracts/playback_data.h"
#include "eventlists/column_width.h"
#include "frame/date_time_text.h"
#include "frame/element_helpers.h"
#include "platform/data/ini_file.h"
#include "platform/data/kz_search_day.h"
#include "platform/theme/theme_resource_mgr.h"
#include "platform/window/list_ctrl.h"

namespace {

constexpr COLORREF kOn = RGB(0, 255, 0);
constexpr COLORREF kOff = RGB(255, 0, 0);
constexpr COLORREF kGrid = 0xE9E9E9;
constexpr int kIoRows = 32;

// The values are positions in kIoColumns, so both must keep the same order: kInputState is 2, the
// first "Enable" column, and kOutputState is 6, the second.
enum EIoColumn : int {
    kInputNumber,
    kInputName,
    kInputState,
    kGap,
    kOutputNumber,
    kOutputName,
    kOutputState,
    kOutputStatus
};

struct SColumn {
    const char* header;
    int width;
};

constexpr SColumn kIoColumns[] = {{"Input", 40},  {"Name", 70}, {"Enable", 45}, {" ", 10},
                                  {"OutPut", 40}, {"Name", 70}, {"Enable", 45}, {"Status(A)", 91}};
constexpr SColumn kNetworkColumns[] = {{"NetWork", 200}, {"Status", 200}};

// BuildLists names these rows and ShowStatus writes their values by the same numbers; kNetworkRows
// is one more than the last row and ends the loop.
enum ENetworkRow : int { kBatteryRow = 10, kSpeedRow = 11, kRpmRow = 12, kNetworkRows = 13 };

void ApplyLook(IUserXListCtrl& list) {
    list.SetRowHeightFactor(1.5);
    list.SetFontHeight(16, 0);
    list.SetTextColor(kGrid);
    list.SetHeaderTextColor(kGrid);
    list.SetBackgroundRgb(20, 20, 20, 1);
    list.SetHeaderHeight(20);
}

// Inserts the columns after the list's look is set, so that they fit the font it draws with.
template <std::size_t N>
void InsertColumns(IUserXListCtrl& list, const SColumn (&columns)[N]) {
    // A list that is not also a CListCtrl passes a null handle on to FitColumnWidth.
    auto* window = dynamic_cast<CListCtrl*>(&list);
    HWND handle = window != nullptr ? window->GetSafeHwnd() : nullptr;
    for (int column = 0; column < static_cast<int>(N); ++column) {
        list.InsertColumn(column, columns[column].header, 0,
                          FitColumnWidth(handle, columns[column].header, columns[column].width), -1);
    }
}

void SetState(IUserXListCtrl& list, int row, int column, bool on) {
    list.SetItemText(row, column, on ? "ON" : "OFF");
    // The argument order changes here: the text call takes the row first, the colour call the
    // column first.
    list.SetCellColor(column, row, on ? kOn : kOff);
}

// The format must hold exactly one integer placeholder, as just one number is passed.
CString Numbered(const char* format, int number) {
    CString text;
    text.Format(format, number);
    return text;
}

}  // namespace

int CUserPlaybackEventList_UserExdata::CreateElement(IThemeElement* parent) {
    const int created = CThemeControlUserImp::CreateElement(parent);
    // The lists are looked up among this element's children, so this has to follow the base
    // class's creation.
    BuildLists();
    return created;
}

int CUserPlaybackEventList_UserExdata::DestroyElement() {
    m_ioList = nullptr;
    m_networkList = nullptr;
    return CThemeControlUserImp::DestroyElement();
}

void CUserPlaybackEventList_UserExdata::BuildLists() {
    m_configPath = UserExDataPath(CThemeResourceMgr::GetThemeResourceMgr()->GetResourcesPath());
    m_ioList = FindChild<IUserXListCtrl>(this, "UserInAndOutDateList");
    m_networkList = FindChild<IUserXListCtrl>(this, "UserNetWorkDateList");
    if (m_ioList != nullptr) {
        CFIniFile names;
        names.SetPathName(m_configPath);
        ApplyLook(*m_ioList);
        m_ioList->SetColumnResizable(kInputName, 0);
        m_ioList->SetColumnResizable(kOutputName, 0);
        InsertColumns(*m_ioList, kIoColumns);
        for (int row = 0; row < kIoRows; ++row) {
            const int number = row + 1;
            // Outputs are named in all 32 rows, but inputs only in the first kUserInputCount.
            // Numbers shown and keys read count from 1: row 0 takes the name under key "1" of
            // "InPut" and falls back to "InPut1".
            if (row < kUserInputCount) {
                m_ioList->InsertItem(row, Numbered("%d", number));
                m_ioList->SetItemText(
                    row, kInputName,
                    names.GetDataString("InPut", Numbered("%d", number), Numbered("InPut%d", number)));
            } else {
                m_ioList->InsertItem(row, "");
                m_ioList->SetCellEnabled(row, kInputName, 0);  // no such input
            }
            m_ioList->SetItemText(row, kOutputNumber, Numbered("%d", number));
            m_ioList->SetItemText(
                row, kOutputName,
                names.GetDataString("OutPut", Numbered("%d", number), Numbered("OutPut%d", number)));
        }
    }
    if (m_networkList != nullptr) {
        ApplyLook(*m_networkList);
        InsertColumns(*m_networkList, kNetworkColumns);
        for (int row = 0; row < kNetworkRows; ++row) {
            CString name;
            if (row == 0) {
                name = "Multiplex Keyboard";
            } else if (row == 1) {
                name = "Multiplex Module";
            } else if (row < kNetworkModuleCount) {
                // The two rows above are no doors, so row 2 becomes "Door Module1".
                name = Numbered("Door Module%d", row - 1);
            } else if (row == kBatteryRow) {
                name = "Battery Voltage(V)";
            } else if (row == kSpeedRow) {
                name = "Speed(KM/H)";
            } else if (row == kRpmRow) {
                name = "RPM";
            }
            m_networkList->InsertItem(row, name);
        }
        // These are fixed colours for the name cells in column 0; ShowStatus does not change them
        // with the values.
        m_networkList->SetCellColor(0, kBatteryRow, kOff);
        m_networkList->SetCellColor(0, kSpeedRow, kOn);
        m_networkList->SetCellColor(0, kRpmRow, kOff);
    }
}

int CUserPlaybackEventList_UserExdata::SetVisibility(VisibilityType value) {
    // SetPlayTime needs both this flag and the base class's visibility, so a hidden list spends no
    // time on lookups.
    m_shown = value == VisibilityType::Visible ? 1 : 0;
    return CThemeControlUserImp::SetVisibility(value);
}

void CUserPlaybackEventList_UserExdata::Clear() {
    m_statusTable.clear();
    m_blackBox = nullptr;
}

void CUserPlaybackEventList_UserExdata::OnDayLoaded(int year, int month, int day) {
    // This also drops the black-box pointer, so OnBlackFileLoaded has to come after this call for
    // the fallback in FindStatus to have data.
    Clear();
    CKzSearchDay* search = m_data != nullptr ? m_data->GetSearchDay() : nullptr;
    if (search != nullptr) {
        ReadUserExStatus(search->GetSearchData(year, month, day), m_statusTable);
    }
    m_lastTimeText.Empty();
}

void CUserPlaybackEventList_UserExdata::OnBlackFileLoaded() {
    CKzSearchDay* search = m_data != nullptr ? m_data->GetSearchDay() : nullptr;
    m_blackBox = search != nullptr ? search->GetBlackBoxData() : nullptr;
    m_lastTimeText.Empty();
}

std::optional<SUserExStatus> CUserPlaybackEventList_UserExdata::FindStatus(const CString& timeText) const {
    if (const auto found = m_statusTable.find(timeText); found != m_statusTable.end()) {
        return found->second;
    }
    COleDateTime time;
    // The black box stands in only for a table that is wholly empty. If the table has entries for
    // 10:00:01 and 10:00:03, a request for 10:00:02 gives no status, and the lists keep what they
    // last showed.
    if (!m_statusTable.empty() || m_blackBox == nullptr || !time.ParseDateTime(timeText)) {
        return std::nullopt;
    }
    return StatusFromBlackBox(*m_blackBox, time);
}

void CUserPlaybackEventList_UserExdata::SetPlayTime(COleDateTime time) {
    if (GetVisibility() != VisibilityType::Visible || m_shown != 1) {
        return;
    }
    // The text doubles as the lookup key, so it must have the same form as the keys that
    // ReadUserExStatus puts into the table.
    const CString key = FormatDateTimeText(time);
    if (key == m_lastTimeText) {
        return;
    }
    // Stored before the lookup, so that a time without a status is not searched again on each
    // repeated call.
    m_lastTimeText = key;
    if (const auto status = FindStatus(key)) {
        ShowStatus(*status);
    }
}

void CUserPlaybackEventList_UserExdata::ShowStatus(const SUserExStatus& status) {
    if (m_ioList != nullptr) {
        // Any value other than zero counts as on. Only the input rows that BuildLists numbered are
        // written.
        for (int row = 0; row < kUserInputCount; ++row) {
            SetState(*m_ioList, row, kInputState, status.inputs[row] != 0);
        }
        for (int row = 0; row < kUserOutputCount; ++row) {
            SetState(*m_ioList, row, kOutputState, status.outputs[row] != 0);
            m_ioList->SetItemText(row, kOutputStatus, OutputStatusText(status, row));
        }
    }
    if (m_networkList != nullptr) {
        for (int row = 0; row < kNetworkModuleCount; ++row) {
            // Bit n belongs to row n: with moduleBits of 5, binary 101, rows 0 and 2 read
            // "Connected" and row 1 "Disconnected".
            m_networkList->SetItemText(row, 1, (status.moduleBits >> row) & 1 ? "Connected" : "Disconnected");
        }
        m_networkList->SetItemText(kBatteryRow, 1, MeasureText(status.batteryVoltage, true));
        m_networkList->SetItemText(kSpeedRow, 1, MeasureText(status.vehicleSpeed, false));
        m_networkList->SetItemText(kRpmRow, 1, MeasureText(status.engineSpeed, false));
    }
}
