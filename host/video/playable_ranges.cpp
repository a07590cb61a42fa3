/*
 * Answers where playing can go on by scanning the ordered ranges, with a null time when there is
 * no such place.
 */
#include "host/video/playable_ranges.h"

namespace {
COleDateTime NullTime() {
    COleDateTime time;
    time.SetStatus(COleDateTime::null);
    return time;
}
}  // namespace

COleDateTime CPlayableRanges::GetFirst() const {
    return m_ranges.empty() ? NullTime() : m_ranges.front().first;
}

COleDateTime CPlayableRanges::GetLast() const {
    return m_ranges.empty() ? NullTime() : m_ranges.back().second;
}

COleDateTime CPlayableRanges::Resolve(const COleDateTime& time) const {
    if (time.GetStatus() != COleDateTime::valid) {
        return NullTime();
    }
    for (const Range& range : m_ranges) {
        if (time < range.first) {
            return range.first;
        }
        // The end is exclusive: with ranges 8:00-9:00 and 10:00-11:00, 9:00 resolves to 10:00 and
        // 11:00 to null.
        if (time < range.second) {
            return time;
        }
    }
    return NullTime();
}
