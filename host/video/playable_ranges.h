#pragma once
// The stretches of a day that hold recordings, in time order. Playing runs through them and jumps over
// the gaps between them, as a recorder's own player does.

#include <utility>
#include <vector>

#include "platform/window/ole_date_time.h"

class CPlayableRanges {
  public:
    using Range = std::pair<COleDateTime, COleDateTime>;

    // Ranges in time order that neither overlap nor touch.
    void Assign(std::vector<Range> ranges) { m_ranges = std::move(ranges); }
    bool IsEmpty() const { return m_ranges.empty(); }
    // Start of the first and end of the last range; null without ranges.
    COleDateTime GetFirst() const;
    COleDateTime GetLast() const;

    // Where playing at that time really shows: the time itself inside a range, the start of the next
    // range in a gap or before the first. Null after the last range: the recording has ended there.
    COleDateTime Resolve(const COleDateTime& time) const;

  private:
    std::vector<Range> m_ranges;
};
