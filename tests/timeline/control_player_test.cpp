#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "platform/data/black_box_data.h"
#include "platform/window/wnd.h"
#include "tests/support/message_pump.h"
#include "tests/support/worker_thread.h"
#include "tests/timeline/support/timeline_window.h"
#include "timeline/control_player.h"
#include "timeline/control_player_detail.h"

namespace {

using test_support::HandleMessagesUntil;
using timeline_test::At;
using timeline_test::CListenerLog;
using timeline_test::CPaintedPicture;
using timeline_test::kHeight;
using timeline_test::kWidth;
using timeline_test::Point;
using timeline_test::Text;
using timeline_test::TimelineWindow;

// Enough to overlap many paint passes, few enough for the thread sanitizer's pace.
constexpr int kWorkerItems = 300;

TEST_F(TimelineWindow, RecordsFillTheirRowAndTheSummaryRow) {
    m_timeline.SetChannelCount(7);
    EXPECT_EQ(m_timeline.VisibleRows(), 4);
    m_timeline.AddRecord(3, At(1, 0, 0), At(2, 0, 0), 0);
    auto rows = m_timeline.RowsSnapshot();
    EXPECT_EQ(rows.size(), 8u);
    EXPECT_EQ(rows[4].segments.size(), 1u);
    EXPECT_EQ(rows[0].segments.size(), 1u);
    m_timeline.SetChannelCount(8);
    EXPECT_EQ(m_timeline.VisibleRows(), 8);
    m_timeline.AddChannelTab("Channel", 12);
    EXPECT_EQ(m_timeline.VisibleRows(), 8) << "a channel tab keeps the visible rows";
    EXPECT_EQ(m_timeline.RowsSnapshot().size(), 13u);
}

TEST_F(TimelineWindow, PaintsARecordingInItsRow) {
    m_timeline.SetChannelCount(4);
    m_timeline.AddRecord(0, At(6, 0, 0), At(12, 0, 0), 0);
    // 06:00 to 12:00 at 96 s a pixel lies from x = 255 to 480; row 1 starts 18 pixels below the rows top.
    const int rowTop = 32 + 18;
    const COLORREF inside = PixelAt(350, rowTop + 3);
    EXPECT_EQ(GetGValue(inside) > GetRValue(inside), true) << std::hex << inside;
    EXPECT_NE(PixelAt(600, rowTop + 3), inside) << "no recording after noon";
}

TEST_F(TimelineWindow, ClearingChannelsReportsTheWholeDay) {
    m_timeline.SetZoomLevel(5);
    m_log.ranges.clear();
    m_timeline.ClearChannels();
    EXPECT_EQ(m_timeline.GetZoomLevel(), 0);
    ASSERT_FALSE(m_log.ranges.empty());
    EXPECT_EQ(m_log.ranges.back().first, At(0, 0, 0));
    EXPECT_EQ(m_log.ranges.back().second, At(23, 59, 59));
}

TEST_F(TimelineWindow, AClickOnTheAxisMovesTheCursor) {
    m_timeline.SetZoomLevel(8);  // under a tenth of a second a pixel: a click lands on its second
    m_timeline.SetVisibleRange(At(10, 0, 0), At(10, 1, 0));
    const int x = static_cast<int>(m_timeline.Axis().TimeToX(At(10, 0, 30)) + 0.5);
    m_timeline.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, Point(x, 10));
    m_timeline.SendMessage(WM_LBUTTONUP, 0, Point(x, 10));
    ASSERT_EQ(m_log.moves.size(), 1u);
    EXPECT_EQ(Text(m_log.moves[0]), Text(At(10, 0, 30)));
    m_timeline.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, Point(2, 10));
    m_timeline.SendMessage(WM_LBUTTONUP, 0, Point(2, 10));
    EXPECT_EQ(m_log.moves.size(), 1u) << "a click in the margin moves nothing";
}

