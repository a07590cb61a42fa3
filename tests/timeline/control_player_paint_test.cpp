#include <gtest/gtest.h>

#include <vector>

#include "platform/data/black_box_data.h"
#include "tests/timeline/support/timeline_window.h"
#include "timeline/control_player.h"

// What the time-line shows, read from a few telling pixels of its picture.
namespace {

using timeline_test::At;
using timeline_test::CPaintedPicture;
using timeline_test::kHeight;
using timeline_test::kWidth;
using timeline_test::TimelineWindow;

constexpr COLORREF kNormalBarTop = 0x118F53;
constexpr COLORREF kAlarmBarTop = 0x163397;
constexpr int kRowsTop = 32;
constexpr int kTabTop = 50;

// Pixels of one colour along a line of the picture.
int CountInLine(CPaintedPicture& picture, COLORREF colour, int y, int fromX, int toX) {
    int count = 0;
    for (int x = fromX; x <= toX; ++x) {
        count += picture.Pixel(x, y) == colour ? 1 : 0;
    }
    return count;
}

SChartField Field(const char* name, COLORREF colour) {
    SChartField field;
    field.fieldName = name;
    field.title = name;
    field.colour = colour;
    field.unit = "V";
    return field;
}

// At the whole day's 96 seconds a pixel a second would be nothing: a recording is drawn 8 pixels wide.
TEST_F(TimelineWindow, ARecordingIsAtLeastEightPixelsWideAndAnAlarmOneHasItsColour) {
    m_timeline.SetChannelCount(4);
    m_timeline.AddRecord(0, At(6, 0, 0), At(6, 0, 1), 0);
    m_timeline.AddRecord(1, At(12, 0, 0), At(13, 0, 0), 1);
    // Four rows share the rows area under an 18-pixel gap; a bar starts 2 pixels into its row.
    const double rowHeight = (kHeight - kRowsTop - 18) / 4.0;
    const int firstBarTop = kRowsTop + 18 + 2;
    const int secondBarTop = static_cast<int>(kRowsTop + 18 + rowHeight) + 2;
    CPaintedPicture picture(m_timeline);
    EXPECT_EQ(CountInLine(picture, kNormalBarTop, firstBarTop, 0, kWidth - 1), 8);
    const int noon = static_cast<int>(m_timeline.Axis().TimeToX(At(12, 30, 0)));
    EXPECT_EQ(picture.Pixel(noon, secondBarTop), kAlarmBarTop);
    EXPECT_EQ(CountInLine(picture, kNormalBarTop, secondBarTop, 0, kWidth - 1), 0);
}

// Zoomed in to 15 pixels a second each column looks its value up; values more than eight seconds apart
// are not joined.
TEST_F(TimelineWindow, ACurveBreaksWhereItsValuesLieMoreThanEightSecondsApart) {
    constexpr COLORREF kCurve = 0x00FFFF;
    CBlackBoxData data;
    const int volt = data.AddField("volt", BlackBoxUnit_None);
    const int tenOClock = 36000;
    for (const int second : {5, 6, 7, 17, 18, 19, 24, 25, 26}) {
        data.SetSample(2026, 3, 1, tenOClock + second, volt, second < 20 ? 20.0 : 21.0);
    }
    std::vector<SChartField> fields{Field("volt", kCurve)};
    m_timeline.AddLineTab("Tab_Volt", &fields, 1);
    m_timeline.SetBlackBoxData(&data);
    m_timeline.UpdateDataRanges();
    m_timeline.SelectTab("Tab_Volt", 0);
    m_timeline.SetZoomLevel(8);
    m_timeline.SetVisibleRange(At(10, 0, 0), At(10, 1, 0));
    const auto x = [this](int second) {
        return static_cast<int>(m_timeline.Axis().TimeToX(At(10, 0, second)));
    };
    CPaintedPicture picture(m_timeline);
    EXPECT_GT(picture.Count(kCurve, x(5), x(7)), 0);
    EXPECT_EQ(picture.Count(kCurve, x(9), x(16)), 0) << "ten seconds apart: a break";
    EXPECT_GT(picture.Count(kCurve, x(21), x(23)), 0) << "five seconds apart: joined";
    m_timeline.SetBlackBoxData(nullptr);
}

// Two curves: the legend names each in its colour in its half, and the read-out has a box of each colour.
TEST_F(TimelineWindow, TheLegendAndTheReadOutShowEachCurveInItsColour) {
    constexpr COLORREF kFirst = 0x00FFFF;
    constexpr COLORREF kSecond = 0xFF00FF;
    constexpr COLORREF kSingleReadOut = 0x787878;
    CBlackBoxData data;
    const int first = data.AddField("first", BlackBoxUnit_None);
    const int second = data.AddField("second", BlackBoxUnit_None);
    for (int s = 36000; s < 39600; ++s) {
        data.SetSample(2026, 3, 1, s, first, 10.0);
        data.SetSample(2026, 3, 1, s, second, 90.0);
    }
    std::vector<SChartField> both{Field("first", kFirst), Field("second", kSecond)};
    std::vector<SChartField> one{Field("first", kFirst)};
    m_timeline.AddLineTab("Tab_Both", &both, 0);
    m_timeline.AddLineTab("Tab_One", &one, 1);
    m_timeline.SetBlackBoxData(&data);
    m_timeline.UpdateDataRanges();
    m_timeline.SetCurrentTime(At(10, 30, 0));

    m_timeline.SelectTab("Tab_Both", 0);
    CPaintedPicture picture(m_timeline);
    const int legendRight = CControlPlayer::LeftMargin() - 2;
    const int half = (kHeight - kTabTop) / 2;
    EXPECT_GT(CountInLine(picture, kFirst, kTabTop + half / 2, 2, legendRight) +
                  CountInLine(picture, kFirst, kTabTop + half / 2 + 2, 2, legendRight),
              0)
        << "the first title in the upper half";
    EXPECT_GT(CountInLine(picture, kSecond, kTabTop + half + half / 2, 2, legendRight) +
                  CountInLine(picture, kSecond, kTabTop + half + half / 2 + 2, 2, legendRight),
              0)
        << "the second title in the lower half";
    // The boxes share the panel from 65 pixels down to 25 above the rows' bottom, framed in white.
    const int boxHeight = (kHeight - 25 - 65) / 2;
    EXPECT_EQ(picture.Pixel(kWidth - 3, 65 + 3), kFirst);
    EXPECT_EQ(picture.Pixel(kWidth - 3, 65 + boxHeight + 1 + 3), kSecond);
    EXPECT_EQ(picture.Pixel(kWidth - 1, 65 + 3), 0xFFFFFFu);

    m_timeline.SelectTab("Tab_One", 0);
    CPaintedPicture single(m_timeline);
    int grey = 0;
    for (int y = kTabTop; y < kHeight; ++y) {
        grey += single.Pixel(kWidth - 3, y) == kSingleReadOut ? 1 : 0;
    }
    EXPECT_GT(grey, 0) << "one curve: a grey box at its value";
    m_timeline.SetBlackBoxData(nullptr);
}

// Mask 0x05: sensors 0 and 2 take the first two rows; sensor 1 is drawn nowhere.
TEST_F(TimelineWindow, SensorRowsAreThoseOfTheMaskInTheirOrder) {
    const COLORREF colours[] = {0x00FFFF, 0xFF00FF, 0xFFFF00};
    std::vector<SChartField> fields{Field("0", colours[0]), Field("1", colours[1]), Field("2", colours[2])};
    m_timeline.AddSensorTab("Tab_Sensor", &fields);
    for (const char* key : {"0", "1", "2"}) {
        m_timeline.AddStateItem("Tab_Sensor", At(10, 0, 0), key);
    }
    m_timeline.SetSensorMask(0x05, 8);
    m_timeline.SelectTab("Tab_Sensor", 0);
    const int x = static_cast<int>(m_timeline.Axis().TimeToX(At(10, 0, 0)));
    const int rowHeight = (kHeight - kTabTop) / 8;
    CPaintedPicture picture(m_timeline);
    EXPECT_EQ(picture.Pixel(x, kTabTop + rowHeight / 2), colours[0]);
    EXPECT_EQ(picture.Pixel(x, kTabTop + rowHeight + rowHeight / 2), colours[2]);
    const int axisRight = kWidth - CControlPlayer::RightMargin();
    EXPECT_EQ(picture.Count(colours[1], CControlPlayer::LeftMargin(), axisRight), 0);
}

}  // namespace
