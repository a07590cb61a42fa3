#include "eventlists/segment_ranges.h"

#include <algorithm>

namespace {

COleDateTime ParseTime(const CString& text) {
    COleDateTime time;
    time.ParseDateTime(text);
    return time;
}

STimeRange RowRange(const CStringSplit& files, int row) {
    const CString startText = files.GetData(row, "Time");
    const CString rangeText = files.GetData(row, "TimeRange");
    const int blank = startText.Find(' ');
    const int dash = rangeText.Find('-');
    const CString day = blank >= 0 ? startText.Left(blank) : startText;
    STimeRange range{ParseTime(startText),
                     ParseTime(day + (dash >= 0 ? rangeText.Mid(dash + 1) : CString()))};
    if (range.end.GetStatus() == COleDateTime::valid && range.start.GetStatus() == COleDateTime::valid &&
        range.end < range.start) {
        range.end = range.end + COleDateTimeSpan(1, 0, 0, 0);
    }
    return range;
}

bool IsAcceleration(const CString& name) {
    return name == "X" || name == "Y" || name == "Z";
}

}  // namespace

std::vector<STimeRange> MergeRanges(const CStringSplit& files) {
    std::vector<STimeRange> ranges;
    for (int row = 0; row < files.GetRowCount(); ++row) {
        ranges.push_back(RowRange(files, row));
    }
    std::stable_sort(ranges.begin(), ranges.end(),
                     [](const STimeRange& a, const STimeRange& b) { return a.start < b.start; });
    std::vector<STimeRange> merged;
    for (const STimeRange& range : ranges) {
        if (!merged.empty() && range.start <= merged.back().end) {
            if (merged.back().end < range.end) {
                merged.back().end = range.end;
            }
            continue;
        }
        merged.push_back(range);
    }
    return merged;
}

int FindSegment(const std::vector<SSegmentNode>& segments, int from, const COleDateTime& time) {
    for (int index = std::max(from, 0); index < static_cast<int>(segments.size()); ++index) {
        const SSegmentNode& segment = segments[index];
        if (time < segment.start) {
            return -1;
        }
        if (time <= segment.end) {
            return index;
        }
    }
    return -1;
}

CString EventLabel(const SSearchEventDataIo& event, const std::map<CString, CString>& inputNames) {
    const CString time = event.m_time.Format("%H:%M:%S");
    CString label;
    if (IsAcceleration(event.m_name)) {
        label.Format("%s-ACC-%s", time.GetString(), event.m_name.GetString());
    } else if (!event.m_detail.IsEmpty() && event.m_name.IsEmpty()) {
        const auto found = inputNames.find(event.m_detail);
        label.Format("%s-%s", time.GetString(),
                     (found != inputNames.end() ? found->second : event.m_detail).GetString());
    } else {
        label.Format("%s-%s", time.GetString(), event.m_name.GetString());
    }
    return label;
}

CString SegmentLabel(const STimeRange& range) {
    CString label;
    label.Format("%s - %s", range.start.Format("%H:%M:%S").GetString(),
                 range.end.Format("%H:%M:%S").GetString());
    return label;
}