TEST_F(TimelineWindow, KeysStepAndZoom) {
    m_timeline.SendMessage(WM_KEYDOWN, VK_LEFT, 0);
    ASSERT_EQ(m_log.moves.size(), 1u);
    EXPECT_EQ(Text(m_log.moves[0]), Text(At(0, 0, 0) - SecondsToTimeSpan(1))) << "not held inside the day";
    m_timeline.SendMessage(WM_KEYDOWN, VK_UP, 0);
    EXPECT_EQ(m_timeline.GetZoomLevel(), 1);
    EXPECT_TRUE(m_timeline.IsZoomLabelFlashing());
    EXPECT_TRUE(HandleMessagesUntil([this] { return !m_timeline.IsZoomLabelFlashing(); }));
    m_timeline.SendMessage(WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_EQ(m_timeline.GetZoomLevel(), 0);
}

TEST_F(TimelineWindow, TheWheelZoomsOnlyInFullSteps) {
    POINT screen{400, 100};
    m_timeline.ClientToScreen(&screen);
    m_timeline.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, 240), Point(screen.x, screen.y));
    EXPECT_EQ(m_timeline.GetZoomLevel(), 0);
    m_timeline.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, 120), Point(screen.x, screen.y));
    EXPECT_EQ(m_timeline.GetZoomLevel(), 1);
}

TEST_F(TimelineWindow, RightDragPansByWholeSeconds) {
    m_timeline.SetZoomLevel(4);  // 1 h on 900 pixels: 4 s a pixel
    m_timeline.SetVisibleRange(At(10, 0, 0), At(11, 0, 0));
    m_timeline.SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, Point(500, 100));
    m_timeline.SendMessage(WM_MOUSEMOVE, MK_RBUTTON, Point(497, 100));
    COleDateTime start;
    COleDateTime end;
    m_timeline.GetVisibleRange(&start, &end);
    EXPECT_EQ(Text(start), Text(At(10, 0, 12))) << "3 pixels left at 4 s a pixel pan 12 s later";
    m_timeline.SendMessage(WM_RBUTTONUP, 0, Point(497, 100));
    EXPECT_EQ(m_log.moves.size(), 1u);
}

TEST_F(TimelineWindow, DraggingPastTheEdgeScrollsUntilRelease) {
    m_timeline.SetZoomLevel(4);
    m_timeline.SetVisibleRange(At(10, 0, 0), At(11, 0, 0));
    m_timeline.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, Point(500, 100));
    m_timeline.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, Point(930 + 20, 100));
    COleDateTime start;
    COleDateTime end;
    EXPECT_TRUE(HandleMessagesUntil([&] {
        m_timeline.GetVisibleRange(&start, &end);
        return start >= At(10, 0, 40);
    }));
    m_timeline.SendMessage(WM_LBUTTONUP, 0, Point(950, 100));
    m_timeline.GetVisibleRange(&start, &end);
    const COleDateTime stopped = start;
    EXPECT_FALSE(m_log.drags.empty());
    EXPECT_EQ(m_log.moves.size(), 1u);
    HandleMessagesUntil([] { return false; }, 50);
    m_timeline.GetVisibleRange(&start, &end);
    EXPECT_EQ(start, stopped) << "released: the scrolling stops";
}

// The whole day fills the axis, so its right end stands for the second after the day's last.
TEST_F(TimelineWindow, DraggingPastEitherEdgeKeepsTheTimeWithinTheDay) {
    struct SEdge {
        int pastX;
        COleDateTime expected;
    };
    const SEdge edges[] = {{kWidth - 10, At(23, 59, 59)}, {5, At(0, 0, 0)}};
    for (const SEdge& edge : edges) {
        m_log = CListenerLog{};
        m_timeline.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, Point(500, 100));
        m_timeline.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, Point(edge.pastX, 100));
        PixelAt(10, 10);  // the paint pass takes the cursor's time from its place
        m_timeline.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, Point(edge.pastX, 100));
        m_timeline.SendMessage(WM_LBUTTONUP, 0, Point(edge.pastX, 100));
        ASSERT_FALSE(m_log.drags.empty());
        EXPECT_EQ(Text(m_log.drags.back()), Text(edge.expected));
        ASSERT_EQ(m_log.moves.size(), 1u);
        EXPECT_EQ(Text(m_log.moves[0]), Text(edge.expected));
        EXPECT_EQ(Text(m_timeline.GetCurrentTime()), Text(edge.expected));
    }
}

