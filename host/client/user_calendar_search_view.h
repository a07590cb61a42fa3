#pragma once
#include <cstdint>
#include <vector>

#include "platform/client/user_calendar_search_main.h"
#include "platform/data/kz_search_day.h"
#include "platform/window/wnd.h"

// The client's calendar: Windows' month calendar with the recorded days in bold. The days come from
// the page's search object when the source changes (RefreshDays) or are handed over (SetDays). A day
// the operator picks is offered to the observers, any of which may refuse the change; a day the page
// picks (SelectDay) is announced as its own choice. UI thread only.
class CUserCalendarSearchView : public CWnd, public IUserCalendarSearchMain {
  public:
    CUserCalendarSearchView() = default;
    ~CUserCalendarSearchView() override;

    BOOL Create(CWnd* parent, const RECT& rect, UINT id);
    // Reads the recorded days of the search object's source anew.
    void RefreshDays();
    // The operator's choice of a day, as a click on it gives; false when an observer refused it.
    bool PickDay(int year, int month, int day);
    // The last recorded day; false when there is none.
    bool GetLastDay(SKzSearchDay& day) const;
    bool IsMarked(int year, int month, int day) const;
    // One bit a day of the month (bit 0 the first), as the calendar control is given them.
    static uint32_t MonthDayState(const std::vector<SKzSearchDay>& days, int year, int month);
    // The day the calendar shows as chosen.
    SYSTEMTIME GetShownDay() const;
    // The smallest size that shows one whole month.
    SIZE GetMinimumSize() const;

    void SetSearchDay(CKzSearchDay* search) override { m_search = search; }
    void AddObserver(IUserCalendarSearchMainObserver* observer) override;
    void Clear() override;
    void SelectDay(int year, int month, int day) override;
    void SetDays(const std::vector<SKzSearchDay>& days) override;

  protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    void UpdateMarks();
    void ShowDay(int year, int month, int day);
    void OnControlSelect(const SYSTEMTIME& picked);
    void FillDayStates(NMDAYSTATE& request) const;

    HWND m_calendar = nullptr;
    CKzSearchDay* m_search = nullptr;
    std::vector<SKzSearchDay> m_days;
    std::vector<IUserCalendarSearchMainObserver*> m_observers;
    SYSTEMTIME m_shown{};
    // Set while the calendar changes its selection itself, so that the control's echo is not a pick.
    bool m_quiet = false;
};
