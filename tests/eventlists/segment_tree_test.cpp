#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "contracts/kz_play_back_main.h"
#include "contracts/playback_data.h"
#include "contracts/user_playback_event_msg.h"
#include "eventlists/segment_ranges.h"
#include "eventlists/user_playback_event_list_range.h"
#include "frame/date_time_text.h"
#include "platform/theme/mfc_tree_ctrl.h"
#include "platform/theme/theme_events.h"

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
    ASSERT_EQ(segments[0].events.size(), 1u);
    EXPECT_EQ(tree.GetEventLabel(0, 0), "08:05:03-ACC-Y");
    EXPECT_EQ(segments[1].label, "23:55:00 - 00:05:00");
    EXPECT_EQ(segments[1].events.size(), 2u);
}

}  // namespace

namespace {

// A tree control that keeps its items in memory; handles count from 1 in insertion order.
class CScriptedTree : public CThemeControlUserImp<CScriptedTree>, public IMFCTreeCtrl {
  public:
    CScriptedTree() { SetName("VideoSegmentTree"); }
    CScriptedTree& operator=(const CScriptedTree&) { return *this; }

    HTREEITEM InsertItem(const char* text, int, int, HTREEITEM parent, HTREEITEM) override {
        texts.push_back(text);
        parents.push_back(reinterpret_cast<std::intptr_t>(parent));
        return reinterpret_cast<HTREEITEM>(++count);
    }
    int DeleteAllItems() override {
        count = 0;
        texts.clear();
        parents.clear();
        return 1;
    }
    HTREEITEM GetSelectedItem() override { return reinterpret_cast<HTREEITEM>(selected); }
    int SelectItem(HTREEITEM item) override {
        selected = reinterpret_cast<std::intptr_t>(item);
        return 1;
    }
    void SetSortInterface(IThemeSortInterface*) override {}
    int SortChildren(HTREEITEM item) override {
        sorted.push_back(reinterpret_cast<std::intptr_t>(item));
        return 1;
    }
    void SetItemColor(HTREEITEM, COLORREF) override {}
    void Setup(int, int) override {}

    std::intptr_t count = 0;
    std::intptr_t selected = 0;
    // By handle less one: each item's text and its parent's handle, 0 for a segment.
    std::vector<std::string> texts;
    std::vector<std::intptr_t> parents;
    std::vector<std::intptr_t> sorted;
};

// The page as the tree sees it: where it is asked to play and what it is asked to clip.
class CTreePage : public IKzPlayBackMain, public IPlaybackData, public IUserPlaybackEventMsg {
  public:
    int Init(IKzClientHost*, IKzTreeHost*) override { return 0; }
    void Close() override {}
    void Activate(int) override {}
    IThemeElement* GetElement() override { return nullptr; }
    void SetSubPane(IUserPlaybackPane*) override {}
    void AddEventList(IUserPlaybackEventList*) override {}
    void SetCalendar(IUserCalendarSearchMain*) override {}
    void SetMapMain(IKzMapMain*) override {}
    void SetVideoWall(IKzVideoWall*) override {}
    void AddPlaybackObserver(IKzVideoPlaybackObserver*) override {}
    int OpenFile(CString) override { return 0; }
    int ClipRange(COleDateTime start, COleDateTime end, std::vector<int>*) override {
        clipped.emplace_back(start, end);
        return 1;
    }
    void Show(int) override {}
    void SetDataInfo(CKzDataInfo*, IKzDataTree*) override {}
    bool GetIsMax() override { return false; }
    int SetIsMax(bool) override { return 0; }
    CString GetVideoClass() override { return ""; }
    int SetVideoClass(CString) override { return 0; }
    CString GetCatchImageClass() override { return ""; }
    int SetCatchImageClass(CString) override { return 0; }

    IKzCtrlSlider* GetSlider() override { return nullptr; }
    CKzSearchDay* GetSearchDay() override { return nullptr; }
    IKzMapView* GetMapView() override { return nullptr; }
    CString GetDeviceName() override { return "Bus"; }
    SPlaybackDevice* GetDeviceInfo() override { return nullptr; }
    IKzPlayBackMain* GetOwner() override { return this; }

    void PlayAt(COleDateTime time) override { played.push_back(time); }
    int SetEventMarks(std::vector<SSearchEventDataIo>*, IUserPlaybackEventList*) override { return 0; }