// A minute on 900 pixels; the play cursor may run up to two seconds past the view before it follows.
TEST_F(TimelineWindow, TheViewFollowsTheCursorOnlyOnceItIsTwoSecondsOut) {
    m_timeline.SetZoomLevel(8);
    m_timeline.SetVisibleRange(At(10, 0, 0), At(10, 1, 0));
    COleDateTime start;
    COleDateTime end;
    m_timeline.GetVisibleRange(&start, &end);
    const COleDateTime viewEnd = end;
    m_log.ranges.clear();
    m_timeline.SetCurrentTime(viewEnd + SecondsToTimeSpan(1));
    m_timeline.GetVisibleRange(&start, &end);
    EXPECT_EQ(Text(start), Text(At(10, 0, 0))) << "a second past the view: it stays";
    EXPECT_TRUE(m_log.ranges.empty());
    m_timeline.SetCurrentTime(viewEnd + SecondsToTimeSpan(2));
    m_timeline.GetVisibleRange(&start, &end);
    EXPECT_EQ(Text(start), Text(At(10, 0, 2)));
    ASSERT_FALSE(m_log.ranges.empty());
    EXPECT_EQ(Text(m_log.ranges.back().first), Text(At(10, 0, 2)));
    m_timeline.SetCurrentTime(At(9, 59, 0));
    m_timeline.GetVisibleRange(&start, &end);
    EXPECT_EQ(Text(start), Text(At(9, 59, 0))) << "before the view: it goes back to the cursor";
}

TEST_F(TimelineWindow, CentringTheCursorIsHeldWithinTheDay) {
    m_timeline.SetZoomLevel(8);
    m_timeline.SetVisibleRange(At(10, 0, 0), At(10, 1, 0));
    m_timeline.SetCurrentTime(At(10, 0, 10));
    m_timeline.CenterCurrentTime();
    COleDateTime start;
    COleDateTime end;
    m_timeline.GetVisibleRange(&start, &end);
    EXPECT_EQ(Text(start), Text(At(9, 59, 40)));
    EXPECT_EQ(Text(m_timeline.GetCurrentTime()), Text(At(10, 0, 10)));
    m_timeline.SetCurrentTime(At(0, 0, 10));
    m_timeline.CenterCurrentTime();
    m_timeline.GetVisibleRange(&start, &end);
    EXPECT_EQ(Text(start), Text(At(0, 0, 0)));
    EXPECT_EQ(Text(m_timeline.GetCurrentTime()), Text(At(0, 0, 10))) << "the cursor keeps its time";
    // A cursor of no day at all, the zero date, leaves the view at the day's start.
    m_timeline.SetVisibleRange(At(10, 0, 0), At(10, 1, 0));
    m_timeline.SetCurrentTime(COleDateTime(0.0));
    m_timeline.CenterCurrentTime();
    m_timeline.GetVisibleRange(&start, &end);
    EXPECT_EQ(Text(start), Text(At(0, 0, 0)));
}

// The marks stand 2 seconds either side of the cursor, on the top edge of the rows, 15 pixels a second.
TEST_F(TimelineWindow, DraggingAClipMarkReportsThatMarkAndItsNewTime) {
    struct SDrag {
        int mark;
        int toSecond;
    };
    for (const SDrag& drag : {SDrag{1, 40}, SDrag{0, 20}}) {
        m_log = CListenerLog{};
        m_timeline.SetZoomLevel(8);
        m_timeline.SetCurrentTime(At(10, 0, 30));
        m_timeline.SetVisibleRange(At(10, 0, 0), At(10, 1, 0));
        m_timeline.SetClipMode(1);
        PixelAt(10, 10);  // the paint pass places the marks
        const int markTop = 32;
        const int to = static_cast<int>(m_timeline.Axis().TimeToX(At(10, 0, drag.toSecond)) + 0.5);
        m_timeline.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, Point(m_timeline.ClipMarkX(drag.mark), markTop));
        m_timeline.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, Point(to, markTop));
        PixelAt(10, 10);
        m_timeline.SendMessage(WM_LBUTTONUP, 0, Point(to, markTop));
        ASSERT_EQ(m_log.clipChanges.size(), 1u) << "mark " << drag.mark;
        EXPECT_EQ(m_log.clipChanges[0].first, drag.mark);
        EXPECT_EQ(Text(m_log.clipChanges[0].second), Text(At(10, 0, drag.toSecond)));
        m_timeline.SetClipMode(0);
    }
}

