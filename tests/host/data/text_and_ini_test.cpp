#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>

#include "host/data/file_text.h"
#include "platform/data/change_type.h"
#include "platform/data/data_environment.h"
#include "platform/data/ini_file.h"
#include "platform/data/string_split.h"
#include "platform/data/system_api.h"
#include "platform/data/unit_change.h"

namespace {

CString ScratchFolder(const char* name) {
    const CString folder = CDataEnvironment::GetData()->GetPathTemp() + "tests\\" + name + "\\";
    CFSystemApi::DirDelete(folder);
    CFSystemApi::DirCreate(folder);
    return folder;
}

TEST(StringSplit, ReadsHeaderThenRecordsAndKeepsSeparatorsInsideFieldsOnARoundTrip) {
    CStringSplit table;
    table.Init("Time,Info;2024-01-02 03:04:05,plain;");
    table.AddRecord({"2024-01-02 03:04:06", "a,b;\"c\""});
    table.AddRecord({"", "中文\\末"});  // a trail byte of 0x5C must not disturb anything

    CStringSplit copy;
    ASSERT_EQ(copy.Init(table.GetText()), 3);
    EXPECT_EQ(copy.GetColoum("Info"), 1);
    EXPECT_EQ(copy.GetColoum("Missing"), -1);
    EXPECT_EQ(copy.GetData(1, "Info"), "a,b;\"c\"");
    EXPECT_EQ(copy.GetData(2, 1, ""), "中文\\末");
    EXPECT_EQ(copy.GetData(9, 0, "none"), "none");

    const COleDateTime fallback(2000, 1, 1, 0, 0, 0);
    EXPECT_EQ(copy.GetData(0, 0, fallback), COleDateTime(2024, 1, 2, 3, 4, 5));
    EXPECT_EQ(copy.GetData(2, 0, fallback), fallback);
}

// Numbers beyond an int read as unreadable, the same in 32-bit and 64-bit builds.
TEST(StringSplit, NumbersReadAsIntsOrTheDefault) {
    CStringSplit table;
    table.Init("N;42;-7;12abc;x;2147483647;-2147483648;2147483648;-2147483649;99999999999999999999;");
    const int expected[] = {42, -7, 12, -1, 2147483647, INT32_MIN, -1, -1, -1};
    for (int row = 0; row < static_cast<int>(std::size(expected)); ++row) {
        EXPECT_EQ(table.GetData(row, 0, -1), expected[row]) << table.GetData(row, 0, "").GetString();
    }
}

TEST(StringSplit, ClearingKeepsOrDropsTheHeader) {
    CStringSplit table;
    table.Init("playtime;2024-05-06 07:08:09");  // a last record without its separator still counts
    ASSERT_EQ(table.GetRowCount(), 1);
    table.ClearData();
    EXPECT_EQ(table.GetRowCount(), 0);
    EXPECT_EQ(table.GetColoum("playtime"), 0);
    table.ClearAll();
    EXPECT_EQ(table.GetColoum("playtime"), -1);
}

TEST(IniFile, ReadsValuesWithSemicolonsMatchesWithoutCaseAndWritesBack) {
    const CString path = ScratchFolder("ini") + "tab.ini";
    ASSERT_TRUE(data_files::WriteAll(path,
                                     "; comment\r\n[Tab]\r\nLine_1=speed;Sys_Speed;255;Unit_Speed\r\n"
                                     "Count=0x10\r\nColor=10,20,30\r\n[Other]\r\nKey=v\r\n"));
    CFIniFile ini;
    ASSERT_EQ(ini.SetPathName(path), 1);
    EXPECT_EQ(ini.GetDataString("tab", "line_1", ""), "speed;Sys_Speed;255;Unit_Speed");
    EXPECT_EQ(ini.GetData("Tab", "Count", 0), 16);
    EXPECT_EQ(ini.GetData("Tab", "Missing", 7), 7);
    EXPECT_EQ(ini.GetDataColor("Tab", "Color", 0), RGB(10, 20, 30));
    std::vector<CString> keys;
    ASSERT_EQ(ini.GetDataSection("Tab", keys), 3);
    EXPECT_EQ(keys[2], "Color");

    ASSERT_EQ(ini.SetData("New", "Text", "line\r\nbreak"), 1);
    CFIniFile again;
    again.SetPathName(path);
    EXPECT_EQ(again.GetDataString("New", "Text", ""), "line  break");
    EXPECT_EQ(again.GetDataString("Other", "Key", ""), "v");
}

// A number beyond an int is no number: on a 32-bit long it would be cut to the largest, on a 64-bit one
// wrapped to anything.
TEST(IniFile, NumbersBeyondAnIntReadAsTheDefault) {
    const CString path = CDataEnvironment::GetData()->GetPathTemp() + "numbers.ini";
    ASSERT_TRUE(data_files::WriteAll(path, "[N]\r\nBig=4294967296\r\nMost=2147483647\r\nHex=0x10\r\n"));
    CFIniFile ini;
    ASSERT_NE(ini.SetPathName(path), 0);
    EXPECT_EQ(ini.GetData("N", "Big", 7), 7);
    EXPECT_EQ(ini.GetData("N", "Most", 7), 2147483647);
    EXPECT_EQ(ini.GetData("N", "Hex", 7), 16);
    DeleteFileA(path);
}

TEST(DataEnvironment, FoldersEndWithASeparatorAndUserSettingsPersist) {
    const CString root = ScratchFolder("environment");
    CDataEnvironment::GetData()->Configure({root + "exe", root + "user", root + "temp", root + "config"});
    CDataEnvironment& environment = *CDataEnvironment::GetData();
    EXPECT_EQ(environment.GetPathUser(), root + "user\\");
    EXPECT_EQ(environment.GetPathConfigMain().Right(1), "\\");
    EXPECT_EQ(environment.GetIniData("Playback", "SoundData", 100), 100);
    environment.SetIniDataUser("Playback", "SoundData", 40);
    environment.Configure({});
    EXPECT_EQ(environment.GetIniData("PlayBack", "SoundData", 100), 40);
    EXPECT_EQ(CFSystemApi::FileExists(root + "user\\User.ini"), 1);
}

TEST(SystemApi, FolderTexts) {
    const struct {
        const char* path;
        const char* formatted;
        const char* up;
    } cases[] = {
        {"C:/a//b", "C:\\a\\b\\", "C:\\a\\"},
        {"C:\\", "C:\\", "C:\\"},
        {"", "", ""},
        {"\\\\server\\share\\x", "\\\\server\\share\\x\\", "\\\\server\\share\\"},
        // "誠" ends in the byte 0x5C, a backslash's, and is no separator.
        {"C:\\a\\Bus誠", "C:\\a\\Bus誠\\", "C:\\a\\"},
        {"C:\\a\\Bus誠\\\\day\\", "C:\\a\\Bus誠\\day\\", "C:\\a\\Bus誠\\"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CFSystemApi::DirNameFormat(c.path), c.formatted) << c.path;
        EXPECT_EQ(CFSystemApi::DirUp(c.path), c.up) << c.path;
    }
    EXPECT_EQ(CFSystemApi::IsIp("192.168.1.255"), 1);
    EXPECT_EQ(CFSystemApi::IsIp("256.1.1.1"), 0);
    EXPECT_EQ(CFSystemApi::IsIp("1.2.3"), 0);
    EXPECT_EQ(CFSystemApi::IsIp("1.2.3.4 "), 0);
}

TEST(SystemApi, MakesAndDeletesNestedFolders) {
    const CString root = ScratchFolder("folders");
    ASSERT_EQ(CFSystemApi::DirCreate(root + "a\\b\\c"), 1);
    ASSERT_TRUE(data_files::WriteAll(root + "a\\b\\file.txt", "x"));
    EXPECT_EQ(CFSystemApi::DirDelete(root + "a"), 1);
    EXPECT_EQ(CFSystemApi::DirExists(root + "a"), 0);

    // A folder named with a last byte of 0x5C is made and removed under its whole name.
    ASSERT_EQ(CFSystemApi::DirCreate(root + "Bus誠\\day"), 1);
    ASSERT_TRUE(data_files::WriteAll(root + "Bus誠\\day\\file.txt", "x"));
    EXPECT_EQ(CFSystemApi::DirExists(root + "Bus誠"), 1);
    EXPECT_EQ(CFSystemApi::DirDelete(root + "Bus誠\\"), 1);
    EXPECT_EQ(CFSystemApi::DirExists(root + "Bus誠"), 0);
}

TEST(UnitsAndTexts, ConvertToTheTargetAndFormat) {
    CFUnitChange::SetUnitTarget(UnitQuantity_Speed, 1);
    EXPECT_EQ(CFUnitChange::GetUnitSpeed(), "mph");
    EXPECT_EQ(CFUnitChange::ChangeDataSpeed(100, 1, 0, -1), "62.1 mph");
    CFUnitChange::SetUnitTarget(UnitQuantity_Speed, 0);
    EXPECT_EQ(CFUnitChange::ChangeDataTemp(100, 0, 0, 1), "212 ℉");
    EXPECT_EQ(CFUnitChange::ChangeDataLength(1.5, 0, 0, 2), "1500 m");
    CFUnitChange::SetUnitTarget(UnitQuantity_Length, 7);  // no such unit: the target stays
    EXPECT_EQ(CFUnitChange::GetUnitLength(), "km");

    const COleDateTime time(2024, 2, 29, 23, 5, 9);
    EXPECT_EQ(CFChangeType::FAllChangeType(time), "2024-02-29 23:05:09");
    EXPECT_EQ(CFChangeType::FAllChangeTypeDay(time), "2024-02-29");
    EXPECT_EQ(CFChangeType::FAllChangeTypeTime(time), "23:05:09");
    EXPECT_EQ(CFChangeType::FAllChangeType(2.26, 1), "2.3");
    COleDateTime invalid;
    invalid.SetStatus(COleDateTime::invalid);
    EXPECT_EQ(CFChangeType::FAllChangeType(invalid), "");
    COleDateTime parsed;
    EXPECT_EQ(CFChangeType::ParseDateTime("2024-02-30 00:00:00", parsed), 0);
    EXPECT_EQ(CFChangeType::ParseDateTime("2024-02-29 1:2:3x", parsed), 0);
}

}  // namespace
