#include "platform/window/ole_date_time.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerDay = 86400;
constexpr int kHoursPerDay = 24;
constexpr int kMinutesPerDay = 1440;

// The dates an OLE date can hold: 100-01-01 to 9999-12-31, in days from 1899-12-30.
constexpr double kFirstDate = -657434.0;
constexpr double kEndOfLastDate = 2958466.0;
constexpr int kFirstYear = 100;
constexpr int kLastYear = 9999;

constexpr const char* kInvalidDateText = "Invalid DateTime";

constexpr std::array<const char*, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                  "Thursday", "Friday", "Saturday"};
constexpr std::array<const char*, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                     "May",       "June",     "July",     "August",
                                                     "September", "October",  "November", "December"};

// An OLE date counts whole days linearly, but the fraction before day zero runs away from zero.
// These turn it into a plain day count and back, so that adding and comparing work across 1899-12-30.
double LinearFromDate(double date) {
    if (date >= 0.0) {
        return date;
    }
    const double day = std::ceil(date);
    return day - (date - day);
}

double DateFromLinear(double linear) {
    if (linear >= 0.0) {
        return linear;
    }
    const double day = std::floor(linear);
    return day + (day - linear);
}

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[static_cast<size_t>(month - 1)];
}

bool IsValidDateTime(int year, int month, int day, int hour, int minute, int second) {
    return year >= kFirstYear && year <= kLastYear && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month) && hour >= 0 && hour < kHoursPerDay && minute >= 0 &&
           minute < kSecondsPerMinute && second >= 0 && second < kSecondsPerMinute;
}

template <typename Status>
Status CombinedStatus(Status first, Status second) {
    if (first == Status::null || second == Status::null) {
        return Status::null;
    }
    if (first != Status::valid || second != Status::valid) {
        return Status::invalid;
    }
    return Status::valid;
}

// Reads an unsigned decimal number; false when there is no digit at `text`.
bool ReadNumber(const char*& text, int& value) {
    constexpr int kMostDigits = 5;
    int digits = 0;
    value = 0;
    while (*text >= '0' && *text <= '9' && digits < kMostDigits) {
        value = value * 10 + (*text - '0');
        ++text;
        ++digits;
    }
    return digits > 0;
}

void SkipSpaces(const char*& text) {
    while (*text == ' ' || *text == '\t') {
        ++text;
    }
}

// Reads "H:M" or "H:M:S".
bool ReadTime(const char*& text, int& hour, int& minute, int& second) {
    second = 0;
    if (!ReadNumber(text, hour) || *text != ':') {
        return false;
    }
    ++text;
    if (!ReadNumber(text, minute)) {
        return false;
    }
    if (*text == ':') {
        ++text;
        return ReadNumber(text, second);
    }
    return true;
}

// Reads "Y-M-D" or "Y/M/D".
bool ReadDate(const char*& text, int& year, int& month, int& day) {
    if (!ReadNumber(text, year) || (*text != '-' && *text != '/')) {
        return false;
    }
    const char separator = *text++;
    if (!ReadNumber(text, month) || *text != separator) {
        return false;
    }
    ++text;
    return ReadNumber(text, day);
}

void AppendNumber(CString& out, int value, int width, bool keep_zeros) {
    if (keep_zeros) {
        out.AppendFormat("%0*d", width, value);
    } else {
        out.AppendFormat("%d", value);
    }
}

}  // namespace

struct COleDateTime::CalendarParts {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int day_of_week = 0;  // 0 is Sunday
    int day_of_year = 0;  // 1 is January 1st
};

COleDateTimeSpan::COleDateTimeSpan(double days) : m_span(days) {}

COleDateTimeSpan::COleDateTimeSpan(LONG days, int hours, int minutes, int seconds) {
    SetDateTimeSpan(days, hours, minutes, seconds);
}

void COleDateTimeSpan::SetDateTimeSpan(LONG days, int hours, int minutes, int seconds) {
    m_span = days + static_cast<double>(hours) / kHoursPerDay +
             static_cast<double>(minutes) / kMinutesPerDay + static_cast<double>(seconds) / kSecondsPerDay;
    m_status = valid;
}

