// The lists on their own markup from the program's theme, in a shown window, worked with the mouse.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contracts/user_playback_event_msg.h"
#include "eventlists/user_playback_event_list_alarm.h"
#include "eventlists/user_playback_event_list_file.h"
#include "eventlists/user_playback_event_list_log.h"
#include "frame/model/class_object.h"
#include "frame/theme_text.h"
#include "host/theme/theme_setup.h"
#include "platform/theme/theme_controls.h"
#include "platform/window/list_ctrl.h"
#include "tests/eventlists/filter_dialog_operator.h"
#include "tests/support/markup_window.h"
#include "tests/support/message_pump.h"
#include "tests/support/program_folder.h"

namespace {

IDVRClassObjectImp<CUserPlaybackEventList_Alarm> g_alarmList("UserPlaybackEventList_Alarm",
                                                             "IUserPlaybackEventList");
IDVRClassObjectImp<CUserPlaybackEventList_Log> g_logList("UserPlaybackEventList_Log",
                                                         "IUserPlaybackEventList");
IDVRClassObjectImp<CUserPlaybackEventList_File> g_fileList("UserPlaybackEventList_File",
                                                           "IUserPlaybackEventList");

class CListsWindow final : public test_support::TEventWindow<CListsWindow> {};

class CPlayRequests : public IUserPlaybackEventMsg {
  public:
    void PlayAt(COleDateTime time) override { played.push_back(time); }
    int SetEventMarks(std::vector<SSearchEventDataIo>*, IUserPlaybackEventList*) override { return 0; }
    std::vector<COleDateTime> played;
};

// A window holding one list of the given class on its markup file.
class ListWindow : public ::testing::Test {
  protected:
    template <class T>
    T* Open(const char* className, const char* markupFile) {
        theme_setup::SetResourcesFolder(test_support::ProgramThemeFolder());
        const std::string markup = std::string("<Window Width=\"480\" Height=\"360\">\n  <") + className +
                                   " Name=\"Under test\" ConfigSource=\"" + markupFile + "\"/>\n</Window>\n";
        m_window = test_support::OpenMarkupWindow<CListsWindow>("list-windows", "lists.xaml", markup);
        if (m_window == nullptr) {
            return nullptr;
        }
        m_rows = dynamic_cast<CListCtrl*>(m_window->FindElement("EventList"));
        return dynamic_cast<T*>(m_window->FindElement("Under test"));
    }
    void TearDown() override { test_support::CloseMarkupWindow(m_window); }

    void Click(const char* name) {
        IThemeElement* element = m_window->FindElement(name);
        ASSERT_NE(element, nullptr) << name;
        const CRect area = element->GetElementRect();
        const LPARAM point = MAKELPARAM(area.CenterPoint().x, area.CenterPoint().y);
        PostMessageA(m_window->GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, point);
        PostMessageA(m_window->GetSafeHwnd(), WM_LBUTTONUP, 0, point);
    }

    CString Title() {
        auto* title = dynamic_cast<IThemeEleTextBlock*>(m_window->FindElement("EventListTitle"));
        return title != nullptr ? title->GetText() : CString("(no title)");
    }

