#include <gtest/gtest.h>

#include "contracts/playback_data.h"
#include "eventlists/user_playback_event_list_alarm.h"
#include "eventlists/user_playback_event_list_file.h"
#include "eventlists/user_playback_event_list_log.h"
#include "eventlists/user_playback_event_list_range.h"
#include "eventlists/user_playback_event_list_user_exdata.h"
#include "host/data/search_source.h"
#include "host/theme/theme_setup.h"
#include "platform/data/data_environment.h"
#include "platform/data/kz_data_info.h"
#include "platform/data/kz_search_day.h"
#include "platform/data/system_api.h"
#include "tests/support/playback_data_stand_in.h"
#include "tests/support/program_folder.h"
#include "tests/support/temp_files.h"

namespace {

// The page's side of the lists: the host's search object over one recorded day.
class CSearchedDay final : public test_support::CPlaybackDataStandIn {
  public:
    CSearchedDay() : CPlaybackDataStandIn("Bus") {}
    CKzSearchDay* GetSearchDay() override { return &search; }

    CKzSearchDay search;
};

// A recorder with one day whose recordings run past midnight and whose texts hold separators.
class SampleDay : public ::testing::Test {
  protected:
    void SetUp() override {
        m_root = CString(test_support::MakeTempFolder("lists-day").c_str());
        const CString day = m_root + "bus\\2026-03-02\\";
        ASSERT_EQ(CFSystemApi::DirCreate(day), 1);
        Write(m_root + "bus\\device.ini", "[Device]\r\nName=Bus\r\nChannels=2\r\n");
        Write(day + "files.txt",
              "Channel,Start,End,Type,Size,File;\r\n"
              "0,2026-03-02 08:00:00,2026-03-02 08:10:00,0,1572864,;\r\n"
              "1,2026-03-02 08:10:00,2026-03-02 08:20:00,1,0,;\r\n"
              "0,2026-03-02 23:55:00,2026-03-03 00:05:00,0,1048576,;\r\n");
        Write(day + "events.txt",
              "Time,EndTime,Type,Name,Detail,Input,Text2;\r\n"
              "2026-03-02 08:05:00,,Alarm,Y,,0,;\r\n"
              "2026-03-02 23:59:00,,Alarm,Door,,0,;\r\n");
        Write(day + "userlog.txt",
              "Time,Code,Detail;\r\n"
              "2026-03-02 08:00:05,poweron,;\r\n"
              "2026-03-02 08:01:00,vloss,\"ch 1,2\";\r\n"
              "2026-03-02 09:00:00,logout,;\r\n");
        Write(day + "iostatus.txt",
              "Time,Rpm,Speed,Voltage,Inputs,Outputs,Loads,Values,Modules;\r\n"
              "2026-03-02 08:00:01,900,40,24.5,100000000000000000000000,10000000000000000000000000000000,"
              "00000000000000000000000000000000,12 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 "
              "0 0,3;\r\n");
        SDataDeviceInfo device;
        device.m_key = "lists-bus";
        device.m_name = "Bus";
        device.m_path = m_root + "bus\\";
        CKzDataInfo::GetData()->GetDevices().DeleteData("lists-bus");
        CKzDataInfo::GetData()->GetDevices().AddData(device);
        SetSearchSource(KzData_Device, "lists-bus");

        std::vector<SKzSearchFile> files;
        int channels = 0;
        ASSERT_EQ(m_day.search.SearchFile(files, channels, 2026, 3, 2), 1);
        ASSERT_EQ(m_day.search.EventLog_Start(), 1);
        ASSERT_EQ(m_day.search.UserLog_Start(), 1);
    }
    void TearDown() override { CFSystemApi::DirDelete(m_root); }

    static void Write(const CString& path, const char* text) {
        ASSERT_TRUE(test_support::WriteTextFile(path.GetString(), text));
    }

