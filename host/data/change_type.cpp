#include "platform/data/change_type.h"

#include <cstdio>

namespace {

bool HasCalendarParts(const COleDateTime& time) {
    return time.GetStatus() == COleDateTime::valid;
}

constexpr int kMaxDecimals = 9;

}  // namespace

CString CFChangeType::FAllChangeType(const COleDateTime& time) {
    CString text;
    if (HasCalendarParts(time)) {
        text.Format("%04d-%02d-%02d %02d:%02d:%02d", time.GetYear(), time.GetMonth(), time.GetDay(),
                    time.GetHour(), time.GetMinute(), time.GetSecond());
    }
    return text;
}

CString CFChangeType::FAllChangeType(int value) {
    CString text;
    text.Format("%d", value);
    return text;
}

CString CFChangeType::FAllChangeType(double value, int decimals) {
    CString text;
    text.Format("%.*f", decimals < 0 ? 0 : decimals > kMaxDecimals ? kMaxDecimals : decimals, value);
    return text;
}

CString CFChangeType::FAllChangeTypeDay(const COleDateTime& time) {
    CString text;
    if (HasCalendarParts(time)) {
        text.Format("%04d-%02d-%02d", time.GetYear(), time.GetMonth(), time.GetDay());
    }
    return text;
}

CString CFChangeType::FAllChangeTypeTime(const COleDateTime& time) {
    CString text;
    if (HasCalendarParts(time)) {
        text.Format("%02d:%02d:%02d", time.GetHour(), time.GetMinute(), time.GetSecond());
    }
    return text;
}

int CFChangeType::ParseDateTime(const char* text, COleDateTime& time) {
    if (text == nullptr) {
        return 0;
    }
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int used = 0;
    const int parts = std::sscanf(text, " %4d-%2d-%2d %n", &year, &month, &day, &used);
    if (parts != 3) {
        return 0;
    }
    if (text[used] != '\0') {
        int timeUsed = 0;
        if (std::sscanf(text + used, "%2d:%2d:%2d %n", &hour, &minute, &second, &timeUsed) != 3 ||
            text[used + timeUsed] != '\0') {
            return 0;
        }
    }
    COleDateTime parsed;
    if (parsed.SetDateTime(year, month, day, hour, minute, second) != 0 ||
        parsed.GetStatus() != COleDateTime::valid) {
        return 0;
    }
    time = parsed;
    return 1;
}