// Ten channels show eight rows at a time: paging stops with the last rows in sight, and at the first.
TEST_F(TimelineWindow, RowPagingStopsAtBothEnds) {
    m_timeline.SetChannelCount(10);
    ASSERT_EQ(m_timeline.VisibleRows(), 8);
    m_timeline.SetRowScrollUp(false);
    for (int step = 0; step < 40; ++step) {
        m_timeline.StepRowScroll();
    }
    EXPECT_EQ(m_timeline.FirstVisibleRow(), 25);
    m_timeline.SetRowScrollUp(true);
    for (int step = 0; step < 40; ++step) {
        m_timeline.StepRowScroll();
    }
    EXPECT_EQ(m_timeline.FirstVisibleRow(), 1);
    EXPECT_EQ(m_timeline.SetFirstRow(40), 32);
    EXPECT_EQ(m_timeline.SetFirstRow(0), 32) << "a row below the first changes nothing";
}

// The pointer itself moves, so that the window hears it leave as it does an operator's mouse.
TEST_F(TimelineWindow, APageButtonIsNoLongerLitOnceThePointerLeaves) {
    constexpr int kOnPageUpX = 940;  // in the right margin, level with the page-up button
    constexpr int kOnPageUpY = 60;
    POINT onButton{kOnPageUpX, kOnPageUpY};
    m_timeline.ClientToScreen(&onButton);
    SetCursorPos(onButton.x, onButton.y);
    m_timeline.SendMessage(WM_MOUSEMOVE, 0, Point(kOnPageUpX, kOnPageUpY));
    ASSERT_EQ(m_timeline.PageButtonHover(), 1);
    POINT away{kWidth + 200, kHeight + 200};
    m_timeline.ClientToScreen(&away);
    SetCursorPos(away.x, away.y);
    EXPECT_TRUE(HandleMessagesUntil([this] { return m_timeline.PageButtonHover() == 0; }));
}

TEST_F(TimelineWindow, ClipMarksAroundTheCursor) {
    m_timeline.SetZoomLevel(8);  // 1 min on 900 pixels: 15 pixels a second
    m_timeline.SetCurrentTime(At(10, 0, 30));
    m_timeline.SetVisibleRange(At(10, 0, 0), At(10, 1, 0));
    m_timeline.SetClipMode(1);
    COleDateTime first;
    COleDateTime second;
    ASSERT_EQ(m_timeline.GetClipRange(&first, &second), 1);
    EXPECT_EQ(Text(first), Text(At(10, 0, 28)));
    EXPECT_EQ(Text(second), Text(At(10, 0, 32)));
    m_timeline.SetClipMark(0, At(10, 0, 40));
    m_timeline.GetClipRange(&first, &second);
    EXPECT_EQ(Text(first), Text(At(10, 0, 32))) << "earlier first";
    m_timeline.SetClipMark(1, At(10, 0, 40));
    EXPECT_EQ(m_timeline.GetClipRange(&first, &second), 0);
    m_timeline.SetClipMode(0);
    EXPECT_EQ(m_timeline.SetClipMark(0, At(10, 0, 1)), 0);
}

TEST_F(TimelineWindow, TabsAndTheirRanges) {
    std::vector<SChartField> fields(2);
    fields[0].fieldName = "speed";
    fields[0].title = "Speed";
    fields[0].unit = "km/h";
    fields[1].fieldName = "volt";
    fields[1].decimals = 1;
    m_timeline.AddLineTab("Tab_Speed", &fields, 1);
    m_timeline.AddLineTab("Tab_SpeedN", &fields, 1);
    m_timeline.SetTabRange("Tab_Speed", 50, 50);
    SChartTab tab;
    ASSERT_TRUE(m_timeline.TabSnapshot("Tab_SpeedN", &tab));
    EXPECT_EQ(tab.currentMinimum, 0);
    EXPECT_EQ(tab.currentMaximum, 50);
    EXPECT_EQ(tab.decimals, 1) << "the last field's decimals";

    std::vector<SChartField> train;
    m_timeline.AddTrainTab("Tab_Train", &train);
    ASSERT_EQ(train.size(), 4u);
    EXPECT_EQ(train[3].fieldName, "mailStone");
    ASSERT_TRUE(m_timeline.TabSnapshot("Tab_Train", &tab));
    EXPECT_EQ(tab.unit, "");
    EXPECT_EQ(tab.title, "");

    EXPECT_EQ(m_timeline.SetStateColours("missing", 0, nullptr), 0);
    m_timeline.SelectTab("missing", 0);
    EXPECT_EQ(m_timeline.CurrentTabId(), "");
}

