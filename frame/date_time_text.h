#pragma once
#include "platform/window/cstring.h"
#include "platform/window/ole_date_time.h"

class CStringSplit;

// The text table a list shows, and which of its columns holds each row's time.
struct SEventListColumn {
    // Not owned: the table belongs to the search object.
    CStringSplit* table = nullptr;
    CString keyColumnName = "Time";
    int keyColumnIndex = 0;

    void SetKey(const char* name) { keyColumnName = name; }
};

COleDateTimeSpan SecondsToTimeSpan(int seconds);
// "%04d-%02d-%02d %02d:%02d:%02d"; every part is -1 for a time that has no calendar parts.
CString FormatDateTimeText(const COleDateTime& time);
// The key column's time of a row, or 2000-01-01 00:00:00 when the cell cannot be read.
COleDateTime GetSplitDateTime(const SEventListColumn& column, int row);
// The date-time class's own inequality: a different status is a change, two null values are not.
bool IsDateTimeChanged(const COleDateTime& first, const COleDateTime& second);
