#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "eventlists/segment_ranges.h"
#include "eventlists/user_playback_event_list_range.h"

namespace {

// A file table of "HH:MM:SS-HH:MM:SS" ranges on one day.
CStringSplit Files(std::initializer_list<std::pair<const char*, const char*>> ranges) {
    CStringSplit table;
    table.Init("Time,TimeRange;");
    for (const auto& [start, end] : ranges) {
        table.AddRecord({CString("2026-03-02 ") + start, CString(start) + " - " + end});
    }
    return table;
}

std::vector<CString> Labels(const std::vector<STimeRange>& ranges) {
    std::vector<CString> labels;
    for (const auto& range : ranges) {
        labels.push_back(SegmentLabel(range));
    }
    return labels;
}

TEST(SegmentRanges, TouchingAndOverlappingFilesMergeAndGapsSplit) {
    using Labels_ = std::vector<CString>;
    EXPECT_EQ(Labels(MergeRanges(Files({{"08:10:00", "08:20:00"}, {"08:00:00", "08:10:00"}}))),
              Labels_{"08:00:00 - 08:20:00"});
    EXPECT_EQ(Labels(MergeRanges(Files({{"08:00:00", "08:10:00"}, {"08:10:01", "08:20:00"}}))),
              (Labels_{"08:00:00 - 08:10:00", "08:10:01 - 08:20:00"}));
    EXPECT_EQ(Labels(MergeRanges(Files({{"08:00:00", "08:10:00"}, {"08:02:00", "08:05:00"}}))),
              Labels_{"08:00:00 - 08:10:00"});
    EXPECT_TRUE(MergeRanges(Files({})).empty());
}

TEST(SegmentRanges, ARecordingPastMidnightEndsOnTheNextDayAndHoldsItsEvents) {
    const auto ranges = MergeRanges(Files({{"23:55:00", "00:05:00"}}));
    ASSERT_EQ(ranges.size(), 1u);
    EXPECT_EQ(ranges[0].end, COleDateTime(2026, 3, 3, 0, 5, 0));
    std::vector<SSegmentNode> segments{{SegmentLabel(ranges[0]), ranges[0].start, ranges[0].end, {}}};
    EXPECT_EQ(FindSegment(segments, 0, COleDateTime(2026, 3, 2, 23, 58, 0)), 0);
    EXPECT_EQ(FindSegment(segments, 0, COleDateTime(2026, 3, 3, 0, 5, 0)), 0);
    EXPECT_EQ(FindSegment(segments, 0, COleDateTime(2026, 3, 3, 0, 5, 1)), -1);
}

TEST(SegmentRanges, FindSegmentIncludesBothEndsAndStopsAtLaterSegments) {
    const COleDateTime day(2026, 3, 2, 0, 0, 0);
    auto at = [&day](int hour, int minute) { return day + COleDateTimeSpan(0, hour, minute, 0); };
    const std::vector<SSegmentNode> segments{{"", at(8, 0), at(8, 10), {}}, {"", at(9, 0), at(9, 10), {}}};
    EXPECT_EQ(FindSegment(segments, 0, at(8, 0)), 0);
    EXPECT_EQ(FindSegment(segments, 0, at(8, 10)), 0);
    EXPECT_EQ(FindSegment(segments, 0, at(8, 30)), -1);
    EXPECT_EQ(FindSegment(segments, 0, at(9, 5)), 1);
    EXPECT_EQ(FindSegment(segments, 1, at(10, 0)), -1);
}

TEST(SegmentRanges, EventLabelsByAxisInputOrName) {
    const std::map<CString, CString> inputs{{"3", "Door"}};
    SSearchEventDataIo event;
    event.m_time = COleDateTime(2026, 3, 2, 8, 5, 3);
    event.m_name = "Y";
    EXPECT_EQ(EventLabel(event, inputs), "08:05:03-ACC-Y");
    event.m_name = "";
    event.m_detail = "3";
    EXPECT_EQ(EventLabel(event, inputs), "08:05:03-Door");
    event.m_detail = "4";
    EXPECT_EQ(EventLabel(event, inputs), "08:05:03-4");
    event.m_name = "Fire";
    EXPECT_EQ(EventLabel(event, inputs), "08:05:03-Fire");
}

}  // namespace

namespace {

TEST(SegmentTree, EventsGoUnderTheirSegmentOnceAndPastMidnightToo) {
    CStringSplit files = Files({{"08:00:00", "08:10:00"}, {"23:55:00", "00:05:00"}});
    CUserPlaybackEventList_Range tree;
    tree.BuildSegments(&files);
    std::vector<SSearchEventDataIo> events(4);
    events[0].m_time = COleDateTime(2026, 3, 2, 7, 59, 0);  // before every segment
    events[1].m_time = COleDateTime(2026, 3, 2, 8, 5, 3);
    events[1].m_name = "Y";
    events[2].m_time = COleDateTime(2026, 3, 2, 23, 59, 0);
    events[3].m_time = COleDateTime(2026, 3, 3, 0, 2, 0);
    for (int load = 0; load < 2; ++load) {
        tree.AttachEvents(events, {});
    }
    const auto& segments = tree.GetSegments();
    ASSERT_EQ(segments.size(), 2u);
    EXPECT_EQ(segments[0].label, "08:00:00 - 08:10:00");
    ASSERT_EQ(segments[0].children.size(), 1u);
    EXPECT_EQ(segments[0].children[0].label, "08:05:03-ACC-Y");
    EXPECT_EQ(segments[1].label, "23:55:00 - 00:05:00");
    EXPECT_EQ(segments[1].children.size(), 2u);
}

}  // namespace