// The scale writes both ends of the range in the right margin; a negative minimum is often the wider.
TEST_F(TimelineWindow, TheRightMarginHoldsTheLowerEndOfTheScaleToo) {
    std::vector<SChartField> fields(1);
    fields[0].fieldName = "accx";
    fields[0].unit = "g";
    fields[0].decimals = 2;
    m_timeline.AddLineTab("Tab_Positive", &fields, 1);
    m_timeline.AddLineTab("Tab_Negative", &fields, 1);
    m_timeline.SetTabRange("Tab_Positive", 0, 1.43);
    m_timeline.SetTabRange("Tab_Negative", -80000.78, 1.43);
    m_timeline.SelectTab("Tab_Positive", 0);
    const int positive = CControlPlayer::RightMargin();
    m_timeline.SelectTab("Tab_Negative", 0);
    EXPECT_GT(CControlPlayer::RightMargin(), positive);
}

TEST_F(TimelineWindow, UpdateDataRangesSpansEveryField) {
    CBlackBoxData data;
    const int speed = data.AddField("speed", BlackBoxUnit_None);
    const int volt = data.AddField("volt", BlackBoxUnit_None);
    data.SetSample(2026, 3, 1, 100, speed, 10);
    data.SetSample(2026, 3, 1, 101, speed, 90);
    data.SetSample(2026, 3, 1, 100, volt, -5);
    data.SetSample(2026, 3, 1, 101, volt, 40);
    std::vector<SChartField> fields(2);
    fields[0].fieldName = "speed";
    fields[1].fieldName = "volt";
    m_timeline.AddLineTab("Tab_Value", &fields, 1);
    std::vector<SChartField> none;
    m_timeline.AddLineTab("Tab_Empty", &none, 1);
    m_timeline.SetBlackBoxData(&data);
    m_timeline.UpdateDataRanges();
    SChartTab tab;
    ASSERT_TRUE(m_timeline.TabSnapshot("Tab_Value", &tab));
    EXPECT_EQ(tab.fullMaximum, 90);
    EXPECT_EQ(tab.fullMinimum, -5);
    m_timeline.SelectTab("Tab_Value", 0);
    EXPECT_NE(PixelAt(10, 10), 0u);  // paints with curves without trouble
    m_timeline.SetBlackBoxData(nullptr);
}

// A whole day's curve is kept between paints; new points in the same range must still show.
TEST_F(TimelineWindow, AWholeDayCurveShowsPointsAddedLater) {
    CBlackBoxData data;
    const int speed = data.AddField("speed", BlackBoxUnit_None);
    for (int second = 0; second < 3600; ++second) {
        data.SetSample(2026, 3, 1, second, speed, second == 100 ? 90.0 : 10.0);
    }
    std::vector<SChartField> fields(1);
    fields[0].fieldName = "speed";
    fields[0].colour = 0x0000FF;
    m_timeline.AddLineTab("Tab_Speed", &fields, 1);
    m_timeline.SetBlackBoxData(&data);
    m_timeline.UpdateDataRanges();
    m_timeline.SelectTab("Tab_Speed", 1);
    const int from = static_cast<int>(m_timeline.Axis().TimeToX(At(11, 10, 0)));
    const int to = static_cast<int>(m_timeline.Axis().TimeToX(At(12, 0, 0)));
    EXPECT_EQ(CountColour(0x0000FF, from, to), 0);
    EXPECT_GT(CountColour(0x0000FF, m_timeline.LeftMargin(), from - 1), 0);

    for (int second = 40000; second < 44000; ++second) {
        data.SetSample(2026, 3, 1, second, speed, 50.0);
    }
    m_timeline.UpdateDataRanges();
    EXPECT_GT(CountColour(0x0000FF, from, to), 0);
    m_timeline.SetBlackBoxData(nullptr);
}

