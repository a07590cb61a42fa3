#include "eventlists/alarm_rows.h"

#include <algorithm>

namespace {

// Whether row is the answer for the time: the first of its equal times at or before it, with the next
// row later than the time.
bool IsRowForTime(const std::vector<SSearchEventDataIo>& records, const COleDateTime& time, int row) {
    const int count = static_cast<int>(records.size());
    if (row < 0 || row >= count) {
        return false;
    }
    const COleDateTime& own = records[row].m_time;
    const bool atOrBefore = own < time || (own == time && (row == 0 || !(records[row - 1].m_time == time)));
    const bool nextLater = row + 1 == count || time < records[row + 1].m_time;
    return atOrBefore && nextLater;
}

}  // namespace

int FindAlarmRowForTime(const std::vector<SSearchEventDataIo>& records, const COleDateTime& time, int hint) {
    if (records.empty()) {
        return -1;
    }
    for (const int candidate : {hint, hint + 1}) {
        if (hint >= 0 && IsRowForTime(records, time, candidate)) {
            return candidate;
        }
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
