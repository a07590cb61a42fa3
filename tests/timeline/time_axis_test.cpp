/*
 * Pins how the axis turns times into pixels and back, and how zooming and scrolling move the
 * visible range within the day. MakeAxis sets the day, the pixel range and the level, then derives
 * the scale. A test that changes the level takes the cursor's x first, then calls UpdateZoomScale,
 * then RecentreOnCursor.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "frame/date_time_text.h"
#include "timeline/time_axis.h"

namespace {

const COleDateTime kDayStart(2026, 3, 1, 0, 0, 0);
const COleDateTime kDayEnd(2026, 3, 1, 23, 59, 59);

COleDateTime At(int hour, int minute, int second) {
    return COleDateTime(2026, 3, 1, hour, minute, second);
}

// Times compare to the second, as the axis works in whole seconds.
CString Text(const COleDateTime& time) {
    return FormatDateTimeText(time);
}

// A 900-pixel axis starting at the default margin of 30.
CTimeAxis MakeAxis(int level = 0) {
    CTimeAxis axis;
    axis.SetDayRange(kDayStart, kDayEnd);
    axis.SetAxis(30, 30, 930);
    axis.level = level;
    axis.UpdateZoomScale();
    return axis;
}

TEST(TimeAxis, WholeSecondsRoundHalfAwayFromZero) {
    struct Case {
        double seconds;
        int whole;
    };
    for (const Case& c :
         {Case{1.5, 2}, Case{1.4, 1}, Case{-1.5, -2}, Case{-0.4, 0}, Case{0.0, 0}, Case{86399.0, 86399},
          // A cursor of no day (the zero date) against one of this century: held to the ints.
          Case{-3.92e9, -std::numeric_limits<int>::max()}, Case{1e10, std::numeric_limits<int>::max()}}) {
        // A span counts in days, so the seconds are divided by 86400.
        EXPECT_EQ(WholeSeconds(COleDateTimeSpan(c.seconds / 86400.0)), c.whole) << c.seconds;
    }
}

TEST(TimeAxis, ZoomLevelZeroOnNineHundredPixels) {
    const CTimeAxis axis = MakeAxis();
    // The whole day is visible: 86400 seconds over 900 pixels is 96 seconds a pixel, and 75 pixels
    // are two hours.
    EXPECT_DOUBLE_EQ(axis.pixelsPerMajor, 75.0);
    EXPECT_DOUBLE_EQ(axis.secondsPerPixel, 96.0);
    EXPECT_NEAR(axis.pixelsPerSecond, 0.0104166667, 1e-9);
    EXPECT_STREQ(axis.CurrentRow()->labelKey, "Sys_24H");
}

TEST(TimeAxis, TimeAndXMapBothWays) {
    CTimeAxis axis = MakeAxis();
    axis.pixelsPerSecond = 2.0;
    const COleDateTime start = axis.visibleStart;
    // The offset is rounded to whole seconds before scaling: 1.5 becomes 2, giving 30 + 2 * 2 =
    // 34, while 1.4 becomes 1, giving 32.
    EXPECT_DOUBLE_EQ(axis.TimeToX(start + COleDateTimeSpan(1.5 / 86400)), 34.0);
    EXPECT_DOUBLE_EQ(axis.TimeToX(start + COleDateTimeSpan(1.4 / 86400)), 32.0);
    // The way back reads this field, not pixelsPerSecond, which is still 2: x = 40 gives 10
    // seconds, not 5.
    axis.secondsPerPixel = 1.0;
    EXPECT_EQ(Text(axis.XToTime(30)), Text(start));
    EXPECT_EQ(Text(axis.XToTime(29)), Text(start)) << "-0.5 truncates towards zero";
    EXPECT_EQ(Text(axis.XToTime(40)), Text(start + SecondsToTimeSpan(10)));
}

TEST(TimeAxis, ZoomCodesOfBothModes) {
    CTimeAxis axis = MakeAxis();
    EXPECT_TRUE(axis.SetZoomCode(8));
    EXPECT_EQ(axis.level, 8);
    EXPECT_FALSE(axis.StepZoomIn()) << "no level after the finest";
    EXPECT_FALSE(axis.SetZoomCode(9));
    axis.m_fourLevels = true;
    // With four levels the code is no longer the level: 3 is refused and 4 selects level 2.
    EXPECT_FALSE(axis.SetZoomCode(3));
    EXPECT_TRUE(axis.SetZoomCode(4));
    EXPECT_EQ(axis.level, 2);
    EXPECT_EQ(axis.ZoomCode(), 4);
    axis.level = 3;
    EXPECT_FALSE(axis.StepZoomIn());
    axis.UpdateZoomScale();
    EXPECT_STREQ(axis.CurrentRow()->labelKey, "Sys_10M");
    axis.level = 0;
    EXPECT_FALSE(axis.StepZoomOut());
}

TEST(TimeAxis, ZoomKeepsTheCursorAtItsPixelAndStaysInTheDay) {
    CTimeAxis axis = MakeAxis();
    const COleDateTime cursor = At(0, 10, 0);
    const double cursorX = axis.TimeToX(cursor);
    EXPECT_DOUBLE_EQ(cursorX, 36.25);
    axis.level = 4;
    axis.UpdateZoomScale();
    // Level 4 shows an hour, 4 seconds a pixel. The cursor stays 6.25 pixels from the margin,
    // which is 25 seconds, so the view starts at 0:09:35.
    axis.RecentreOnCursor(cursor, cursorX);
    EXPECT_EQ(Text(axis.visibleStart), Text(At(0, 9, 35)));
    EXPECT_EQ(Text(axis.visibleEnd), Text(At(1, 9, 35)));

    axis.visibleStart = At(0, 0, 0);
    axis.visibleEnd = At(1, 0, 0);
    const COleDateTime half = At(0, 30, 0);
    const double halfX = axis.TimeToX(half);
    axis.level = 3;
    axis.UpdateZoomScale();
    // The cursor is 450 pixels in, and at 12 seconds a pixel that would start the view at 23:00
    // the day before, so it is moved to the day's start.
    axis.RecentreOnCursor(half, halfX);
    EXPECT_EQ(Text(axis.visibleStart), Text(kDayStart));
    EXPECT_EQ(Text(axis.visibleEnd), Text(At(3, 0, 0)));
}

TEST(TimeAxis, ScrollingIsHeldAtTheDayEnd) {
    CTimeAxis axis = MakeAxis(4);
    axis.visibleStart = At(23, 0, 0);
    axis.visibleEnd = At(23, 59, 59);
    axis.Scroll(600, false);
    EXPECT_EQ(Text(axis.visibleEnd), Text(kDayEnd));
    EXPECT_EQ(Text(axis.visibleStart), Text(kDayEnd - SecondsToTimeSpan(3600)));
}

TEST(TimeAxis, AnAxisWithoutWidthKeepsAFiniteScale) {
    CTimeAxis axis;
    axis.SetAxis(30, 30, 30);
    axis.UpdateZoomScale();
    EXPECT_GT(axis.pixelsPerSecond, 0.0);
    EXPECT_TRUE(std::isfinite(axis.secondsPerPixel));
    // These two calls carry no expectation: they only have to return on an axis of zero width.
    axis.RecentreOnCursor(axis.dayStart, 30);
    axis.Scroll(10, false);
}

}  // namespace
