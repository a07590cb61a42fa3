#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "contracts/user_playback_event_msg.h"
#include "eventlists/user_playback_event_list_alarm.h"
#include "frame/theme_text.h"
#include "host/theme/theme_setup.h"
#include "platform/data/data_environment.h"
#include "platform/data/system_api.h"
#include "platform/theme/list_ctrl_events.h"
#include "platform/theme/theme_events.h"
#include "platform/theme/theme_window_base.h"
#include "tests/support/program_folder.h"
#include "tests/support/temp_files.h"
#include "tests/eventlists/filter_dialog_operator.h"

namespace {

// The list-view child "EventList", as the framework makes it: an element that is a virtual list view,
// here in a hidden window.
class CListElement : public CThemeControlUserImp<CListElement>, public CListCtrl {
  public:
    CListElement() {
        SetName("EventList");
        m_parent.CreateEx(0, nullptr, "", WS_POPUP, CRect(0, 0, 300, 200), nullptr, 0);
        CListCtrl::Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_OWNERDATA, CRect(0, 0, 300, 200),
                          &m_parent, 1);
    }
    ~CListElement() override { m_parent.DestroyWindow(); }
    CListElement& operator=(const CListElement&) { return *this; }

    CListCtrl* GetListCtrl() { return this; }
    int SelectedRow() { return GetNextItem(-1, LVNI_SELECTED); }

  private:
    CWnd m_parent;
};

class CPlayRequests : public IUserPlaybackEventMsg {
  public:
    void PlayAt(COleDateTime time) override { played.push_back(time); }
    int SetEventMarks(std::vector<SSearchEventDataIo>* records, IUserPlaybackEventList*) override {
        marked.push_back(records != nullptr ? static_cast<int>(records->size()) : -1);
        return 0;
    }
    std::vector<COleDateTime> played;
    std::vector<int> marked;  // the number of records of each call
};

// The dialogs read their markup from the theme folder beside the program, as the client's do.
void UseProgramTheme() {
    theme_setup::SetResourcesFolder(test_support::ProgramThemeFolder());
}

COleDateTime At(int minute) {
    return COleDateTime(2026, 3, 2, 8, minute, 0);
}

class AlarmList : public ::testing::Test {
  protected:
    AlarmList() {
        for (int minute : {10, 20, 30}) {
            SSearchEventDataIo record;
            record.m_time = At(minute);
            record.m_type = "Alarm";
            record.m_name = "Door";
            record.m_detail = "open";
            m_records.push_back(record);
        }
        m_list.SetContent(&m_element);
        m_list.CreateElement(nullptr);
        m_list.SetEventMsg(&m_requests);
        m_list.LoadEventData(&m_records);
    }

    // The list view's request brings a buffer of `size` bytes.
    CString Cell(int row, int column, size_t size = 8) {
        std::vector<char> buffer(size);
        NMLVDISPINFOA request{};
        request.item.mask = LVIF_TEXT;
        request.item.iItem = row;
        request.item.iSubItem = column;
        request.item.pszText = buffer.data();
        request.item.cchTextMax = static_cast<int>(buffer.size());
        CThemeEvent_ListCtrl_AddData event(&request);
        m_list.OnEvent(&event);
        return buffer.data();
    }

    void Click(int code, int row) {
        CThemeEvent_ListCtrl event(code, row);
        m_list.OnEvent(&event);
    }

    CListElement m_element;
    std::vector<SSearchEventDataIo> m_records;
    CPlayRequests m_requests;
    CUserPlaybackEventList_Alarm m_list;
};

TEST_F(AlarmList, AnswersEachCellOnRequestCutToItsBuffer) {
    EXPECT_EQ(m_element.GetListCtrl()->GetItemCount(), 3);
    EXPECT_EQ(Cell(1, 0), "08:20:0") << "cut to the buffer with its terminating zero";
    EXPECT_EQ(Cell(1, 1), "Alarm");
    EXPECT_EQ(Cell(2, 3), "open");
    EXPECT_EQ(Cell(7, 1), "") << "a row that is no longer there";
}

TEST_F(AlarmList, FollowsThePlayTimeOnlyWhileVisible) {
    m_list.SetPlayTime(At(25));
    EXPECT_EQ(m_element.SelectedRow(), 1);
    m_list.SetVisibility(VisibilityType::Hidden);
    m_list.SetPlayTime(At(35));
    EXPECT_EQ(m_element.SelectedRow(), 1);
    m_list.SetVisibility(VisibilityType::Visible);
    m_list.SetPlayTime(At(5));
    EXPECT_EQ(m_element.SelectedRow(), 0);
}

TEST_F(AlarmList, DoubleClickPlaysFromTheRowAndIgnoresRowsThatAreGone) {
    Click(CThemeEvent_ListCtrl::kDoubleClick, 2);
    Click(CThemeEvent_ListCtrl::kDoubleClick, 3);
    Click(CThemeEvent_ListCtrl::kDoubleClick, -1);
    std::vector<SSearchEventDataIo> none;
    m_list.LoadEventData(&none);
    Click(CThemeEvent_ListCtrl::kDoubleClick, 0);
    EXPECT_EQ(m_requests.played, std::vector<COleDateTime>{At(30)});
    EXPECT_EQ(m_element.GetListCtrl()->GetItemCount(), 0);
}

