#pragma once
#include <vector>

#include "platform/data/kz_search_day.h"
#include "platform/window/ole_date_time.h"

// The row of the alarm list that belongs to a play time, over records in ascending time order: the
// last record at or before the time, the first when the time lies before every record, -1 without
// records. Binary search, so that following the play time costs the same for any day.
int FindAlarmRowForTime(const std::vector<SSearchEventDataIo>& records, const COleDateTime& time);

// "%02d:%02d:%02d" of the event time; each part -1 when the time has none.
CString FormatEventClock(const COleDateTime& time);
