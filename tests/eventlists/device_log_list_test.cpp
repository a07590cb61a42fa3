#include <gtest/gtest.h>

#include <vector>

#include "eventlists/device_log_rows.h"
#include "eventlists/user_playback_event_list_log.h"
#include "frame/theme_text.h"

namespace {

TEST(DeviceLogRows, CodesTranslateByTheirRule) {
    const CString channel = GetThemeText("Sys_Channel");
    struct Case {
        const char* code;
        const char* detail;
        CString type;
        CString info;
    };
    const CString start = GetThemeText("Sys_StartDevice");
    const CString loss = GetThemeText("AlarmType_Dvr_noSignal");
    const CString record = GetThemeText("DeviceLog_StartRecord");
    const Case cases[] = {
        {"poweron", "anything", start, GetThemeText("Sys_Dvr") + start},
        {"vloss", "ch 3", loss, channel + "3" + loss},
        {"vloss", "ch", loss, channel + loss},
        {"s-record", "CH2", record, channel + " 2 " + record},
        {"s-record", "C", record, channel + "  " + record},
        {"login", "", GetThemeText("DeviceLog_Login"), GetThemeText("DeviceLog_LoginInfo")},
    };
    for (const Case& c : cases) {
        SDeviceLogRow row;
        ASSERT_TRUE(TranslateDeviceLogRow("x2013-01-01 08:00:05", c.code, c.detail, row)) << c.code;
        EXPECT_EQ(row.time, "2013-01-01 08:00:05");
        EXPECT_EQ(row.type, c.type) << c.code;
        EXPECT_EQ(row.info, c.info) << c.code << " " << c.detail;
    }
    SDeviceLogRow row;
    EXPECT_FALSE(TranslateDeviceLogRow("2013-01-01 08:00:05", "PowerOn", "", row)) << "codes match exactly";
    EXPECT_FALSE(TranslateDeviceLogRow("Total", "3", "", row));
}

// The raw log as the data library gives it: entries, then a closing count that is no entry.
CStringSplit RawLog(std::initializer_list<std::vector<CString>> entries) {
    CStringSplit raw;
    raw.Init("Time,Code,Detail;");
    for (const auto& entry : entries) {
        raw.AddRecord(entry);
    }
    raw.AddRecord({"Total", CString() + std::to_string(entries.size()).c_str(), ""});
    return raw;
}

// The log list's columns, as its element creation adds them.
void AddLogColumns(CUserPlaybackEventList_Log& list) {
    list.AddColumn("Time", 60, "Time");
    list.AddColumn("Type", 95, "Type");
    list.AddColumn("Info", 100, "Info");
}

TEST(DeviceLogList, ShowsEveryEntryOnceAndSeparatorsStayInTheirCells) {
    CStringSplit raw = RawLog({{"2013-01-01 08:00:05", "poweron", ""},
                               {"2013-01-01 08:01:00", "vloss", "ch 1,2;3"},
                               {"2013-01-01 08:02:00", "weird", ""},
                               {"2013-01-01 09:00:00", "logout", ""}});
    CUserPlaybackEventList_Log list;
    AddLogColumns(list);
    list.SetLogData(&raw);
    EXPECT_EQ(raw.GetRowCount(), 0) << "the raw log is consumed";
    ASSERT_EQ(list.GetRowCount(), 3);
    EXPECT_EQ(list.GetCellText(0, 0), "08:00:05");
    EXPECT_EQ(list.GetCellText(2, 0), "09:00:00") << "the last entry is shown";
    EXPECT_EQ(list.GetCellText(1, 2),
              GetThemeText("Sys_Channel") + "1,2;3" + GetThemeText("AlarmType_Dvr_noSignal"));

    CStringSplit again = RawLog({{"2013-01-01 08:00:05", "poweron", ""}});
    list.SetLogData(&again);
    EXPECT_EQ(list.GetRowCount(), 1);
    EXPECT_EQ(list.GetRecords().size(), 1u);
    EXPECT_EQ(list.GetCellText(5, 0), "") << "a row that is no longer there";
}

TEST(DeviceLogList, TheFilteredRowsAreShownAndTheRecordsKept) {
    CStringSplit raw = RawLog({{"2013-01-01 08:00:05", "poweron", ""},
                               {"2013-01-01 08:01:00", "login", ""},
                               {"2013-01-01 08:02:00", "poweron", ""}});
    CUserPlaybackEventList_Log list;
    AddLogColumns(list);
    list.SetLogData(&raw);
    const CString type = GetThemeText("Sys_StartDevice");
    list.GetFilter().SetCheck(CEventListFilter::kNameChecks,
                              CEventListFilter::NameKey(type, GetThemeText("Sys_Dvr") + type), 0);
    list.ShowFiltered();
    ASSERT_EQ(list.GetRowCount(), 1);
    EXPECT_EQ(list.GetCellText(0, 0), "08:01:00");
    EXPECT_EQ(list.GetRecords().size(), 3u);
}

}  // namespace
