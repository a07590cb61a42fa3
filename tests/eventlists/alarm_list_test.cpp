#include <gtest/gtest.h>

#include <vector>

#include "contracts/user_playback_event_msg.h"
#include "eventlists/user_playback_event_list_alarm.h"
#include "platform/theme/list_ctrl_events.h"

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
    int SetEventMarks(std::vector<SSearchEventDataIo>*, IUserPlaybackEventList*) override { return 0; }
    std::vector<COleDateTime> played;
};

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

    CString Cell(int row, int column) {
        char buffer[8] = {};
        NMLVDISPINFOA request{};
        request.item.mask = LVIF_TEXT;
        request.item.iItem = row;
        request.item.iSubItem = column;
        request.item.pszText = buffer;
        request.item.cchTextMax = sizeof(buffer);
        CThemeEvent_ListCtrl_AddData event(&request);
        m_list.OnEvent(&event);
        return buffer;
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

}  // namespace