double COleDateTimeSpan::GetTotalHours() const {
    return m_span * kHoursPerDay;
}

double COleDateTimeSpan::GetTotalSeconds() const {
    return std::round(m_span * kSecondsPerDay);
}

LONG COleDateTimeSpan::GetDays() const {
    return static_cast<LONG>(GetTotalSeconds() / kSecondsPerDay);
}

LONG COleDateTimeSpan::GetHours() const {
    return static_cast<LONG>(std::fmod(std::trunc(GetTotalSeconds() / kSecondsPerHour), kHoursPerDay));
}

LONG COleDateTimeSpan::GetMinutes() const {
    return static_cast<LONG>(std::fmod(std::trunc(GetTotalSeconds() / kSecondsPerMinute), kSecondsPerMinute));
}

LONG COleDateTimeSpan::GetSeconds() const {
    return static_cast<LONG>(std::fmod(GetTotalSeconds(), kSecondsPerMinute));
}

COleDateTimeSpan COleDateTimeSpan::operator+(const COleDateTimeSpan& other) const {
    COleDateTimeSpan result(m_span + other.m_span);
    result.m_status = CombinedStatus(m_status, other.m_status);
    if (result.m_status != valid) {
        result.m_span = 0.0;
    }
    return result;
}

COleDateTimeSpan COleDateTimeSpan::operator-(const COleDateTimeSpan& other) const {
    return *this + -other;
}

COleDateTimeSpan COleDateTimeSpan::operator-() const {
    COleDateTimeSpan result(-m_span);
    result.m_status = m_status;
    return result;
}

bool COleDateTimeSpan::operator==(const COleDateTimeSpan& other) const {
    if (m_status != other.m_status) {
        return false;
    }
    return m_status == valid ? m_span == other.m_span : m_status == null;
}

bool COleDateTimeSpan::operator<(const COleDateTimeSpan& other) const {
    return m_status == valid && other.m_status == valid && m_span < other.m_span;
}

COleDateTime::COleDateTime(DATE date) : m_dt(date) {
    CheckRange();
}

COleDateTime::COleDateTime(int year, int month, int day, int hour, int minute, int second) {
    SetDateTime(year, month, day, hour, minute, second);
}

COleDateTime::COleDateTime(const SYSTEMTIME& time) {
    SYSTEMTIME whole_seconds = time;
    whole_seconds.wMilliseconds = 0;
    m_status = SystemTimeToVariantTime(&whole_seconds, &m_dt) ? valid : invalid;
}

COleDateTime COleDateTime::GetCurrentTime() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    return COleDateTime(now);
}

void COleDateTime::CheckRange() {
    if (m_dt < kFirstDate || m_dt >= kEndOfLastDate || std::isnan(m_dt)) {
        m_status = invalid;
    }
}

int COleDateTime::SetDateTime(int year, int month, int day, int hour, int minute, int second) {
    m_status = invalid;
    if (!IsValidDateTime(year, month, day, hour, minute, second)) {
        return 1;
    }
    SYSTEMTIME time{};
    time.wYear = static_cast<WORD>(year);
    time.wMonth = static_cast<WORD>(month);
    time.wDay = static_cast<WORD>(day);
    time.wHour = static_cast<WORD>(hour);
    time.wMinute = static_cast<WORD>(minute);
    time.wSecond = static_cast<WORD>(second);
    if (SystemTimeToVariantTime(&time, &m_dt)) {
        m_status = valid;
    }
    return m_status == valid ? 0 : 1;
}

int COleDateTime::SetDate(int year, int month, int day) {
    return SetDateTime(year, month, day, 0, 0, 0);
}

int COleDateTime::SetTime(int hour, int minute, int second) {
    return SetDateTime(1899, 12, 30, hour, minute, second);
}