    CListsWindow* m_window = nullptr;
    CListCtrl* m_rows = nullptr;
};

SSearchEventDataIo Alarm(const char* name, int minute) {
    SSearchEventDataIo record;
    record.m_time = COleDateTime(2026, 3, 2, 8, minute, 0);
    record.m_type = "Alarm";
    record.m_name = name;
    return record;
}

TEST_F(ListWindow, TheAlarmListsTitleCountsTheShownAndAllRecords) {
    auto* list = Open<CUserPlaybackEventList_Alarm>("UserPlaybackEventList_Alarm", "Kz_EventListAlarm.xaml");
    ASSERT_NE(list, nullptr) << theme_setup::LastMarkupError();
    ASSERT_NE(m_rows, nullptr);
    std::vector<SSearchEventDataIo> records;
    for (int minute = 0; minute < 10; ++minute) {
        records.push_back(Alarm(minute % 3 == 0 ? "Fire" : "Door", minute));
    }
    list->LoadEventData(&records);
    const CString title = GetThemeText("PlaybackMain_8");
    EXPECT_EQ(Title(), title + " (10/10)");

    test_support::CFilterDialogOperator person({"Alarm_Door", "Ok"});
    Click("Filter");
    ASSERT_TRUE(test_support::PumpUntil([&] { return person.clicked && Title() != title + " (10/10)"; }))
        << Title().GetString();
    ASSERT_FALSE(person.GaveUp());
    EXPECT_EQ(Title(), title + " (4/10)");
    EXPECT_EQ(m_rows->GetItemCount(), 4);
}

TEST_F(ListWindow, TheLogListsFilterButtonFiltersThroughTheDialog) {
    auto* list = Open<CUserPlaybackEventList_Log>("UserPlaybackEventList_Log", "Kz_EventListLog.xaml");
    ASSERT_NE(list, nullptr) << theme_setup::LastMarkupError();
    ASSERT_NE(m_rows, nullptr);
    CStringSplit rawLog;
    rawLog.Init(
        "Time,Code,Detail;2026-03-02 08:00:05,poweron,;2026-03-02 08:01:00,vloss,ch 1;"
        "2026-03-02 09:00:00,logout,;");
    list->SetLogData(&rawLog);
    ASSERT_EQ(m_rows->GetItemCount(), 3);
    const CEventListFilter::CheckMap& names = list->GetFilter().GetChecks(CEventListFilter::kNameChecks);
    ASSERT_EQ(names.size(), 3u);
    const CString unticked = names.begin()->first;

    test_support::CFilterDialogOperator person({unticked.GetString(), "Ok"});
    Click("Filter");
    ASSERT_TRUE(test_support::PumpUntil([&] { return person.clicked && m_rows->GetItemCount() != 3; }));
    ASSERT_FALSE(person.GaveUp());
    ASSERT_EQ(m_rows->GetItemCount(), 2);
    for (int row = 0; row < 2; ++row) {
        const CString key =
            CEventListFilter::NameKey(m_rows->GetItemText(row, 1), m_rows->GetItemText(row, 2));
        EXPECT_NE(key, unticked) << row;
    }
}

TEST_F(ListWindow, ADoubleClickInTheFileListPlaysFromTheRowsTime) {
    auto* list = Open<CUserPlaybackEventList_File>("UserPlaybackEventList_File", "Kz_EventListFile.xaml");
    ASSERT_NE(list, nullptr) << theme_setup::LastMarkupError();
    ASSERT_NE(m_rows, nullptr);
    CPlayRequests requests;
    list->SetEventMsg(&requests);
    CStringSplit files;
    files.Init(
        "Time,TimeRange,Channel,Type,Size;"
        "2026-03-02 08:00:00,08:00:00 - 08:10:00,1,0,1.5;"
        "2026-03-02 09:30:15,09:30:15 - 09:40:00,2,1,0.8;");
    list->FillList(&files);
    ASSERT_EQ(m_rows->GetItemCount(), 2);
    RECT row{};
    ASSERT_TRUE(m_rows->GetItemRect(1, &row, LVIR_BOUNDS));
    const LPARAM point = MAKELPARAM((row.left + row.right) / 2, (row.top + row.bottom) / 2);
    HWND rows = m_rows->GetSafeHwnd();
    PostMessageA(rows, WM_LBUTTONDOWN, MK_LBUTTON, point);
    PostMessageA(rows, WM_LBUTTONUP, 0, point);
    PostMessageA(rows, WM_LBUTTONDBLCLK, MK_LBUTTON, point);
    PostMessageA(rows, WM_LBUTTONUP, 0, point);
    ASSERT_TRUE(test_support::PumpUntil([&] { return !requests.played.empty(); }));
    EXPECT_EQ(requests.played, std::vector<COleDateTime>{COleDateTime(2026, 3, 2, 9, 30, 15)});
}

}  // namespace