// The search object empties its records on the next day's worker: the list must hold none of them by
// then, and shows no row of the day it left.
TEST_F(AlarmList, LeavingTheDayLetsGoOfItsRecords) {
    m_list.ClearOneDay();
    m_records.clear();
    m_records.shrink_to_fit();
    EXPECT_EQ(m_element.GetListCtrl()->GetItemCount(), 0);
    EXPECT_EQ(m_list.GetShownRecords(), nullptr);
    EXPECT_EQ(Cell(0, 1), "");
    m_list.SetPlayTime(At(25));
    EXPECT_EQ(m_element.SelectedRow(), -1);
}

TEST_F(AlarmList, FilterRunsThroughTheDialogAndMarksWhatIsLeft) {
    UseProgramTheme();
    m_records[1].m_name = "Fire";
    m_list.LoadEventData(&m_records);
    CThemeEventButton filter;
    filter.SetName("Filter");
    {
        test_support::CFilterDialogOperator person({"Alarm_Door", "Ok"});
        m_list.OnEvent(&filter);
        ASSERT_FALSE(person.GaveUp()) << "the filter dialog never closed";
        EXPECT_TRUE(person.clicked);
    }
    ASSERT_NE(m_list.GetShownRecords(), nullptr);
    ASSERT_EQ(m_list.GetShownRecords()->size(), 1U);
    EXPECT_EQ(m_list.GetShownRecords()->front().m_name, "Fire");
    EXPECT_EQ(m_requests.marked, std::vector<int>{1});
    EXPECT_EQ(m_element.GetItemCount(), 1);
    {
        test_support::CFilterDialogOperator person({"Alarm_Fire", "Cancel"});
        m_list.OnEvent(&filter);
        ASSERT_FALSE(person.GaveUp()) << "the filter dialog never closed";
    }
    EXPECT_EQ(m_list.GetShownRecords()->size(), 1U) << "a cancelled dialog changes nothing";
    EXPECT_EQ(m_requests.marked.size(), 1U);
}

TEST_F(AlarmList, AfterAnotherSourceIsChosenTheFilterNeverBringsBackTheLastOnesRecords) {
    UseProgramTheme();
    CThemeEventButton filter;
    filter.SetName("Filter");
    const auto filterAndConfirm = [&] {
        test_support::CFilterDialogOperator person({"Ok"});
        m_list.OnEvent(&filter);
        ASSERT_FALSE(person.GaveUp()) << "the filter dialog never closed";
    };
    m_list.Clear();
    filterAndConfirm();
    EXPECT_EQ(m_element.GetItemCount(), 0);
    EXPECT_TRUE(m_list.GetShownRecords() == nullptr || m_list.GetShownRecords()->empty());
    EXPECT_EQ(m_requests.marked, std::vector<int>{}) << "nothing to mark on the time-line";

    std::vector<SSearchEventDataIo> next(1, m_records.front());
    next.front().m_name = "Horn";
    m_list.LoadEventData(&next);
    filterAndConfirm();
    ASSERT_EQ(m_element.GetItemCount(), 1);
    EXPECT_EQ(Cell(0, 2), "Horn");
}

// The program's input table gives the texts to show, though one may read like a key of the language
// tables.
TEST_F(AlarmList, AnInputsInformationIsTheTextTheInputTableGives) {
    CDataEnvironment& environment = *CDataEnvironment::GetData();
    const SDataEnvironmentPaths before{environment.GetPathExe(), environment.GetPathUser(),
                                       environment.GetPathTemp(), environment.GetPathConfigMain()};
    const std::string root = test_support::MakeTempFolder("alarm-input-texts");
    CFSystemApi::DirCreate((root + "exe\\Data").c_str());
    CFSystemApi::DirCreate((root + "theme\\lang").c_str());
    ASSERT_TRUE(test_support::WriteTextFile(root + "exe\\Data\\SearchBlackBox.ini",
                                            "[DefaultInput]\r\n1=FrontDoor\r\n2=Horn\r\n"
                                            "[InputString]\r\nFrontDoor=InputText_FrontDoor\r\n"
                                            "Horn=Horn sounded\r\n"));
    ASSERT_TRUE(test_support::WriteTextFile(root + "theme\\lang\\zh.ini",
                                            "[Strings]\r\nInputText_FrontDoor=前门打开\r\n"));
    environment.Configure({(root + "exe").c_str(), (root + "user").c_str(), (root + "temp").c_str(),
                           (root + "config").c_str()});
    theme_setup::SetResourcesFolder(root + "theme");
    ASSERT_TRUE(theme_setup::SetLanguage("zh")) << theme_setup::LastMarkupError();

    constexpr size_t kWideBuffer = 64;
    for (const char* detail : {"1", "2", "9"}) {
        SSearchEventDataIo input;
        input.m_time = At(40);
        input.m_inputKind = 1;
        input.m_detail = detail;
        m_records.push_back(input);
    }
    m_list.LoadEventData(&m_records);
    ASSERT_EQ(GetThemeText("InputText_FrontDoor"), "前门打开");
    EXPECT_EQ(Cell(3, 3, kWideBuffer), "InputText_FrontDoor");
    EXPECT_EQ(Cell(4, 3, kWideBuffer), "Horn sounded");
    EXPECT_EQ(Cell(5, 3, kWideBuffer), "") << "an input the table does not know";
    EXPECT_EQ(Cell(0, 3, kWideBuffer), "open") << "another event's information as recorded";

    environment.Configure(before);
    UseProgramTheme();
    CFSystemApi::DirDelete(root.c_str());
}

}  // namespace
