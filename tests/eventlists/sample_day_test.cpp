#include <gtest/gtest.h>

#include "contracts/playback_data.h"
#include "eventlists/user_playback_event_list_alarm.h"
#include "eventlists/user_playback_event_list_file.h"
#include "eventlists/user_playback_event_list_log.h"
#include "eventlists/user_playback_event_list_range.h"
#include "eventlists/user_playback_event_list_user_exdata.h"
#include "frame/theme_text.h"
#include "host/data/search_source.h"
#include "host/theme/theme_setup.h"
#include "frame/model/class_object.h"
#include "tests/support/markup_window.h"
#include "host/theme/controls/list_controls.h"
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
    EXPECT_EQ(segments[0].events.size(), 1u);
    EXPECT_EQ(segments[1].events.size(), 1u) << "the recording past midnight holds its event";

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

// The user's table gives the input names to show, though one may read like a key of the language tables.
TEST_F(SampleDay, AnInputsNameInTheSegmentTreeIsTheNameTheUserTableGives) {
    Write(m_root + "bus\\2026-03-02\\events.txt",
          "Time,EndTime,Type,Name,Detail,Input,Text2;\r\n"
          "2026-03-02 08:05:00,,Input alarm,,1,1,;\r\n"
          "2026-03-02 08:06:00,,Input alarm,,2,1,;\r\n");
    ASSERT_EQ(m_day.search.EventLog_Start(), 1);
    // The user's folder of whichever environment an earlier test left.
    ASSERT_NE(CFSystemApi::DirCreate(CDataEnvironment::GetData()->GetPathUser()), 0);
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
    ASSERT_EQ(segments[0].events.size(), 2u);
    ASSERT_EQ(GetThemeText("InputName_FrontDoor"), "前门");
    EXPECT_EQ(tree.GetEventLabel(0, 0), "08:05:00-InputName_FrontDoor");
    EXPECT_EQ(tree.GetEventLabel(0, 1), "08:06:00-Horn");

    DeleteFileA(userTable.GetString());
    theme_setup::SetResourcesFolder(test_support::ProgramThemeFolder());
}

// The I/O status list on its two real lists, from the markup of the program's theme.
IDVRClassObjectImp<CUserPlaybackEventList_UserExdata> g_ioStatusList("UserPlaybackEventList_UserExdata",
                                                                     "IThemeButton");

class CIoWindow final : public test_support::TEventWindow<CIoWindow> {};

// A divider drag the header asks the list about; true when the list keeps the column's width.
bool KeepsWidth(CUserXListCtrl& list, int column) {
    NMHEADERA drag{};
    drag.hdr.hwndFrom = reinterpret_cast<HWND>(list.SendMessage(LVM_GETHEADER, 0, 0));
    drag.hdr.code = HDN_BEGINTRACKA;
    drag.iItem = column;
    return list.SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&drag)) != FALSE;
}

CString ColumnHeader(CUserXListCtrl& list, int column) {
    char text[64] = {};
    LVCOLUMNA info{};
    info.mask = LVCF_TEXT;
    info.pszText = text;
    info.cchTextMax = sizeof text;
    list.SendMessage(LVM_GETCOLUMNA, column, reinterpret_cast<LPARAM>(&info));
    return text;
}

