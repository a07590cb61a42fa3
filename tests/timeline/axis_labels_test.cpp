/*
 * Checks where PlanAxisLabels puts the texts of a time axis, without a window or a font. MakeAxis
 * builds an axis for one day, ClientRight gives the matching window edge and Measure the text
 * widths; the tests then look at the positions, texts and seconds flags of the labels returned.
 */
#include <gtest/gtest.h>

#include "timeline/axis_labels.h"
#include "timeline/time_axis.h"

namespace {

constexpr int kMargin = 30;
constexpr int kCharWidth = 7;  // about the axis font: "24:00" is 35 pixels

// A fixed width for each character keeps the expected labels independent of the fonts installed.
int Measure(const CString& text) {
    return text.GetLength() * kCharWidth;
}

// The window's right edge: the axis between two margins.
int ClientRight(int axisWidth) {
    // For an axis of 900 pixels this is 30 + 900 + 30 = 960, the edge that labels must end before.
    return kMargin + axisWidth + kMargin;
}

CTimeAxis MakeAxis(int axisWidth, int level, const COleDateTime& visibleStart) {
    CTimeAxis axis;
    axis.SetDayRange(COleDateTime(2026, 3, 1, 0, 0, 0), COleDateTime(2026, 3, 1, 23, 59, 59));
    axis.SetAxis(kMargin, kMargin, kMargin + axisWidth);
    axis.level = level;
    // Called once the day, the edges and the level are in place, so that the scale is worked out
    // from this axis and not from default values.
    axis.UpdateZoomScale();
    axis.visibleStart = visibleStart;
    return axis;
}

std::vector<CString> Texts(const std::vector<SAxisLabel>& labels) {
    std::vector<CString> texts;
    for (const SAxisLabel& label : labels) {
        texts.push_back(label.text);
    }
    return texts;
}

// Seven widths, nine levels and two starts make 126 plans. The second start, 09:35:17, is no round
// time, so the ticks do not begin at the axis's left edge.
TEST(AxisLabels, NoTwoLabelsMeetAtAnyWidthOrZoom) {
    for (const int width : {180, 320, 500, 760, 900, 1220, 1860}) {
        for (int level = 0; level <= 8; ++level) {
            for (const COleDateTime& start :
                 {COleDateTime(2026, 3, 1, 0, 0, 0), COleDateTime(2026, 3, 1, 9, 35, 17)}) {
                const std::vector<SAxisLabel> labels =
                    PlanAxisLabels(MakeAxis(width, level, start), ClientRight(width), Measure);
                // Without this an empty plan would pass, as the loops below would have nothing to
                // check.
                ASSERT_FALSE(labels.empty());
                for (const SAxisLabel& label : labels) {
                    EXPECT_LT(label.x + label.width, ClientRight(width))
                        << label.text.GetString() << " runs out";
                }
                for (size_t i = 0; i < labels.size(); ++i) {
                    for (size_t j = i + 1; j < labels.size(); ++j) {
                        const SAxisLabel& a = labels[i];
                        const SAxisLabel& b = labels[j];
                        // Either label may be the left one, so no order is assumed. Touching
                        // counts as meeting: a label ending at 65 needs the next to start at 66 or
                        // later.
                        EXPECT_TRUE(a.x + a.width < b.x || b.x + b.width < a.x)
                            << "width " << width << " level " << level << ": " << a.text.GetString() << " at "
                            << a.x << " and " << b.text.GetString() << " at " << b.x;
                    }
                }
            }
        }
    }
}

// A label is 35 pixels wide: it fits a tick of 75 pixels but not one of 25, where two ticks
// together give 50. The day's end reads "24:00" although the range stops at 23:59:59.
TEST(AxisLabels, LabelsEveryTickWithRoomAndRoundTimesWithout) {
    const COleDateTime midnight(2026, 3, 1, 0, 0, 0);
    // 75 pixels a two-hour tick: every tick.
    EXPECT_EQ(Texts(PlanAxisLabels(MakeAxis(900, 0, midnight), ClientRight(900), Measure)),
              (std::vector<CString>{"00:00", "02:00", "04:00", "06:00", "08:00", "10:00", "12:00", "14:00",
                                    "16:00", "18:00", "20:00", "22:00", "24:00"}));
    // 25 pixels a tick: every second tick, on the four hours.
    EXPECT_EQ(Texts(PlanAxisLabels(MakeAxis(300, 0, midnight), ClientRight(300), Measure)),
              (std::vector<CString>{"00:00", "04:00", "08:00", "12:00", "16:00", "20:00", "24:00"}));
}

TEST(AxisLabels, TheFinestLevelLabelsSecondsClearOfTheMinute) {
    const std::vector<SAxisLabel> wide =
        PlanAxisLabels(MakeAxis(1860, 8, COleDateTime(2026, 3, 1, 10, 0, 0)), ClientRight(1860), Measure);
    int seconds = 0;
    for (const SAxisLabel& label : wide) {
        seconds += label.seconds ? 1 : 0;
    }
    // At 62 pixels each, 1860 pixels hold 30 minor ticks, so the bound leaves room for some to be
    // dropped.
    EXPECT_GE(seconds, 20);  // 62 pixels a minor tick: nearly every one, those beside the minute's left out
    const std::vector<SAxisLabel> narrow =
        PlanAxisLabels(MakeAxis(320, 8, COleDateTime(2026, 3, 1, 10, 0, 0)), ClientRight(320), Measure);
    for (const SAxisLabel& label : narrow) {
        if (label.seconds) {
            // A text of 20 leaves 0 and passes; 25 would leave 5 and fail.
            EXPECT_EQ(atoi(label.text.GetString()) % 10, 0) << label.text.GetString();  // round seconds
        }
    }
}

}  // namespace
