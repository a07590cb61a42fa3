/*
 * Drives the client's calendar with a recorder made of folders and text files: it checks which
 * days get marked, what the control paints, and how chosen days reach the observer. SetUp writes
 * the recorder, adds it to the shared device list and makes it the search source, and only then
 * builds the window. The calendar reads that source when RefreshDays is called. Device list and
 * search source are shared by the process, so TearDown puts them back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/client/user_calendar_search_view.h"
#include "host/data/search_source.h"
#include "platform/data/kz_data_info.h"
#include "tests/support/message_pump.h"
#include "tests/support/temp_files.h"

namespace {

// Keeps the operator's picks and the page's own selections in separate lists, so a test can tell
// which of the two calls was made. allowChange is the answer given when the calendar asks whether
// the day may change.
class CRecordingCalendarObserver : public IUserCalendarSearchMainObserver {
  public:
    void ClearOneDay() override {}
    int CanChangeDay() override { return allowChange ? 1 : 0; }
    void OnDaySelected(int year, int month, int day) override {
        // Packs a date into one number that reads like it: 2024, 5, 6 becomes 20240506.
        picked.push_back(year * 10000 + month * 100 + day);
    }
    void OnDaySelectedAuto(int year, int month, int day) override {
        automatic.push_back(year * 10000 + month * 100 + day);
    }
    void OnCalendarNotify() override {}

    bool allowChange = true;
    std::vector<int> picked;
    std::vector<int> automatic;
};

// A recorder with recordings on 2024-05-06 and 2024-06-01 and a day folder without any on 2024-05-07.
class ClientCalendar : public ::testing::Test {
  protected:
    void SetUp() override {
        // The month calendar's window class has to be registered before a control of it can be
        // created.
        INITCOMMONCONTROLSEX controls{sizeof controls, ICC_DATE_CLASSES};
        InitCommonControlsEx(&controls);
        const std::string root = test_support::MakeTempFolder("client-calendar");
        const std::string recorder = root + "bus\\";
        CreateDirectoryA(recorder.c_str(), nullptr);
        ASSERT_TRUE(
            test_support::WriteTextFile(recorder + "device.ini", "[Device]\r\nName=Bus\r\nChannels=2\r\n"));
        for (const char* day : {"2024-05-06", "2024-06-01"}) {
            const std::string folder = recorder + day + "\\";
            CreateDirectoryA(folder.c_str(), nullptr);
            ASSERT_TRUE(test_support::WriteTextFile(
                folder + "files.txt", std::string("Channel,Start,End,Type,Size;\r\n0,") + day + " 08:00:00," +
                                          day + " 08:30:00,0,100;\r\n"));
        }
        // A day folder without files.txt must not count as a recorded day.
        CreateDirectoryA((recorder + "2024-05-07\\").c_str(), nullptr);

        SDataDeviceInfo device;
        device.m_key = "calendar-bus";
        device.m_name = "Bus";
        device.m_path = recorder.c_str();
        // Removes a device left under this key, so the one added next is the one with this run's
        // path.
        CKzDataInfo::GetData()->GetDevices().DeleteData(device.m_key);
        CKzDataInfo::GetData()->GetDevices().AddData(device);
        SetSearchSource(KzData_Device, device.m_key);

        ASSERT_TRUE(m_parent.CreateEx(0, nullptr, "calendar test", WS_OVERLAPPEDWINDOW, 0, 0, 300, 300,
                                      nullptr, nullptr));
        ASSERT_TRUE(m_calendar.Create(&m_parent, RECT{0, 0, 300, 300}, 1));
        m_calendar.SetSearchDay(&m_search);
        m_calendar.AddObserver(&m_observer);
    }
    void TearDown() override {
        // The search source is cleared before the device it names is deleted.
        SetSearchSource(KzData_None, "");
        CKzDataInfo::GetData()->GetDevices().DeleteData("calendar-bus");
    }

    CKzSearchDay m_search;
    CWnd m_parent;
    CUserCalendarSearchView m_calendar;
    CRecordingCalendarObserver m_observer;
};

TEST_F(ClientCalendar, MarksExactlyTheDaysThatHoldRecordings) {
    m_calendar.RefreshDays();
    EXPECT_TRUE(m_calendar.IsMarked(2024, 5, 6));
    EXPECT_TRUE(m_calendar.IsMarked(2024, 6, 1));
    EXPECT_FALSE(m_calendar.IsMarked(2024, 5, 7));
    // Day 6 is marked in May and month 6 has a mark on the 1st, so this catches a mark that
    // ignores which month it belongs to.
    EXPECT_FALSE(m_calendar.IsMarked(2024, 6, 6));
    SKzSearchDay last;
    ASSERT_TRUE(m_calendar.GetLastDay(last));
    EXPECT_EQ(last.m_month, 6);
    EXPECT_EQ(last.m_day, 1);

    m_calendar.Clear();
    EXPECT_FALSE(m_calendar.IsMarked(2024, 5, 6));
    // Clear empties the list of days as well as the marks, so there is no last day to report.
    EXPECT_FALSE(m_calendar.GetLastDay(last));
}

// The month calendar's pixels, as it paints itself.
std::vector<COLORREF> Picture(HWND control) {
    RECT client{};
    GetClientRect(control, &client);
    const HDC screen = GetDC(nullptr);
    const HDC memory = CreateCompatibleDC(screen);
    const HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
    const HGDIOBJ previous = SelectObject(memory, bitmap);
    // Has the control paint into the memory bitmap, so the picture does not depend on other
    // windows covering it.
    SendMessageA(control, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(memory), PRF_CLIENT | PRF_ERASEBKGND);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < client.bottom; ++y) {
        for (int x = 0; x < client.right; ++x) {
            pixels.push_back(GetPixel(memory, x, y));
        }
    }
    // A bitmap cannot be deleted while it is selected into a device context, so the previous one
    // goes back first.
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return pixels;
}

// A click on the control's button that turns to the next or the previous month.
bool ClickMonthButton(HWND control, UINT button) {
    RECT client{};
    GetClientRect(control, &client);
    // Tries the points of the top quarter, where the title with its buttons lies, and asks the
    // control what is at each. That way the test needs no fixed button position.
    for (int y = 0; y < client.bottom / 4; ++y) {
        for (int x = 0; x < client.right; ++x) {
            MCHITTESTINFO hit{};
            hit.cbSize = sizeof hit;
            hit.pt = POINT{x, y};
            if (SendMessageA(control, MCM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)) ==
                static_cast<LRESULT>(button)) {
                // The messages are posted, not sent, so nothing turns until the caller pumps
                // messages.
                PostMessageA(control, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
                PostMessageA(control, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
                return true;
            }
        }
    }
    return false;
}

TEST_F(ClientCalendar, KeepsTheRecordedDaysBoldAfterTurningTheMonths) {
    const SIZE size = m_calendar.GetMinimumSize();
    m_calendar.MoveWindow(0, 0, size.cx, size.cy);
    m_parent.ShowWindow(SW_SHOW);
    m_calendar.RefreshDays();
    // The 9th holds no recording, so the selection does not lie on a marked day, and May is the
    // month shown.
    m_calendar.SelectDay(2024, 5, 9);
    const HWND control = GetWindow(m_calendar.GetSafeHwnd(), GW_CHILD);
    PumpMessages();
    const std::vector<COLORREF> marked = Picture(control);
    m_calendar.Clear();
    // Makes sure the marks change the picture at all. Otherwise the comparisons below would hold
    // even if the marks were lost.
    ASSERT_NE(Picture(control), marked) << "the marks do not show in the picture";
    m_calendar.RefreshDays();
    ASSERT_EQ(Picture(control), marked);

    ASSERT_TRUE(ClickMonthButton(control, MCHT_TITLEBTNNEXT));
    // Waits until the picture has really changed before turning back, otherwise the last
    // comparison could succeed on a month that never turned.
    ASSERT_TRUE(test_support::PumpUntil([&] { return Picture(control) != marked; }));
    ASSERT_TRUE(ClickMonthButton(control, MCHT_TITLEBTNPREV));
    EXPECT_TRUE(test_support::PumpUntil([&] { return Picture(control) == marked; }));
}

TEST(ClientCalendarDayState, OneBitADayOfTheAskedMonthOnly) {
    const std::vector<SKzSearchDay> days{
        {2024, 5, 1}, {2024, 5, 31}, {2024, 6, 2}, {2023, 5, 3}, {2024, 5, 0}};
    // Day d sets bit d - 1, so the 1st gives bit 0 and the 31st bit 30. The day 0 sets nothing,
    // and May 2023 is left out although its month matches.
    EXPECT_EQ(CUserCalendarSearchView::MonthDayState(days, 2024, 5), (1u << 0) | (1u << 30));
    EXPECT_EQ(CUserCalendarSearchView::MonthDayState(days, 2024, 6), 1u << 1);
    EXPECT_EQ(CUserCalendarSearchView::MonthDayState(days, 2024, 7), 0u);
}

TEST_F(ClientCalendar, AnOperatorsPickCanBeRefusedAndThePagesOwnChoiceIsToldApart) {
    m_calendar.SelectDay(2024, 5, 6);
    EXPECT_EQ(m_observer.automatic, std::vector<int>{20240506});
    EXPECT_TRUE(m_observer.picked.empty());

    m_observer.allowChange = false;
    // The observer refuses, so PickDay answers false and reports no pick. The control must also
    // show May again, or it would disagree with the loaded day.
    EXPECT_FALSE(m_calendar.PickDay(2024, 6, 1));
    EXPECT_TRUE(m_observer.picked.empty());
    EXPECT_EQ(m_calendar.GetShownDay().wMonth, 5);  // back on the day that stays loaded

    m_observer.allowChange = true;
    EXPECT_TRUE(m_calendar.PickDay(2024, 6, 1));
    EXPECT_EQ(m_observer.picked, std::vector<int>{20240601});
    EXPECT_EQ(m_calendar.GetShownDay().wDay, 1);
    // Still the one entry from SelectDay: an operator's pick must not be reported as an automatic
    // choice as well.
    EXPECT_EQ(m_observer.automatic.size(), 1u);
}

}  // namespace