// Rounds to the nearest second on the linear day count, so 23:59:59.6 reads as the next day's 00:00:00,
// then lets the OLE calls name the day.
bool COleDateTime::GetCalendarParts(CalendarParts& parts) const {
    if (m_status != valid) {
        return false;
    }
    const double total_seconds = std::round(LinearFromDate(m_dt) * kSecondsPerDay);
    const double day = std::floor(total_seconds / kSecondsPerDay);
    const int seconds_of_day = static_cast<int>(total_seconds - day * kSecondsPerDay);
    UDATE calendar{};
    if (FAILED(VarUdateFromDate(day, 0, &calendar))) {
        return false;
    }
    parts.year = calendar.st.wYear;
    parts.month = calendar.st.wMonth;
    parts.day = calendar.st.wDay;
    parts.day_of_week = calendar.st.wDayOfWeek;
    parts.day_of_year = calendar.wDayOfYear;
    parts.hour = seconds_of_day / kSecondsPerHour;
    parts.minute = seconds_of_day % kSecondsPerHour / kSecondsPerMinute;
    parts.second = seconds_of_day % kSecondsPerMinute;
    return true;
}

int COleDateTime::GetYear() const {
    CalendarParts parts;
    return GetCalendarParts(parts) ? parts.year : error;
}

int COleDateTime::GetMonth() const {
    CalendarParts parts;
    return GetCalendarParts(parts) ? parts.month : error;
}

int COleDateTime::GetDay() const {
    CalendarParts parts;
    return GetCalendarParts(parts) ? parts.day : error;
}

int COleDateTime::GetHour() const {
    CalendarParts parts;
    return GetCalendarParts(parts) ? parts.hour : error;
}

int COleDateTime::GetMinute() const {
    CalendarParts parts;
    return GetCalendarParts(parts) ? parts.minute : error;
}

int COleDateTime::GetSecond() const {
    CalendarParts parts;
    return GetCalendarParts(parts) ? parts.second : error;
}

int COleDateTime::GetDayOfWeek() const {
    CalendarParts parts;
    return GetCalendarParts(parts) ? parts.day_of_week + 1 : error;
}

int COleDateTime::GetDayOfYear() const {
    CalendarParts parts;
    return GetCalendarParts(parts) ? parts.day_of_year : error;
}

CString COleDateTime::Format(const char* format) const {
    if (m_status == null) {
        return CString();
    }
    CalendarParts parts;
    if (!GetCalendarParts(parts)) {
        return CString(kInvalidDateText);
    }
    constexpr int kHoursOnClock = 12;
    const int clock_hour = parts.hour % kHoursOnClock == 0 ? kHoursOnClock : parts.hour % kHoursOnClock;
    CString out;
    for (const char* at = format ? format : ""; *at; ++at) {
        if (*at != '%' || at[1] == '\0') {
            out += *at;
            continue;
        }
        ++at;
        const bool keep_zeros = *at != '#';
        if (!keep_zeros && (*++at == '\0')) {
            break;
        }
        switch (*at) {
            case 'Y':
                AppendNumber(out, parts.year, 4, keep_zeros);
                break;
            case 'y':
                AppendNumber(out, parts.year % 100, 2, keep_zeros);
                break;
            case 'm':
                AppendNumber(out, parts.month, 2, keep_zeros);
                break;
            case 'd':
                AppendNumber(out, parts.day, 2, keep_zeros);
                break;
            case 'H':
                AppendNumber(out, parts.hour, 2, keep_zeros);
                break;
            case 'I':
                AppendNumber(out, clock_hour, 2, keep_zeros);
                break;
            case 'M':
                AppendNumber(out, parts.minute, 2, keep_zeros);
                break;
            case 'S':
                AppendNumber(out, parts.second, 2, keep_zeros);
                break;
            case 'j':
                AppendNumber(out, parts.day_of_year, 3, keep_zeros);
                break;
            case 'w':
                AppendNumber(out, parts.day_of_week, 1, keep_zeros);
                break;
            case 'p':
                out += parts.hour < kHoursOnClock ? "AM" : "PM";
                break;
            case 'A':
                out += kDayNames[static_cast<size_t>(parts.day_of_week)];
                break;
            case 'a':
                out += CString(kDayNames[static_cast<size_t>(parts.day_of_week)], 3);
                break;
            case 'B':
                out += kMonthNames[static_cast<size_t>(parts.month - 1)];
                break;
            case 'b':
                out += CString(kMonthNames[static_cast<size_t>(parts.month - 1)], 3);
                break;
            case '%':
                out += '%';
                break;
            default:
                // Unknown codes stay as written rather than reaching a C runtime that may abort on them.
                out += '%';
                out += *at;
                break;
        }
    }
    return out;
}