    std::vector<std::pair<COleDateTime, COleDateTime>> clipped;
    std::vector<COleDateTime> played;
};

COleDateTime At(int hour, int minute, int second) {
    return COleDateTime(2026, 3, 2, hour, minute, second);
}

void DoubleClick(CUserPlaybackEventList_Range& tree) {
    CThemeEventMouse event;
    event.SetName("VideoSegmentTree");
    event.SetParam1(CThemeEventMouse::kDoubleClick);
    tree.OnEvent(&event);
}

// The context menu's command.
void Clip(CUserPlaybackEventList_Range& tree) {
    CThemeEventButton event;
    event.SetName("MenuClip");
    tree.OnEvent(&event);
}

void RightClick(CUserPlaybackEventList_Range& tree) {
    CThemeEventMouse event;
    event.SetName("VideoSegmentTree");
    event.SetParam1(CThemeEventMouse::kRightClick);
    tree.OnEvent(&event);
}

// Every event gets its item through the tree's own operations, whatever the tree makes of them.
TEST(SegmentTree, EveryEventGetsItsItemUnderItsSegmentSortedByTime) {
    CScriptedTree control;
    CUserPlaybackEventList_Range tree;
    tree.SetContent(&control);
    tree.CreateElement(nullptr);
    CStringSplit files = Files({{"08:00:00", "08:20:00"}, {"10:00:00", "10:10:00"}});
    tree.BuildSegments(&files);
    std::vector<SSearchEventDataIo> events(3);
    for (const auto& [event, minute] : {std::pair{0, 5}, {1, 15}, {2, 10}}) {
        events[event].m_time = At(8, minute, 0);
        events[event].m_name = "Door";
    }
    tree.AttachEvents(events, {});
    tree.FillTree();
    EXPECT_EQ(control.texts,
              (std::vector<std::string>{"08:00:00 - 08:20:00", "08:05:00-Door", "08:15:00-Door",
                                        "08:10:00-Door", "10:00:00 - 10:10:00"}));
    EXPECT_EQ(control.parents, (std::vector<std::intptr_t>{0, 1, 1, 1, 0}));
    EXPECT_EQ(control.sorted, std::vector<std::intptr_t>{1}) << "its events come out of order";
    EXPECT_EQ(tree.Compare(reinterpret_cast<HTREEITEM>(3), reinterpret_cast<HTREEITEM>(4)), 1);
    EXPECT_EQ(tree.Compare(reinterpret_cast<HTREEITEM>(4), reinterpret_cast<HTREEITEM>(3)), 0);
    EXPECT_EQ(tree.Compare(reinterpret_cast<HTREEITEM>(1), reinterpret_cast<HTREEITEM>(4)), 0);
    EXPECT_EQ(tree.Compare(reinterpret_cast<HTREEITEM>(5), reinterpret_cast<HTREEITEM>(4)), 1)
        << "a segment and an event compare by their starts";

    tree.FillTree();
    EXPECT_EQ(control.count, 5) << "a tree made again has the same items";

    // The search object empties its records on the next day's worker.
    tree.ClearOneDay();
    events.clear();
    EXPECT_EQ(tree.Compare(reinterpret_cast<HTREEITEM>(3), reinterpret_cast<HTREEITEM>(4)), 0);
    EXPECT_TRUE(tree.GetSegments().empty());
    EXPECT_EQ(control.count, 0);
    tree.DestroyElement();
}

// Items: 1 the segment 08:00-08:20, 2 its event at 08:05:03 without an end, 3 the segment 10:00-10:10.
class SegmentTreeNodes : public ::testing::Test {
  protected:
    SegmentTreeNodes() {
        tree.SetContent(&control);
        tree.CreateElement(nullptr);
        tree.SetPlaybackData(&page);
        tree.SetEventMsg(&page);
        CStringSplit files = Files({{"08:00:00", "08:20:00"}, {"10:00:00", "10:10:00"}});
        tree.BuildSegments(&files);
        events[0].m_time = At(8, 5, 3);
        tree.AttachEvents(events, {});
        tree.FillTree();
    }
    ~SegmentTreeNodes() override { tree.DestroyElement(); }

    CScriptedTree control;
    CTreePage page;
    // The search object's records, which the tree reads until the day is left.
    std::vector<SSearchEventDataIo> events = std::vector<SSearchEventDataIo>(1);
    CUserPlaybackEventList_Range tree;
};

TEST_F(SegmentTreeNodes, MenuClipClipsTheNodeTheMenuWasOpenedOnThoughThePlayTimeMovedOn) {
    control.selected = 2;  // the tree selects the node under the mouse as the menu opens
    RightClick(tree);
    tree.SetPlayTime(At(10, 5, 0));
    ASSERT_EQ(control.selected, 3);
    Clip(tree);
    ASSERT_EQ(page.clipped.size(), 1u);
    EXPECT_EQ(FormatDateTimeText(page.clipped[0].first), "2026-03-02 08:04:03");
    EXPECT_EQ(FormatDateTimeText(page.clipped[0].second), "2026-03-02 08:06:03");
    Clip(tree);
    ASSERT_EQ(page.clipped.size(), 2u);
    EXPECT_EQ(FormatDateTimeText(page.clipped[1].first), "2026-03-02 10:00:00")
        << "a command without a menu takes the selected node";
}

TEST_F(SegmentTreeNodes, PlaysFollowsAndClipsTheSelectedNode) {
    ASSERT_EQ(control.count, 3);

    tree.SetPlayTime(At(10, 5, 0));
    EXPECT_EQ(control.selected, 3);
    tree.SetPlayTime(At(9, 0, 0));
    EXPECT_EQ(control.selected, 3) << "between segments the selection stays";

    DoubleClick(tree);
    ASSERT_EQ(page.played.size(), 1u);
    EXPECT_EQ(page.played[0], At(10, 0, 0));

    control.selected = 2;
    Clip(tree);
    Clip(tree);
    ASSERT_EQ(page.clipped.size(), 2u) << "a second clip of the node takes the same range";
    for (const auto& [start, end] : page.clipped) {
        EXPECT_EQ(FormatDateTimeText(start), "2026-03-02 08:04:03");
        EXPECT_EQ(FormatDateTimeText(end), "2026-03-02 08:06:03");
    }

    control.selected = 0;
    Clip(tree);
    DoubleClick(tree);
    EXPECT_EQ(page.clipped.size(), 2u) << "nothing selected, nothing clipped";
    EXPECT_EQ(page.played.size(), 1u);
}

}  // namespace
