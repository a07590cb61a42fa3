#include "eventlists/alarm_rows.h"

#include <algorithm>

int FindAlarmRowForTime(const std::vector<SSearchEventDataIo>& records, const COleDateTime& time) {
    if (records.empty()) {
        return -1;
    }
    // First record that is not earlier than the time; a record or a time that cannot be ordered counts
    // as not earlier, as a walk from the top would stop there.
    const auto notEarlier = std::partition_point(
        records.begin(), records.end(), [&time](const auto& record) { return record.m_time < time; });
    if (notEarlier == records.end()) {
        return static_cast<int>(records.size()) - 1;
    }
    const int row = static_cast<int>(notEarlier - records.begin());
    if (notEarlier->m_time == time) {
        return row;
    }
    return std::max(row - 1, 0);
}

CString FormatEventClock(const COleDateTime& time) {
    CString text;
    text.Format("%02d:%02d:%02d", time.GetHour(), time.GetMinute(), time.GetSecond());
    return text;
}