CString COleDateTime::Format(DWORD flags, LCID locale) const {
    if (m_status == null) {
        return CString();
    }
    if (m_status != valid) {
        return CString(kInvalidDateText);
    }
    VARIANT date;
    VariantInit(&date);
    V_VT(&date) = VT_DATE;
    V_DATE(&date) = m_dt;
    VARIANT text;
    VariantInit(&text);
    const HRESULT changed =
        locale == LANG_USER_DEFAULT
            ? VariantChangeType(&text, &date, static_cast<USHORT>(flags), VT_BSTR)
            : VariantChangeTypeEx(&text, &date, locale, static_cast<USHORT>(flags), VT_BSTR);
    CString result;
    if (SUCCEEDED(changed) && V_VT(&text) == VT_BSTR && V_BSTR(&text) != nullptr) {
        const int wide_length = static_cast<int>(SysStringLen(V_BSTR(&text)));
        const int length =
            WideCharToMultiByte(CP_ACP, 0, V_BSTR(&text), wide_length, nullptr, 0, nullptr, nullptr);
        if (length > 0) {
            WideCharToMultiByte(CP_ACP, 0, V_BSTR(&text), wide_length, result.GetBufferSetLength(length),
                                length, nullptr, nullptr);
        }
    }
    VariantClear(&text);
    return result;
}

bool COleDateTime::ParseDateTime(const char* text, DWORD /*flags*/, LCID /*locale*/) {
    m_status = invalid;
    if (!text) {
        return false;
    }
    const char* at = text;
    SkipSpaces(at);
    int year = 1899;
    int month = 12;
    int day = 30;
    int hour = 0;
    int minute = 0;
    int second = 0;
    const char* time_start = at;
    int read_year = 0;
    int read_month = 0;
    int read_day = 0;
    if (ReadDate(at, read_year, read_month, read_day)) {
        year = read_year;
        month = read_month;
        day = read_day;
        SkipSpaces(at);
        if (*at != '\0' && !ReadTime(at, hour, minute, second)) {
            return false;
        }
    } else {
        at = time_start;
        if (!ReadTime(at, hour, minute, second)) {
            return false;
        }
    }
    SkipSpaces(at);
    if (*at != '\0') {
        return false;
    }
    return SetDateTime(year, month, day, hour, minute, second) == 0;
}

COleDateTime COleDateTime::operator+(const COleDateTimeSpan& span) const {
    COleDateTime result;
    result.m_status = CombinedStatus<DateTimeStatus>(m_status, static_cast<DateTimeStatus>(span.m_status));
    if (result.m_status != valid) {
        return result;
    }
    result.m_dt = DateFromLinear(LinearFromDate(m_dt) + span.m_span);
    result.CheckRange();
    return result;
}

COleDateTime COleDateTime::operator-(const COleDateTimeSpan& span) const {
    return *this + -span;
}

COleDateTimeSpan COleDateTime::operator-(const COleDateTime& other) const {
    COleDateTimeSpan result;
    const DateTimeStatus status = CombinedStatus(m_status, other.m_status);
    result.m_status = static_cast<COleDateTimeSpan::DateTimeSpanStatus>(status);
    if (status == valid) {
        result.m_span = LinearFromDate(m_dt) - LinearFromDate(other.m_dt);
    }
    return result;
}

bool COleDateTime::operator==(const COleDateTime& other) const {
    if (m_status != other.m_status) {
        return false;
    }
    return m_status == valid ? m_dt == other.m_dt : m_status == null;
}

bool COleDateTime::operator<(const COleDateTime& other) const {
    return m_status == valid && other.m_status == valid && LinearFromDate(m_dt) < LinearFromDate(other.m_dt);
}