    CString m_root;
    CSearchedDay m_day;
};

TEST_F(SampleDay, EveryListFillsFromTheSearchedDay) {
    CUserPlaybackEventList_File files;
    files.AddColumn("Time", 140, "TimeRange");
    files.AddColumn("Size", 60, "Size");
    files.SetPlaybackData(&m_day);
    files.OnDayLoaded(2026, 3, 2);
    ASSERT_EQ(files.GetRowCount(), 3);
    EXPECT_EQ(files.GetCellText(0, 0), "08:00:00 - 08:10:00");
    EXPECT_EQ(files.GetCellText(0, 1), "1.5");
    EXPECT_EQ(files.GetCellText(1, 1), "");

    CUserPlaybackEventList_Range tree;
    tree.SetPlaybackData(&m_day);
    tree.OnDayLoaded(2026, 3, 2);
    tree.OnLogLoaded();
    tree.OnLogLoaded();
    const auto& segments = tree.GetSegments();
    ASSERT_EQ(segments.size(), 2u);
    EXPECT_EQ(segments[0].label, "08:00:00 - 08:20:00");
    EXPECT_EQ(segments[0].children.size(), 1u);
    EXPECT_EQ(segments[1].children.size(), 1u) << "the recording past midnight holds its event";

    CUserPlaybackEventList_Log log;
    log.AddColumn("Time", 60, "Time");
    log.AddColumn("Type", 95, "Type");
    log.AddColumn("Info", 100, "Info");
    log.SetPlaybackData(&m_day);
    log.OnLogLoaded();
    ASSERT_EQ(log.GetRowCount(), 3);
    EXPECT_EQ(log.GetCellText(2, 0), "09:00:00");

    CUserPlaybackEventList_Alarm alarms;
    alarms.SetPlaybackData(&m_day);
    alarms.OnLogLoaded();
    ASSERT_NE(alarms.GetShownRecords(), nullptr);
    EXPECT_EQ(alarms.GetShownRecords()->size(), 2u);
    EXPECT_EQ(alarms.GetCellText(0, 2), "Y");

    CUserPlaybackEventList_UserExdata io;
    io.SetPlaybackData(&m_day);
    io.OnDayLoaded(2026, 3, 2);
    const auto status = io.FindStatus("2026-03-02 08:00:01");
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(status->inputs[0], 1);
    EXPECT_EQ(OutputStatusText(*status, 0), "12");
    EXPECT_EQ(status->moduleBits, 3);
    EXPECT_FALSE(io.FindStatus("2026-03-02 08:00:02").has_value());
}

// The user's table of input names is one file for every language: a name that is a key of the language
// tables shows that key's text in the segment tree, any other name shows as it stands.
TEST_F(SampleDay, AnInputsNameInTheSegmentTreeIsTheLanguageTextTheUserTableNames) {
    Write(m_root + "bus\\2026-03-02\\events.txt",
          "Time,EndTime,Type,Name,Detail,Input,Text2;\r\n"
          "2026-03-02 08:05:00,,Input alarm,,1,1,;\r\n"
          "2026-03-02 08:06:00,,Input alarm,,2,1,;\r\n");
    ASSERT_EQ(m_day.search.EventLog_Start(), 1);
    const CString userTable = CDataEnvironment::GetData()->GetPathUser() + "SearchBlackBox.ini";
    Write(userTable, "[DefaultInput]\r\n1=InputName_FrontDoor\r\n2=Horn\r\n");
    const CString themeFolder = m_root + "theme\\";
    ASSERT_EQ(CFSystemApi::DirCreate(themeFolder + "lang"), 1);
    Write(themeFolder + "lang\\zh.ini", "[Strings]\r\nInputName_FrontDoor=前门\r\n");
    theme_setup::SetResourcesFolder(themeFolder.GetString());
    ASSERT_TRUE(theme_setup::SetLanguage("zh")) << theme_setup::LastMarkupError();

    CUserPlaybackEventList_Range tree;
    tree.SetPlaybackData(&m_day);
    tree.OnDayLoaded(2026, 3, 2);
    tree.OnLogLoaded();
    const auto& segments = tree.GetSegments();
    ASSERT_FALSE(segments.empty());
    ASSERT_EQ(segments[0].children.size(), 2u);
    EXPECT_EQ(segments[0].children[0].label, "08:05:00-前门");
    EXPECT_EQ(segments[0].children[1].label, "08:06:00-Horn");

    DeleteFileA(userTable.GetString());
    theme_setup::SetResourcesFolder(test_support::ProgramThemeFolder());
}

}  // namespace
