/*
 * Exports one alarm record to a spreadsheet file and checks the bytes written, then the result
 * codes for an existing file and for input that can't be written. The fixture prepares the path
 * and the record anew for each test and deletes the file afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/client/kz_event_list_export.h"
#include "tests/support/temp_files.h"

namespace {

class ClientExport : public ::testing::Test {
  protected:
    void SetUp() override {
        m_path = test_support::MakeTempFolder("client-export") + "EventList.xls";
        // Export answers FileExists when the file is already there, so one left by an interrupted
        // run would fail the first test.
        DeleteFileA(m_path.c_str());
        SSearchEventDataIo alarm;
        alarm.m_time = COleDateTime(2024, 5, 6, 8, 10, 0);
        alarm.m_type = "\xB1\xA8\xBE\xAF";  // "alarm" in Chinese, in code page 936
        alarm.m_name = "Door <front> & rear";
        alarm.m_detail = "3";
        m_records.push_back(alarm);
    }
    void TearDown() override { DeleteFileA(m_path.c_str()); }

    std::string m_path;
    std::vector<SSearchEventDataIo> m_records;
    CKzEventListExport m_export;
};

TEST_F(ClientExport, WritesAnHtmlSheetInUtf8WithTheTextsIntactAndEscaped) {
    ASSERT_EQ(m_export.Export(m_path.c_str(), &m_records), static_cast<int>(EExportResult::Written));
    const std::string sheet = test_support::ReadTextFile(m_path);
    // Searching backwards from position 0 can match only at the very start, so 0 means the byte
    // order mark comes first.
    EXPECT_EQ(sheet.rfind("\xEF\xBB\xBF<html", 0), 0u);
    EXPECT_NE(sheet.find("charset=utf-8"), std::string::npos);
    EXPECT_NE(sheet.find("<td>2024-05-06 08:10:00</td>"), std::string::npos);
    // The four bytes B1 A8 BE AF become six, three for each of the two characters.
    EXPECT_NE(sheet.find("<td>\xE6\x8A\xA5\xE8\xAD\xA6</td>"), std::string::npos);  // the same word in UTF-8
    EXPECT_NE(sheet.find("<td>Door &lt;front&gt; &amp; rear</td>"), std::string::npos);
    // An unset end time is an empty cell, not a date of 1899.
    EXPECT_NE(sheet.find("<td>2024-05-06 08:10:00</td><td></td>"), std::string::npos);
    EXPECT_EQ(sheet.find("1899"), std::string::npos);
}

TEST_F(ClientExport, AnExistingFileIsReportedAndLeftAsItWas) {
    ASSERT_TRUE(test_support::WriteTextFile(m_path, "kept"));
    EXPECT_EQ(m_export.Export(m_path.c_str(), &m_records), static_cast<int>(EExportResult::FileExists));
    // The old text shows that the file was neither truncated nor appended to.
    EXPECT_EQ(test_support::ReadTextFile(m_path), "kept");
}

TEST_F(ClientExport, FailuresAreNeverReportedAsWritten) {
    EXPECT_NE(m_export.Export(m_path.c_str(), nullptr), static_cast<int>(EExportResult::Written));
    EXPECT_NE(m_export.Export("", &m_records), static_cast<int>(EExportResult::Written));
    // The suffix turns the file's path into a folder name that the test never creates, so opening
    // fails there.
    const int missingFolder = m_export.Export((m_path + "-none\\EventList.xls").c_str(), &m_records);
    EXPECT_NE(missingFolder, static_cast<int>(EExportResult::Written));
    EXPECT_NE(missingFolder, static_cast<int>(EExportResult::FileExists));
}

}  // namespace
