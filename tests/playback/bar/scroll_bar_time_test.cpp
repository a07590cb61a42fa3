/*
 * Checks the day scroll bar in two parts: the free functions that turn a click and a zoom level
 * into a new range or label, and the CPlaybackScrollBarTime object that passes zoom and time on to
 * a time-line. A recording slider stands for that time-line, and Init hands it over with a null
 * first argument, so no scroll bar element exists. The buffering indicator is run the same way,
 * without its elements.
 */
#include <gtest/gtest.h>

#include "playback/bar/playback_image_buffer.h"
#include "playback/bar/playback_scroll_bar_time.h"
#include "tests/playback/support/recording_slider.h"

using playback_test::CRecordingSlider;

namespace {

COleDateTime At(int hour, int minute, int second = 0) {
    return COleDateTime(2024, 5, 6, hour, minute, second);
}

TEST(DayScrollBar, ArrowsMoveByTheLevelsStepAndNeverLeaveTheDay) {
    struct SCase {
        int start;
        int page;
        int code;
        int level;
        bool moves;
        COleDateTime newStart;
    };
    // The day ends at its last second, so a start of 82800 with a page of 3599 already touches
    // 86399 and no step forward fits.
    const COleDateTime dayStart = At(0, 0);
    const COleDateTime dayEnd = At(23, 59, 59);
    // Starts and pages are seconds. At level 1 the step is 300, so 120 becomes 420, which is 0:07;
    // at level 4 it is 60.
    for (const SCase& c : {
             SCase{0, 86399, kScrollTowardsEnd, 0, true, At(0, 0)},  // the whole day: step 0
             SCase{120, 43200, kScrollTowardsStart, 1, false, {}},   // would cross midnight
             SCase{120, 43200, kScrollTowardsEnd, 1, true, At(0, 7)},
             SCase{36000, 3600, kScrollTowardsStart, 4, true, At(9, 59)},
             SCase{82800, 3599, kScrollTowardsEnd, 4, false, {}},  // would pass 23:59:59
             SCase{36000, 3600, 5, 4, true, At(10, 0)},            // the thumb itself: no step
         }) {
        COleDateTime start;
        COleDateTime end;
        EXPECT_EQ(ScrolledRange(c.start, c.page, c.code, c.level, dayStart, dayEnd, start, end), c.moves)
            << c.start;
        // A refused move has no new start to compare.
        if (c.moves) {
            EXPECT_EQ(start, c.newStart) << c.start;
        }
    }
    // A level outside the table gives -1, not a step.
    EXPECT_EQ(ScrollStepOfLevel(9), -1);
}

TEST(DayScrollBar, ZoomLabelsByLevel) {
    EXPECT_EQ(ZoomLabelKey(0), "Sys_24H");
    EXPECT_EQ(ZoomLabelKey(7), "Sys_5M");
    EXPECT_EQ(ZoomLabelKey(8), "Sys_");
    EXPECT_EQ(ZoomLabelKey(-1), "Sys_");
}

TEST(DayScrollBar, ZoomStepReturnsToTheWholeDayFromTheFinestLevel) {
    CRecordingSlider slider;
    CPlaybackScrollBarTime bar;
    bar.Init(nullptr, &slider);
    bar.ZoomStep();
    EXPECT_EQ(slider.ZoomLevel(), 1);
    // Level 8 is the last one, so the next step wraps round to 0.
    bar.SetZoomLevel(8);
    bar.ZoomStep();
    EXPECT_EQ(slider.ZoomLevel(), 0);
}

TEST(DayScrollBar, ADayKeepsItsPlayRangeUntilReset) {
    CRecordingSlider slider;
    CPlaybackScrollBarTime bar;
    bar.Init(nullptr, &slider);
    EXPECT_EQ(bar.UpdateZoom(At(10, 0), At(11, 0)), 0) << "no scroll bar: nothing to do";
    bar.SetDay(At(7, 30), At(18, 0));
    EXPECT_EQ(bar.GetViewStart(), At(7, 30));
    bar.ResetDay();
    EXPECT_EQ(bar.GetViewStart(), At(0, 0));
    EXPECT_EQ(bar.GetViewEnd(), At(23, 59, 59));
    EXPECT_EQ(slider.GetCurrentTime(), At(0, 0));
}

TEST(BufferingIndicator, WithoutItsElementsDoesNothing) {
    CPlaybackImageBuffer buffer;
    buffer.Init(nullptr);
    buffer.SetBuffering(1);
    buffer.SetBuffering(0);
}

}  // namespace