TEST_F(SampleDay, TheIoStatusListShowsTheSecondsStatesOnlyWhileShown) {
    // A second of faults beside the sample's normal one: outputs 1 to 3 on with a short circuit, no
    // load and an overload, no module connected, and no readable measures.
    Write(m_root + "bus\\2026-03-02\\iostatus.txt",
          "Time,Rpm,Speed,Voltage,Inputs,Outputs,Loads,Values,Modules;\r\n"
          "2026-03-02 08:00:01,900,40,24.5,100000000000000000000000,10000000000000000000000000000000,"
          "00000000000000000000000000000000,12 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 "
          "0,3;\r\n"
          "2026-03-02 08:00:02,,,-1,000000000000000000000000,11100000000000000000000000000000,"
          "23700000000000000000000000000000,0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 "
          "0,0;\r\n");
    theme_setup::SetResourcesFolder(test_support::ProgramThemeFolder());
    auto* window = test_support::OpenMarkupWindow<CIoWindow>(
        "io-status-list", "io.xaml",
        "<Window Width=\"640\" Height=\"480\">\n"
        "  <UserPlaybackEventList_UserExdata Name=\"IO\" ConfigSource=\"Kz_EventListUserExdata.xaml\"/>\n"
        "</Window>\n");
    ASSERT_NE(window, nullptr);
    auto* io = dynamic_cast<CUserPlaybackEventList_UserExdata*>(window->FindElement("IO"));
    auto* inOut = dynamic_cast<CUserXListCtrl*>(window->FindElement("UserInAndOutDateList"));
    auto* network = dynamic_cast<CUserXListCtrl*>(window->FindElement("UserNetWorkDateList"));
    ASSERT_NE(io, nullptr) << theme_setup::LastMarkupError();
    ASSERT_NE(inOut, nullptr);
    ASSERT_NE(network, nullptr);
    const char* ioHeaders[] = {"Input", "Name", "Enable", " ", "OutPut", "Name", "Enable", "Status(A)"};
    for (int column = 0; column < 8; ++column) {
        EXPECT_EQ(ColumnHeader(*inOut, column), ioHeaders[column]) << column;
    }
    EXPECT_EQ(inOut->GetItemCount(), 32);
    EXPECT_EQ(inOut->GetItemText(24, 0), "") << "rows past the inputs show only outputs";
    EXPECT_EQ(inOut->GetItemText(24, 4), "25");
    EXPECT_FALSE(inOut->GetItemText(0, 1).IsEmpty());
    EXPECT_TRUE(KeepsWidth(*inOut, 1) && KeepsWidth(*inOut, 5)) << "the names columns keep their width";
    EXPECT_FALSE(KeepsWidth(*inOut, 2));
    EXPECT_EQ(network->GetItemText(12, 0), "RPM");

    io->SetPlaybackData(&m_day);
    io->OnDayLoaded(2026, 3, 2);
    io->SetPlayTime(COleDateTime(2026, 3, 2, 8, 0, 1));
    EXPECT_EQ(inOut->GetItemText(0, 2), "") << "never made visible: play times change nothing";

    io->SetVisibility(VisibilityType::Visible);
    io->SetPlayTime(COleDateTime(2026, 3, 2, 8, 0, 1));
    EXPECT_EQ(inOut->GetItemText(0, 2), "ON");
    EXPECT_EQ(inOut->CellColour(0, 2), RGB(0, 255, 0));
    EXPECT_EQ(inOut->GetItemText(1, 2), "OFF");
    EXPECT_EQ(inOut->CellColour(1, 2), RGB(255, 0, 0));
    EXPECT_EQ(inOut->GetItemText(0, 7), "12");
    EXPECT_EQ(network->GetItemText(0, 1), "Connected");
    EXPECT_EQ(network->GetItemText(1, 1), "Connected");
    EXPECT_EQ(network->GetItemText(2, 1), "Disconnected");
    EXPECT_EQ(network->GetItemText(10, 1), "24.50");
    EXPECT_EQ(network->GetItemText(11, 1), "40");

    io->SetPlayTime(COleDateTime(2026, 3, 2, 8, 0, 2));
    EXPECT_EQ(inOut->GetItemText(0, 7), "Short Circuit");
    EXPECT_EQ(inOut->GetItemText(1, 7), "No Load");
    EXPECT_EQ(inOut->GetItemText(2, 7), "Over Load");
    EXPECT_EQ(inOut->GetItemText(3, 6), "OFF");
    EXPECT_EQ(inOut->GetItemText(3, 7), "");
    EXPECT_EQ(network->GetItemText(0, 1), "Disconnected");
    for (int row = 10; row <= 12; ++row) {
        EXPECT_EQ(network->GetItemText(row, 1), "Invalid") << row;
    }

    io->SetVisibility(VisibilityType::Hidden);
    io->SetPlayTime(COleDateTime(2026, 3, 2, 8, 0, 1));
    EXPECT_EQ(network->GetItemText(10, 1), "Invalid") << "hidden: play times change nothing";
    test_support::CloseMarkupWindow(window);
}

}  // namespace