// A damaged record may hold any finite value: what can be drawn still is.
TEST_F(TimelineWindow, AnExtremeSampleLeavesTheAxisTheOtherCurvesAndTheReadOutSound) {
    constexpr COLORREF kSpeedColour = 0x00FF00;
    CBlackBoxData data;
    const int speed = data.AddField("speed", BlackBoxUnit_None);
    const int wild = data.AddField("wild", BlackBoxUnit_None);
    for (int second = 3600; second < 4 * 3600; ++second) {
        data.SetSample(2026, 3, 1, second, speed, second % 90);
    }
    data.SetSample(2026, 3, 1, 7200, wild, 1e308);
    data.SetSample(2026, 3, 1, 7300, wild, -1e308);
    std::vector<SChartField> fields(2);
    fields[0].fieldName = "speed";
    fields[0].colour = kSpeedColour;
    fields[0].decimals = 1;
    fields[0].unit = "km/h";
    fields[1].fieldName = "wild";
    fields[1].colour = 0x0000FF;
    fields[1].decimals = 1;
    m_timeline.AddLineTab("Tab_Wild", &fields, 1);
    m_timeline.SetBlackBoxData(&data);
    m_timeline.UpdateDataRanges();
    m_timeline.SetCurrentTime(At(2, 0, 0));
    m_timeline.SelectTab("Tab_Wild", 0);

    EXPECT_LT(CControlPlayer::LeftMargin() + CControlPlayer::RightMargin(), kWidth / 3)
        << "the labels leave the axis its width";
    CPaintedPicture picture(m_timeline);
    const int axisRight = kWidth - CControlPlayer::RightMargin();
    int axisText = 0;
    for (int x = axisRight - 200; x < axisRight; ++x) {
        for (int y = 0; y < 30; ++y) {
            axisText += picture.Pixel(x, y) == 0xFFFFFF ? 1 : 0;
        }
    }
    EXPECT_GT(axisText, 0) << "the axis is labelled to its end";
    EXPECT_GT(picture.Count(kSpeedColour, CControlPlayer::LeftMargin(), axisRight), 0)
        << "the speed's curve is drawn";
    m_timeline.SetBlackBoxData(nullptr);
}

// Switches of a recorder, each bar in the colour of its state: 0 no signal, 1 off, 2 on.
TEST_F(TimelineWindow, SwitchRowsShareTheAreaByTheRowListAndOnlyTheSwitchTabHasThem) {
    constexpr COLORREF kNoSignal = 0x464646;
    constexpr COLORREF kOff = 0x787878;
    constexpr COLORREF kOn = 0x5AC800;
    CBlackBoxData data;
    const char* const keys[] = {"canOn", "canOff", "canSilent"};
    const double values[] = {2, 1, 0};
    for (int i = 0; i < 3; ++i) {
        const int id = data.AddField(keys[i], BlackBoxUnit_None);
        for (int second = 36000; second < 39600; ++second) {
            data.SetSample(2026, 3, 1, second, id, values[i]);
        }
    }
    std::vector<SStateName> names{{"On", "canOn"}, {"Off", "canOff"}, {"Silent", "canSilent"}};
    std::vector<int> colours{static_cast<int>(kNoSignal), static_cast<int>(kOff), static_cast<int>(kOn)};
    m_timeline.AddStateTab("Tab_SwitchInfo", &names, &colours);
    m_timeline.AddStateTab("Tab_CanSwitch", &names, &colours);
    m_timeline.SetBlackBoxData(&data);
    m_timeline.UpdateDataRanges();
    m_timeline.SetCurrentTime(At(10, 30, 0));
    const int x = static_cast<int>(m_timeline.Axis().TimeToX(At(10, 15, 0)));
    const auto middleOfRow = [](int row, int rows) {
        const int top = 50;
        const int height = (kHeight - top) / rows;
        return top + row * height + height / 2;
    };

    // The row list names eight rows at first, whatever the tab holds.
    m_timeline.SelectTab("Tab_SwitchInfo", 0);
    const COLORREF expected[] = {kOn, kOff, kNoSignal};
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(PixelAt(x, middleOfRow(row, 8)), expected[row]) << "row " << row;
    }
    EXPECT_NE(PixelAt(x, middleOfRow(3, 8)), kNoSignal) << "a row-list entry without a series stays empty";
    std::vector<int> rowList{2, 0};
    m_timeline.SetSwitchItems(&rowList);
    EXPECT_EQ(PixelAt(x, middleOfRow(0, 2)), kNoSignal);
    EXPECT_EQ(PixelAt(x, middleOfRow(1, 2)), kOn);

    m_timeline.SelectTab("Tab_CanSwitch", 0);
    for (int row = 0; row < 2; ++row) {
        EXPECT_NE(PixelAt(x, middleOfRow(row, 2)), expected[row * 2]) << "another state tab has no bars";
    }
    m_timeline.SetBlackBoxData(nullptr);
}

