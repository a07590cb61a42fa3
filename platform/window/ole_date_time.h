#pragma once
// Dates as OLE automation dates: days since 1899-12-30 00:00 in a double, the fraction being the time
// of day (before that day the fraction still counts forward from midnight), with a validity status.
// Arithmetic and ordering work on the linear day count; a null or invalid operand gives a null or invalid
// result. Calendar parts are read with the seconds rounded to the nearest second.

#include <cstdint>

#include "platform/window/cstring.h"
#include "platform/window/export.h"
#include "platform/window/win32.h"

class COleDateTime;

class KZ_WINDOW_API COleDateTimeSpan {
  public:
    enum DateTimeSpanStatus : int32_t { valid = 0, invalid = 1, null = 2 };

    COleDateTimeSpan() = default;
    COleDateTimeSpan(double days);  // NOLINT: implicit, as the framework's
    COleDateTimeSpan(LONG days, int hours, int minutes, int seconds);

    void SetDateTimeSpan(LONG days, int hours, int minutes, int seconds);
    DateTimeSpanStatus GetStatus() const { return m_status; }
    void SetStatus(DateTimeSpanStatus status) { m_status = status; }

    double GetTotalDays() const { return m_span; }
    double GetTotalHours() const;
    double GetTotalSeconds() const;
    // Parts of the span rounded to whole seconds; they carry the span's sign.
    LONG GetDays() const;
    LONG GetHours() const;
    LONG GetMinutes() const;
    LONG GetSeconds() const;

    operator double() const { return m_span; }  // NOLINT: the framework's conversion

    COleDateTimeSpan operator+(const COleDateTimeSpan& other) const;
    COleDateTimeSpan operator-(const COleDateTimeSpan& other) const;
    COleDateTimeSpan operator-() const;
    COleDateTimeSpan& operator+=(const COleDateTimeSpan& other) { return *this = *this + other; }
    COleDateTimeSpan& operator-=(const COleDateTimeSpan& other) { return *this = *this - other; }

    bool operator==(const COleDateTimeSpan& other) const;
    bool operator!=(const COleDateTimeSpan& other) const { return !(*this == other); }
    bool operator<(const COleDateTimeSpan& other) const;
    bool operator>(const COleDateTimeSpan& other) const { return other < *this; }
    bool operator<=(const COleDateTimeSpan& other) const { return *this < other || *this == other; }
    bool operator>=(const COleDateTimeSpan& other) const { return other < *this || *this == other; }

    double m_span = 0.0;  // days
    DateTimeSpanStatus m_status = valid;
};

class KZ_WINDOW_API COleDateTime {
  public:
    enum DateTimeStatus : int32_t { error = -1, valid = 0, invalid = 1, null = 2 };

    COleDateTime() = default;
    COleDateTime(DATE date);  // NOLINT: implicit, as the framework's
    COleDateTime(int year, int month, int day, int hour, int minute, int second);
    explicit COleDateTime(const SYSTEMTIME& time);

    static COleDateTime GetCurrentTime();

    DateTimeStatus GetStatus() const { return m_status; }
    void SetStatus(DateTimeStatus status) { m_status = status; }

    // Return 0 on success; a date that does not exist leaves the status invalid and returns non-zero.
    int SetDateTime(int year, int month, int day, int hour, int minute, int second);
    int SetDate(int year, int month, int day);
    int SetTime(int hour, int minute, int second);  // on 1899-12-30

    // Each part is -1 when the date is not valid.
    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    int GetDayOfWeek() const;  // 1 is Sunday
    int GetDayOfYear() const;  // 1 is January 1st

    // strftime-like codes: %Y %y %m %d %H %I %M %S %p %j %w %a %A %b %B %%; "%#d" drops leading zeros.
    // A null date gives "", an invalid one "Invalid DateTime".
    CString Format(const char* format) const;
    // The system's own rendering of the date in the user's locale.
    CString Format(DWORD flags = 0, LCID locale = LANG_USER_DEFAULT) const;
    // Reads "YYYY-MM-DD HH:MM:SS", "YYYY-MM-DD", "YYYY/MM/DD HH:MM:SS", "HH:MM:SS" or "HH:MM"; seconds
    // may be left out. Returns false and sets the status invalid for anything else.
    bool ParseDateTime(const char* text, DWORD flags = 0, LCID locale = LANG_USER_DEFAULT);

    operator DATE() const { return m_dt; }  // NOLINT: the framework's conversion

    COleDateTime operator+(const COleDateTimeSpan& span) const;
    COleDateTime operator-(const COleDateTimeSpan& span) const;
    COleDateTimeSpan operator-(const COleDateTime& other) const;
    COleDateTime& operator+=(const COleDateTimeSpan& span) { return *this = *this + span; }
    COleDateTime& operator-=(const COleDateTimeSpan& span) { return *this = *this - span; }

    // Equal: both valid with one value, or both null. Ordering needs two valid dates, else it is false.
    bool operator==(const COleDateTime& other) const;
    bool operator!=(const COleDateTime& other) const { return !(*this == other); }
    bool operator<(const COleDateTime& other) const;
    bool operator>(const COleDateTime& other) const { return other < *this; }
    bool operator<=(const COleDateTime& other) const { return *this < other || *this == other; }
    bool operator>=(const COleDateTime& other) const { return other < *this || *this == other; }

    DATE m_dt = 0.0;
    DateTimeStatus m_status = valid;

  private:
    struct CalendarParts;
    bool GetCalendarParts(CalendarParts& parts) const;
    void CheckRange();
};
