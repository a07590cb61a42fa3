#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "eventlists/kz_dlg_log_list_filter.h"
#include "platform/theme/theme_events.h"
#include "platform/window/win32.h"

namespace {

// A check-button list that keeps its items in memory. Disabled items are reported like any other.
class CCheckList : public CThemeControlUserImp<CCheckList>, public IUserCheckButtonList {
  public:
    explicit CCheckList(const char* name) { SetName(name); }
    CCheckList() = default;
    CCheckList& operator=(const CCheckList&) { return *this; }

    void AddItem(CString key, CString text, int check) override {
        keys.push_back(key);
        texts[key] = text;
        checks[key] = check;
        enabled[key] = 1;
    }
    void ClearItems() override { keys.clear(); }
    void UpdateItems() override {}
    int GetItemCheck(CString key) override { return checks.count(key) != 0 ? checks[key] : 0; }
    void SetItemCheck(CString key, int check) override { checks[key] = check; }
    void EnableItem(CString key, int on) override { enabled[key] = on; }
    void GetTickedKeys(std::vector<CString>& ticked) override {
        for (const CString& key : keys) {
            if (checks[key] != 0) {
                ticked.push_back(key);
            }
        }
    }
    void FinishLoad() override { ++finished; }

    std::vector<CString> keys;
    std::map<CString, CString> texts;
    std::map<CString, int> checks;
    std::map<CString, int> enabled;
    int finished = 0;
};

SSearchEventDataIo Event(const char* type, const char* name) {
    SSearchEventDataIo record;
    record.m_type = type;
    record.m_name = name;
    return record;
}

class FilterDialog : public ::testing::Test {
  protected:
    FilterDialog() {
        m_filter.Init(&m_records);
        // The dialog's content: the name list, which holds the type list.
        m_names.SetContent(&m_types);
        m_dialog.SetContent(&m_names);
        m_dialog.SetModel(&m_filter);
    }

    void Open() { m_dialog.CreateElement(nullptr); }
    void Send(IThemeEvent&& event) { m_dialog.OnEvent(&event); }
    void Press(const char* button) {
        CThemeEventButton click;
        click.SetName(button);
        Send(std::move(click));
    }

    std::vector<SSearchEventDataIo> m_records{Event("Alarm", "Door"), Event("Alarm", "Fire"),
                                              Event("Io", "Brake")};
    CEventListFilter m_filter;
    CCheckList m_types{"CheckListType"};
    CCheckList m_names{"CheckListName"};
    CKzDlgLogListFilter m_dialog;
};

TEST_F(FilterDialog, OpensWithTheModelsChecksInKeyOrder) {
    m_filter.SetCheck(CEventListFilter::kNameChecks, "Alarm_Fire", 0);
    m_filter.SetCheck(CEventListFilter::kTypeChecks, "Io", 0);
    Open();
    EXPECT_EQ(m_names.keys, (std::vector<CString>{"Alarm_Door", "Alarm_Fire", "Io_Brake"}));
    EXPECT_EQ(m_names.texts["Alarm_Door"], "Door");
    EXPECT_EQ(m_names.checks["Alarm_Fire"], 0) << "opening keeps the name ticks";
    EXPECT_EQ(m_names.enabled["Io_Brake"], 0) << "an unticked type disables its names";
    EXPECT_EQ(m_names.finished + m_types.finished, 2);
    EXPECT_EQ(m_dialog.GetDialogResult(), 0);
}

TEST_F(FilterDialog, UntickingATypeDisablesItsNamesAndTickingItTicksThemAll) {
    Open();
    m_types.checks["Alarm"] = 0;
    Send(Event_CUserCheckButtonList_Item("CheckListType", "Alarm"));
    EXPECT_EQ(m_names.enabled["Alarm_Door"], 0);
    EXPECT_EQ(m_names.checks["Alarm_Door"], 1) << "disabled, still ticked";
    m_names.checks["Alarm_Fire"] = 0;
    m_types.checks["Alarm"] = 1;
    Send(Event_CUserCheckButtonList_SelectAll("CheckListType"));
    EXPECT_EQ(m_names.enabled["Alarm_Door"], 1);
    EXPECT_EQ(m_names.checks["Alarm_Fire"], 1);
}

TEST_F(FilterDialog, OkWritesTheTicksBackAndCancelChangesNothing) {
    Open();
    m_names.checks["Alarm_Fire"] = 0;
    Press("Cancel");
    EXPECT_EQ(m_dialog.GetDialogResult(), 0);
    EXPECT_EQ(m_filter.GetCheck("Alarm_Fire", CEventListFilter::kNameChecks), 1);
    Press("Ok");
    EXPECT_EQ(m_dialog.GetDialogResult(), CKzDlgLogListFilter::kConfirmed);
    EXPECT_EQ(m_filter.GetCheck("Alarm_Fire", CEventListFilter::kNameChecks), 0);
    ASSERT_NE(m_filter.Filter(), nullptr);
    EXPECT_EQ(m_filter.Filter()->size(), 2u);
}

// The dialog's one operation runs it modally until the operator closes it; the window's own showing
// inside that run must not start the run again.
CKzDlgLogListFilter* g_runningFilter = nullptr;

void CALLBACK PressOk(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    CThemeEventButton click;
    click.SetName("Ok");
    g_runningFilter->OnEvent(&click);
}

TEST_F(FilterDialog, ShowRunsTheDialogUntilItIsClosed) {
    g_runningFilter = &m_dialog;
    SetTimer(nullptr, 0, 10, &PressOk);
    m_dialog.Show();
    EXPECT_EQ(m_dialog.GetDialogResult(), CKzDlgLogListFilter::kConfirmed);
    g_runningFilter = nullptr;
}

}  // namespace
