#pragma once
// The data library's texts of numbers and times.

#include "platform/window/cstring.h"
#include "platform/window/export.h"
#include "platform/window/ole_date_time.h"

class KZ_DATA_API CFChangeType {
  public:
    // "YYYY-MM-DD HH:MM:SS"; empty for a null or invalid time.
    static CString FAllChangeType(const COleDateTime& time);
    static CString FAllChangeType(int value);
    // Fixed-point with that many decimals (0 to 9).
    static CString FAllChangeType(double value, int decimals);
    // "YYYY-MM-DD"; empty for a null or invalid time.
    static CString FAllChangeTypeDay(const COleDateTime& time);
    // "HH:MM:SS"; empty for a null or invalid time.
    static CString FAllChangeTypeTime(const COleDateTime& time);

    // Reads "YYYY-MM-DD HH:MM:SS" (or "YYYY-MM-DD"); non-zero when the text is such a time.
    static int ParseDateTime(const char* text, COleDateTime& time);
};
