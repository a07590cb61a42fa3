#pragma once
#include <vector>

class CKzSearchDay;
struct SKzSearchDay;

// Callbacks of the client's calendar, on the UI thread.
class IUserCalendarSearchMainObserver {
  public:
    virtual void ClearOneDay() = 0;
    // 0 refuses the change of day.
    virtual int CanChangeDay() = 0;
    // The operator chose a day.
    virtual void OnDaySelected(int year, int month, int day) = 0;
    // The page itself chose a day through the calendar.
    virtual void OnDaySelectedAuto(int year, int month, int day) = 0;
    virtual void OnCalendarNotify() = 0;

  protected:
    ~IUserCalendarSearchMainObserver() = default;
};

// The client's calendar, which shows the days that hold recordings.
class IUserCalendarSearchMain {
  public:
    // Borrowed: the page's search object, from which the calendar finds the recorded days.
    virtual void SetSearchDay(CKzSearchDay* search) = 0;
    virtual void AddObserver(IUserCalendarSearchMainObserver* observer) = 0;
    virtual void Clear() = 0;
    virtual void SelectDay(int year, int month, int day) = 0;
    // The days to mark; copied.
    virtual void SetDays(const std::vector<SKzSearchDay>& days) = 0;

  protected:
    ~IUserCalendarSearchMain() = default;
};
