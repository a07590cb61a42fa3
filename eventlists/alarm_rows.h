#pragma once
#include <vector>

#include "platform/data/kz_search_day.h"
#include "platform/window/ole_date_time.h"

// The row of the alarm list that belongs to a play time, over records in ascending time order: the
// last record at or before the time, the first when the time lies before every record, -1 without
// records. Playing moves the time a little at a time, so the row found last (the hint, -1 for none)
// and the one after it are tried first; any other time is found by binary search.
int FindAlarmRowForTime(const std::vector<SSearchEventDataIo>& records, const COleDateTime& time,
                        int hint = -1);

// "%02d:%02d:%02d" of the event time; each part -1 when the time has none.
CString FormatEventClock(const COleDateTime& time);
