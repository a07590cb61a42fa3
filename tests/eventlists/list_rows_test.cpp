#include <gtest/gtest.h>

#include <vector>

#include "eventlists/alarm_rows.h"
#include "eventlists/export_path.h"
#include "eventlists/file_table.h"
#include "eventlists/user_ex_status.h"

namespace {

std::vector<SSearchEventDataIo> EventsAt(std::initializer_list<int> seconds) {
    std::vector<SSearchEventDataIo> records;
    for (int second : seconds) {
        SSearchEventDataIo record;
        record.m_time = COleDateTime(2026, 3, 2, 8, 0, 0) + COleDateTimeSpan(0, 0, 0, second);
        records.push_back(record);
    }
    return records;
}

TEST(AlarmRows, PlayTimeSelectsTheLastEventAtOrBeforeIt) {
    const auto records = EventsAt({10, 20, 20, 30});
    const COleDateTime base(2026, 3, 2, 8, 0, 0);
    struct Case {
        int second;
        int row;
    };
    for (const Case& c :
         {Case{0, 0}, Case{10, 0}, Case{15, 0}, Case{20, 1}, Case{25, 2}, Case{30, 3}, Case{99, 3}}) {
        for (int hint : {-1, 0, 1, 2, 3, 7}) {
            EXPECT_EQ(FindAlarmRowForTime(records, base + COleDateTimeSpan(0, 0, 0, c.second), hint), c.row)
                << c.second << " from row " << hint;
        }
    }
    EXPECT_EQ(FindAlarmRowForTime({}, base), -1);
}

TEST(AlarmRows, AnInvalidTimeShowsMinusOnes) {
    COleDateTime invalid;
    invalid.SetStatus(COleDateTime::invalid);
    EXPECT_EQ(FormatEventClock(invalid), "-1:-1:-1");
    EXPECT_EQ(FormatEventClock(COleDateTime(2026, 3, 2, 8, 5, 3)), "08:05:03");
}

TEST(FileTable, RowsCarryChannelFromOneSizeInMebibytesAndKeepTheirColumns) {
    SKzSearchFile file;
    file.m_start = COleDateTime(2026, 3, 2, 8, 0, 0);
    file.m_end = COleDateTime(2026, 3, 2, 8, 10, 0);
    file.m_size = 3 << 19;
    SKzSearchFile empty = file;
    empty.m_size = 0;
    empty.m_fileType = 1;
    CStringSplit table;
    BuildFileTable({file, empty}, table);
    ASSERT_EQ(table.GetRowCount(), 2);
    EXPECT_EQ(table.GetData(0, "Time"), "2026-03-02 08:00:00");
    EXPECT_EQ(table.GetData(0, "TimeRange"), "08:00:00 - 08:10:00");
    EXPECT_EQ(table.GetData(0, "Channel"), "1");
    EXPECT_EQ(table.GetData(0, "Size"), "1.5");
    EXPECT_EQ(table.GetData(1, "Size"), "");
}

TEST(ExportPath, TheDeviceNameStaysOneFolderBelowTheRoot) {
    struct Case {
        const char* device;
        const char* folder;
    };
    const Case cases[] = {
        {"Bus12", "C:\\R\\Bus12\\"},
        {"..", "C:\\R\\_\\"},
        {"..\\..\\Windows", "C:\\R\\.._.._Windows\\"},
        {"a/b:c", "C:\\R\\a_b_c\\"},
        {"", "C:\\R\\_\\"},
        {"\xB1\\", "C:\\R\\\xB1\\\\"},  // a double-byte character whose second byte is a backslash
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ExportFolder("C:\\R\\", c.device), c.folder) << c.device;
    }
    EXPECT_EQ(ExportFileName("C:\\R\\Bus12\\", COleDateTime(2014, 3, 2, 9, 5, 7)),
              "C:\\R\\Bus12\\EventList_20140302090507.xls");
    EXPECT_EQ(ExportFileName("C:\\R\\Bus12\\", COleDateTime(2014, 3, 2, 9, 5, 7), 2),
              "C:\\R\\Bus12\\EventList_20140302090507_2.xls");
}

TEST(UserExStatus, TextsOfOutputsAndMeasures) {
    SUserExStatus status;
    status.outputs[0] = 1;
    status.outputValues[0] = 12;
    status.outputs[1] = 1;
    status.outputLoads[1] = 7;
    status.outputs[2] = 1;
    status.outputLoads[2] = 2;
    status.outputLoads[3] = 3;  // off: no status
    EXPECT_EQ(OutputStatusText(status, 0), "12");
    EXPECT_EQ(OutputStatusText(status, 1), "Over Load");
    EXPECT_EQ(OutputStatusText(status, 2), "Short Circuit");
    EXPECT_EQ(OutputStatusText(status, 3), "");
    EXPECT_EQ(MeasureText(0, true), "0.00");
    EXPECT_EQ(MeasureText(-1, true), "Invalid");
    EXPECT_EQ(MeasureText(-1, false), "Invalid");
    EXPECT_EQ(MeasureText(55, false), "55");
}

TEST(UserExStatus, ConfigurationPathLiesBesideTheThemeFolder) {
    EXPECT_EQ(UserExDataPath("D:\\Client\\theme\\kz\\"), "D:\\Client\\config\\UserExData.ini");
    for (const char* shortPath : {"", "\\", "kz\\", "a"}) {
        EXPECT_EQ(UserExDataPath(shortPath), "config\\UserExData.ini") << shortPath;
    }
}

}  // namespace

namespace {

TEST(UserExStatus, ReadsTheRecorderSwitchesAndMeasuresOfASecond) {
    CBlackBoxData data;
    const int second = 8 * 3600;
    data.SetSample(2026, 3, 2, second, data.AddField("door1", 0), 1);
    data.SetSample(2026, 3, 2, second, data.AddField("voltage", 0), 24.5);
    data.SetSample(2026, 3, 2, second, data.AddField("speed", 1), 42);
    const auto status = StatusFromBlackBox(data, COleDateTime(2026, 3, 2, 8, 0, 0));
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(status->inputs[0], 1);
    EXPECT_EQ(status->inputs[1], 0);
    EXPECT_FLOAT_EQ(status->batteryVoltage, 24.5f);
    EXPECT_EQ(status->vehicleSpeed, 42);
    EXPECT_EQ(MeasureText(status->engineSpeed, false), "Invalid") << "no engine speed in the data";
    EXPECT_FALSE(StatusFromBlackBox(data, COleDateTime(2026, 3, 3, 8, 0, 0)).has_value()) << "another day";
    CBlackBoxData empty;
    EXPECT_FALSE(StatusFromBlackBox(empty, COleDateTime(2026, 3, 2, 8, 0, 0)).has_value());
}

}  // namespace