TEST_F(TimelineWindow, EveryKindOfTabPaintsWithoutDataOrSeries) {
    m_timeline.AddEventTab("Tab_Event");
    m_timeline.AddSensorTab("Tab_Sensor", nullptr);
    m_timeline.SetSensorMask(0xFF, 0);
    m_timeline.AddStateTab("Tab_SwitchInfo", nullptr, nullptr);
    std::vector<int> noRows;
    m_timeline.SetSwitchItems(&noRows);
    for (const char* id : {"Tab_Event", "Tab_Sensor", "Tab_SwitchInfo", "Tab_Train", ""}) {
        m_timeline.SelectTab(id, 0);
        PixelAt(10, 10);
    }
    m_timeline.AddEventItem("Event", At(10, 0, 0));
    m_timeline.SelectTab("Tab_Event", 0);
    EXPECT_EQ(m_timeline.EventBins().size(), 1u);
}

// The quarter-hour slots land while the operator types somewhere else: the keys stay where they go.
TEST_F(TimelineWindow, DataLandingLeavesTheKeyboardFocusWhereTheOperatorHasIt) {
    std::vector<SChartField> fields(1);
    fields[0].fieldName = "speed";
    m_timeline.AddLineTab("Tab_Speed", &fields, 1);
    m_timeline.SelectTab("Tab_Speed", 0);
    CWnd edit;
    ASSERT_TRUE(edit.CreateEx(0, "EDIT", "", WS_CHILD | WS_VISIBLE, 0, kHeight - 20, 100, 20,
                              m_parent.GetSafeHwnd(), nullptr));
    // Test programs run side by side on one screen, and another one's window may be in front.
    const auto focusOn = [this](CWnd& window) {
        return HandleMessagesUntil([&] {
            ::SetForegroundWindow(m_parent.GetSafeHwnd());
            window.SetFocus();
            return ::GetFocus() == window.GetSafeHwnd();
        });
    };
    ASSERT_TRUE(focusOn(edit));
    {
        test_support::WorkerThread scheduler([this] {
            m_timeline.BeginLoading();
            m_timeline.EndLoading();
        });
    }
    const HWND timeline = m_timeline.GetSafeHwnd();
    EXPECT_TRUE(HandleMessagesUntil([timeline] {
        MSG pending;
        return PeekMessageA(&pending, timeline, control_player_detail::kRefreshMessage,
                            control_player_detail::kRefreshMessage, PM_NOREMOVE) == FALSE;
    }));
    m_timeline.Refresh();
    EXPECT_NE(::GetFocus(), timeline);
    EXPECT_EQ(m_timeline.CurrentTabId(), "Tab_Speed");

    // As the tab strip does when the operator picks the tab.
    EXPECT_TRUE(HandleMessagesUntil([&] {
        ::SetForegroundWindow(m_parent.GetSafeHwnd());
        m_timeline.SelectTab("Tab_Speed", 0);
        return ::GetFocus() == timeline;
    }));
    edit.DestroyWindow();
}

TEST_F(TimelineWindow, WorkersFillWhileItPaintsAndNoGdiObjectLeaks) {
    std::atomic<bool> done{false};
    m_timeline.SetChannelCount(8);
    PixelAt(100, 100);  // the back buffer is made by the first paint and kept
    const int handlesBefore = CGdiObject::LiveHandleCount();
    {
        test_support::WorkerThread records([&] {
            for (int i = 0; i < kWorkerItems; ++i) {
                m_timeline.AddChannelItem("Channel", i % 8, At(1, 0, 0), At(1, 0, i % 60), i % 2);
                m_timeline.Invalidate();
            }
        });
        test_support::WorkerThread events([&] {
            for (int i = 0; i < kWorkerItems; ++i) {
                m_timeline.AddEventItem("Event", At(2, 0, i % 60));
                m_timeline.AddStateItem("Tab_Sensor", At(3, 0, i % 60), "0");
            }
            m_timeline.Refresh();
            done = true;
        });
        while (!done) {
            PixelAt(100, 100);
            m_timeline.UpdateWindow();
        }
    }
    HandleMessagesUntil([] { return false; }, 20);
    EXPECT_EQ(m_timeline.RowsSnapshot()[0].segments.size(), static_cast<size_t>(kWorkerItems));
    EXPECT_EQ(CGdiObject::LiveHandleCount(), handlesBefore);
}

}  // namespace
