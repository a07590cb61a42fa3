#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "platform/data/kz_search_day.h"
#include "platform/data/string_split.h"
#include "platform/window/ole_date_time.h"

struct STimeRange {
    COleDateTime start;
    COleDateTime end;
};

// A root of the segment tree, a continuous recording, with its events: their places in the day's event
// records, which the tree reads for their labels and times (a day may hold a hundred thousand).
struct SSegmentNode {
    CString label;
    COleDateTime start;
    COleDateTime end;
    std::vector<std::uint32_t> events;
};

// The continuous recordings of a file table (columns Time and TimeRange), in time order: files whose
// ranges overlap or touch are joined. A file whose end clock lies before its start runs past midnight
// and ends on the next day.
std::vector<STimeRange> MergeRanges(const CStringSplit& files);

// From segment `from` on, the segment that holds the time (both ends included), or -1 once the
// segments start after it.
int FindSegment(const std::vector<SSegmentNode>& segments, int from, const COleDateTime& time);

// The label of an event under its segment: acceleration axes, translated inputs, or the event's name.
CString EventLabel(const SSearchEventDataIo& event, const std::map<CString, CString>& inputNames);
// "HH:MM:SS - HH:MM:SS".
CString SegmentLabel(const STimeRange& range);
