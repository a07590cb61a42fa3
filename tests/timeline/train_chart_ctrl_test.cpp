#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

#include "platform/data/black_box_data.h"
#include "platform/window/dc.h"
#include "platform/window/gdi_object.h"
#include "platform/window/wnd.h"
#include "tests/support/message_pump.h"
#include "timeline/control_player.h"
#include "timeline/train_chart_ctrl.h"

namespace {

constexpr int64_t kNoonMs = 12 * 3600 * 1000LL;
constexpr COLORREF kSpeedColour = 0x00C800;

// Paints the chart off screen and counts the pixels of one colour.
int CountColour(CTrainChartCtrl& chart, COLORREF colour, int width = 600, int height = 300) {
    CDC screen;
    screen.Attach(::GetDC(nullptr));
    CDC memory;
    memory.CreateCompatibleDC(&screen);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&screen, width, height);
    HGDIOBJ previous = memory.SelectObject(&bitmap);
    chart.Draw(&memory, RECT{0, 0, width, height});
    int count = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            count += memory.GetPixel(x, y) == colour ? 1 : 0;
        }
    }
    memory.SelectObject(previous);
    ::ReleaseDC(nullptr, screen.Detach());
    return count;
}

// The chart painted off screen, 600 by 300 pixels, for reading where its colours lie.
class CChartPicture {
  public:
    explicit CChartPicture(CTrainChartCtrl& chart) {
        CDC screen;
        screen.Attach(::GetDC(nullptr));
        m_memory.CreateCompatibleDC(&screen);
        m_bitmap.CreateCompatibleBitmap(&screen, kPictureWidth, kPictureHeight);
        m_previous = m_memory.SelectObject(&m_bitmap);
        chart.Draw(&m_memory, RECT{0, 0, kPictureWidth, kPictureHeight});
        ::ReleaseDC(nullptr, screen.Detach());
    }
    ~CChartPicture() { m_memory.SelectObject(m_previous); }
    CChartPicture(const CChartPicture&) = delete;
    CChartPicture& operator=(const CChartPicture&) = delete;

    // The columns, left to right, whose pixel on that row passes the test.
    std::vector<int> Columns(int y, const std::function<bool(COLORREF)>& test) {
        std::vector<int> columns;
        for (int x = 0; x < kPictureWidth; ++x) {
            if (test(m_memory.GetPixel(x, y))) {
                columns.push_back(x);
            }
        }
        return columns;
    }
    // The rows, top to bottom, holding at least one pixel of that colour.
    std::vector<int> Rows(COLORREF colour) {
        std::vector<int> rows;
        for (int y = 0; y < kPictureHeight; ++y) {
            for (int x = 0; x < kPictureWidth; ++x) {
                if (m_memory.GetPixel(x, y) == colour) {
                    rows.push_back(y);
                    break;
                }
            }
        }
        return rows;
    }
    int WhiteInColumn(int x) {
        int count = 0;
        for (int y = 0; y < kPictureHeight; ++y) {
            count += m_memory.GetPixel(x, y) == 0xFFFFFF ? 1 : 0;
        }
        return count;
    }

    static constexpr int kPictureWidth = 600;
    static constexpr int kPictureHeight = 300;

  private:
    CDC m_memory;
    CBitmap m_bitmap;
    HGDIOBJ m_previous = nullptr;
};

TEST(TrainChart, LabelsOnANarrowChartSkipDivisionsButKeepBothEnds) {
    struct Case {
        int divisions;
        double spacing;
        int needed;
        int stride;
    };
    for (const Case& c : {Case{10, 60, 55, 1}, Case{10, 38, 55, 2}, Case{10, 12, 55, 5}, Case{10, 5, 55, 10},
                          Case{4, 12, 16, 2}, Case{2, 10, 16, 2}, Case{2, 5, 16, 2}, Case{3, 30, 16, 1}}) {
        EXPECT_EQ(LabelStride(c.divisions, c.spacing, c.needed), c.stride)
            << c.divisions << " divisions " << c.spacing << " apart";
    }
}

// The first and last labels are flush with the plot's edges, so a centred neighbour can meet them even
// where the divisions leave room between centred labels.
TEST(TrainChart, NoTimeLabelRunsIntoTheLabelsAtTheEnds) {
    struct Case {
        int divisions;
        int plotWidth;
        std::vector<int> labelled;
    };
    constexpr int kLabelWidth = 55;
    constexpr int kGap = 6;
    for (const Case& c : {Case{5, 403, {0, 2, 3, 5}}, Case{5, 1000, {0, 1, 2, 3, 4, 5}},
                          Case{10, 300, {0, 5, 10}}, Case{10, 100, {0, 10}}, Case{0, 300, {0}}}) {
        EXPECT_EQ(LabelledDivisions(c.divisions, c.plotWidth, kLabelWidth, kGap), c.labelled)
            << c.divisions << " divisions on " << c.plotWidth << " pixels";
    }
}

TEST(TrainChart, RealTimeViewStartsAQuarterSpanBeforeTheCurrentTime) {
    CTrainChartCtrl chart;
    EXPECT_EQ(chart.TimeDivisions(), 3);
    chart.SetView(0, 300000);
    chart.SetCurrentTime(kNoonMs, 50, 80.0);
    EXPECT_EQ(chart.ViewStart(), kNoonMs - 75000) << "11:58:45";
}

TEST(TrainChart, KilometreLabelsAndSignalLooks) {
    CTrainChartCtrl chart;
    EXPECT_EQ(chart.KilometreLabel(kNoonMs), "0");
    chart.AddKilometrePost(kNoonMs + 400, 5000.0);
    EXPECT_EQ(chart.KilometreLabel(kNoonMs), "") << "the lookup is on the whole second";
    chart.AddKilometrePost(kNoonMs + 1000, 12345.0);
    EXPECT_EQ(chart.KilometreLabel(kNoonMs + 1999), "12.345");
    chart.ClearSeries();
    EXPECT_EQ(chart.KilometreLabel(kNoonMs + 1000), "0") << "posts go with the other series";

    struct SCase {
        int code;
        bool drawn;
        bool split;
        COLORREF upper;
    };
    for (const SCase& c : {SCase{0, false, false, 0}, SCase{1, true, false, RGB(0, 255, 0)},
                           SCase{17, true, false, RGB(0, 255, 0)}, SCase{4, true, true, RGB(255, 0, 0)},
                           SCase{8, true, false, RGB(200, 200, 0)}, SCase{9, false, false, 0},
                           SCase{15, false, false, 0}, SCase{-1, false, false, 0}}) {
        const CTrainChartCtrl::SSignalLook look = CTrainChartCtrl::SignalLook(c.code);
        EXPECT_EQ(look.drawn, c.drawn) << c.code;
        EXPECT_EQ(look.split, c.split) << c.code;
        if (c.drawn) {
            EXPECT_EQ(look.upper, c.upper) << c.code;
        }
    }
}

// A damaged record's signal value that is no number, or beyond every code, lights nothing, as code 0.
TEST(TrainChart, ASignalValueWithoutACodeLightsNothing) {
    constexpr COLORREF kGreen = RGB(0, 255, 0);
    constexpr COLORREF kRed = RGB(255, 0, 0);
    const auto paintedWith = [](double odd) {
        CTrainChartCtrl chart;
        chart.SetView(kNoonMs, 300000);
        chart.AddSignal(kNoonMs + 10000, 1.0);
        chart.AddSignal(kNoonMs + 100000, odd);
        chart.AddSignal(kNoonMs + 200000, 5.0);
        chart.AddSignal(kNoonMs + 290000, 5.0);
        return std::pair{CountColour(chart, kGreen), CountColour(chart, kRed)};
    };
    const auto unlit = paintedWith(0.0);
    EXPECT_GT(unlit.first, 0);
    EXPECT_GT(unlit.second, 0);
    for (const double odd : {std::nan(""), 1e300, -1e300, 4294967297.0}) {
        EXPECT_EQ(paintedWith(odd), unlit) << odd;
    }
}

// Green from the first point to the second, red from the second to the last visible point, nothing after:
// each run reaches the first point of the next, the last one ends at the last point.
TEST(TrainChart, TheSignalBandPaintsEachRunUpToTheNextOne) {
    CTrainChartCtrl chart;
    chart.SetView(kNoonMs, 300000);
    chart.AddSignal(kNoonMs + 30000, 1.0);
    chart.AddSignal(kNoonMs + 120000, 5.0);
    chart.AddSignal(kNoonMs + 210000, 5.0);
    CChartPicture picture(chart);
    // Two rows into the 15-pixel band, where the gradient is still near its top colour.
    const int y = CChartPicture::kPictureHeight - 14;
    const std::vector<int> green =
        picture.Columns(y, [](COLORREF c) { return GetGValue(c) > 200 && GetRValue(c) < 60; });
    const std::vector<int> red =
        picture.Columns(y, [](COLORREF c) { return GetRValue(c) > 200 && GetGValue(c) < 60; });
    ASSERT_FALSE(green.empty());
    ASSERT_FALSE(red.empty());
    EXPECT_EQ(static_cast<int>(green.size()), green.back() - green.front() + 1) << "one run of green";
    EXPECT_EQ(static_cast<int>(red.size()), red.back() - red.front() + 1) << "one run of red";
    EXPECT_LE(std::abs(red.front() - green.back() - 1), 1) << "the red run starts where the green one ends";
    // Each run lasts 90 seconds; a last run reaching the view's end would last 180.
    EXPECT_LE(std::abs(static_cast<int>(green.size()) - static_cast<int>(red.size())), 2);
}

// The play time stands as a white line across the plot at its place in the view.
TEST(TrainChart, TheMarkerStandsAtTheCurrentTime) {
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "train marker test", WS_POPUP, 0, 0, 600, 300, nullptr, nullptr));
    CTrainChartCtrl chart;
    ASSERT_TRUE(chart.Create("", WS_CHILD, CRect(0, 0, 600, 300), &parent));
    chart.SetUpperScale(0.0, 200.0);
    chart.SendMessage(CTrainChartCtrl::kRealTimeMessage, 0, 0);  // the view stays where it is
    const auto markerColumn = [&chart](int64_t time) {
        chart.SetView(kNoonMs, 300000);
        chart.SetCurrentTime(time, 0, 50.0);
        CChartPicture picture(chart);
        int column = -1;
        int most = 0;
        for (int x = 0; x < CChartPicture::kPictureWidth; ++x) {
            const int white = picture.WhiteInColumn(x);
            if (white > most) {
                most = white;
                column = x;
            }
        }
        return most > CChartPicture::kPictureHeight / 2 ? column : -1;
    };
    const int quarter = markerColumn(kNoonMs + 75000);
    const int threeQuarters = markerColumn(kNoonMs + 225000);
    ASSERT_GT(quarter, 0);
    ASSERT_GT(threeQuarters, quarter);
    EXPECT_NEAR(markerColumn(kNoonMs + 150000), (quarter + threeQuarters) / 2, 1);
    EXPECT_EQ(markerColumn(kNoonMs + 400000), -1) << "outside the view: no marker";
    chart.DestroyWindow();
    parent.DestroyWindow();
}

// The brake-pipe pressure is drawn in its strip under the speeds, on the strip's own scale.
TEST(TrainChart, ThePipePressureRunsInItsStripUnderTheSpeeds) {
    constexpr COLORREF kPipeColour = 0xFF0000;
    constexpr int kStripHeight = 20;
    CTrainChartCtrl chart;
    chart.SetSeriesCount(3);
    chart.SetView(kNoonMs, 300000);
    chart.SetUpperScale(0.0, 200.0);
    chart.SetStripScale(0.0, 800.0);
    for (int64_t ms = 0; ms <= 300000; ms += 1000) {
        chart.AddPoint(0, kNoonMs + ms, 190.0);
        chart.AddPoint(2, kNoonMs + ms, ms < 150000 ? 100.0 : 700.0);
    }
    CChartPicture picture(chart);
    const std::vector<int> speed = picture.Rows(kSpeedColour);
    const std::vector<int> pipe = picture.Rows(kPipeColour);
    ASSERT_FALSE(speed.empty());
    ASSERT_FALSE(pipe.empty());
    EXPECT_LT(speed.back(), pipe.front()) << "the strip lies under the speeds";
    EXPECT_LE(pipe.back() - pipe.front(), kStripHeight) << "and the pressure stays in it";
    EXPECT_GE(pipe.back() - pipe.front(), kStripHeight / 2) << "from an eighth to seven eighths of it";
}

TEST(TrainChart, CurvesFollowTheLegendAndAnEmptyViewOrScaleDrawsNoCurve) {
    CTrainChartCtrl chart;
    chart.SetSeriesCount(3);
    chart.SetView(kNoonMs, 300000);
    chart.SetUpperScale(0.0, 200.0);
    chart.AddPoint(0, kNoonMs, 50.0);            // exactly at the view start
    chart.AddPoint(0, kNoonMs + 300000, 150.0);  // exactly at its end
    EXPECT_GT(CountColour(chart, kSpeedColour), 100);
    chart.SetLegendChecked(0, false);
    EXPECT_EQ(CountColour(chart, kSpeedColour), 0);
    chart.SetLegendChecked(0, true);

    // Nothing here may divide by zero.
    chart.SetView(kNoonMs, 0);
    EXPECT_EQ(CountColour(chart, kSpeedColour), 0);
    chart.SetView(kNoonMs, 300000);
    chart.SetUpperScale(0.0, 0.0);
    chart.SetStripScale(5.0, 0.0);
    chart.SetCurrentTime(kNoonMs + 100, 0, 1e300);
    chart.AddSignal(kNoonMs + 10, 3.0);
    EXPECT_EQ(CountColour(chart, kSpeedColour), 0);
    CountColour(chart, kSpeedColour, 10, 10);  // smaller than its margins
}

TEST(TrainChart, WindowLaysOutTenDivisionsAndLimitsTheZoomButtons) {
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "train chart test", WS_POPUP | WS_VISIBLE, 0, 0, 800, 300,
                                nullptr, nullptr));
    CTrainChartCtrl chart;
    chart.SetSeriesCount(3);
    chart.SetLegendText(0, "Speed");
    ASSERT_TRUE(chart.Create("", WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), &parent));
    chart.MoveWindow(0, 0, 800, 300);
    EXPECT_EQ(chart.TimeDivisions(), 10);
    EXPECT_GT(chart.LegendWidth(), 40);

    CWnd* zoomOut = chart.GetDlgItem(CTrainChartCtrl::kZoomOutId);
    CWnd* zoomIn = chart.GetDlgItem(CTrainChartCtrl::kZoomInId);
    ASSERT_NE(zoomOut, nullptr);
    ASSERT_NE(zoomIn, nullptr);
    // The "+" button halves the span; the view comes back to the chart as the message it posted.
    const auto view = [&chart](int64_t start, int64_t span) {
        chart.SetView(start, span * 2);
        chart.SendMessage(WM_COMMAND, MAKEWPARAM(CTrainChartCtrl::kZoomInId, BN_CLICKED), 0);
        EXPECT_TRUE(test_support::HandleMessagesUntil([&] { return chart.Span() == span; })) << span;
    };
    view(kNoonMs, 20000000);
    EXPECT_FALSE(zoomOut->IsWindowEnabled());
    EXPECT_TRUE(zoomIn->IsWindowEnabled());
    view(kNoonMs, 50000);
    EXPECT_TRUE(zoomOut->IsWindowEnabled());
    EXPECT_FALSE(zoomIn->IsWindowEnabled());
    view(kNoonMs, 50001);
    EXPECT_TRUE(zoomIn->IsWindowEnabled());
    EXPECT_EQ(chart.ViewStart(), kNoonMs);
    EXPECT_EQ(chart.Span(), 50001);

    // Another program may post the same message; what its numbers point at is never read.
    int64_t foreign[2]{kNoonMs - 1000, 1000};
    chart.SendMessage(CTrainChartCtrl::kViewMessage, reinterpret_cast<WPARAM>(&foreign[0]),
                      reinterpret_cast<LPARAM>(&foreign[1]));
    EXPECT_EQ(chart.ViewStart(), kNoonMs);
    EXPECT_EQ(chart.Span(), 50001);

    chart.SendMessage(CTrainChartCtrl::kRealTimeMessage, 0, 0);
    EXPECT_FALSE(chart.IsRealTime());
    chart.SetCurrentTime(kNoonMs + 600000, 0, 0.0);
    EXPECT_EQ(chart.ViewStart(), kNoonMs) << "out of real-time mode the view stays";
    chart.UpdateWindow();
    chart.DestroyWindow();
    parent.DestroyWindow();
}

// A time-line with a train tab, on a window of its own.
class TrainChartFeed : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(m_parent.CreateEx(0, nullptr, "train feed test", WS_POPUP | WS_VISIBLE, 0, 0, 960, 300,
                                      nullptr, nullptr));
        ASSERT_TRUE(m_timeline.Create(&m_parent));
        m_timeline.MoveWindow(0, 0, 960, 300);
        m_timeline.AddTrainTab("Tab_Train", &m_fields);
    }
    void TearDown() override {
        m_timeline.DestroyWindow();
        m_parent.DestroyWindow();
    }

    CWnd m_parent;
    CControlPlayer m_timeline;
    std::vector<SChartField> m_fields;
};

// The time-line feeds its chart from the day's data around the cursor, and another day's feed leaves
// nothing of the first day behind.
TEST_F(TrainChartFeed, TheTimelineRefillsEverySeriesForTheCursor) {
    ASSERT_EQ(m_fields.size(), 4u);
    EXPECT_EQ(m_fields[0].fieldName, "realSpeed");
    m_timeline.SelectTab("Tab_Train", 1);
    EXPECT_TRUE(m_timeline.TrainChart().IsWindowVisible());

    CBlackBoxData data;
    const int speed = data.AddField("realSpeed", BlackBoxUnit_None);
    const int post = data.AddField("mailStone", BlackBoxUnit_None);
    const int signal = data.AddField("signallight", BlackBoxUnit_None);
    constexpr int kNoon = 12 * 3600;
    for (int second = kNoon - 100; second < kNoon + 300; ++second) {
        data.SetSample(2026, 3, 1, second, speed, 60.0);
        data.SetSample(2026, 3, 1, second, signal, 1.0);
    }
    data.SetSample(2026, 3, 1, kNoon, post, 1500.0);
    m_timeline.SetBlackBoxData(&data);
    m_timeline.SetCurrentTime(COleDateTime(2026, 3, 1, 12, 0, 0));

    const CTrainChartCtrl& chart = m_timeline.TrainChart();
    EXPECT_EQ(chart.Series(0).size(), 300u) << "75 seconds before the cursor to 224 after";
    EXPECT_EQ(chart.Series(0).begin()->first, kNoonMs - 75000);
    EXPECT_EQ(chart.KilometrePosts().size(), 1u);
    EXPECT_EQ(chart.Signals().size(), 300u);
    EXPECT_EQ(chart.Day().GetDay(), 1);

    CBlackBoxData nextDay;
    nextDay.SetSample(2026, 3, 2, kNoon, nextDay.AddField("realSpeed", BlackBoxUnit_None), 10.0);
    m_timeline.SetBlackBoxData(&nextDay);
    m_timeline.SetCurrentTime(COleDateTime(2026, 3, 2, 12, 0, 0));
    EXPECT_EQ(chart.Series(0).size(), 1u);
    EXPECT_TRUE(chart.KilometrePosts().empty());
    EXPECT_TRUE(chart.Signals().empty());
    EXPECT_EQ(chart.Day().GetDay(), 2);
}

// A paused day sends no play time, so choosing the tab is what fills the chart for the cursor.
TEST_F(TrainChartFeed, ChoosingTheTabFillsTheChartForAStillCursor) {
    CBlackBoxData data;
    const int speed = data.AddField("realSpeed", BlackBoxUnit_None);
    constexpr int kNoon = 12 * 3600;
    for (int second = kNoon - 10; second < kNoon + 10; ++second) {
        data.SetSample(2026, 3, 1, second, speed, 60.0);
    }
    m_timeline.SetBlackBoxData(&data);
    m_timeline.SetCurrentTime(COleDateTime(2026, 3, 1, 12, 0, 0));
    ASSERT_TRUE(m_timeline.TrainChart().Series(0).empty()) << "not fed while another tab is shown";

    m_timeline.SelectTab("Tab_Train", 1);
    EXPECT_EQ(m_timeline.TrainChart().Series(0).size(), 20u);
    EXPECT_EQ(m_timeline.TrainChart().ViewStart(), kNoonMs - 75000) << "a quarter of five minutes before";
}

// A layout pass may place the time-line somewhere in passing before its final place; a chart that
// painted itself during each resize left its picture there, over the windows around, until they
// repainted. A resize only asks for the paint.
TEST(TrainChart, AResizeAsksForAPaintRatherThanPaintingWhereTheChartStandsInPassing) {
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "train resize test", WS_POPUP | WS_VISIBLE, 0, 0, 640, 300,
                                nullptr, nullptr));
    CTrainChartCtrl chart;
    ASSERT_TRUE(chart.Create("", WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 250), &parent));
    chart.UpdateWindow();
    ASSERT_FALSE(::GetUpdateRect(chart.GetSafeHwnd(), nullptr, FALSE));

    chart.MoveWindow(0, 0, 500, 200);
    RECT pending{};
    EXPECT_TRUE(::GetUpdateRect(chart.GetSafeHwnd(), &pending, FALSE)) << "painted during the resize";
    EXPECT_EQ(pending.right, 500);
    EXPECT_EQ(chart.TimeDivisions(), 10);
    chart.DestroyWindow();
    parent.DestroyWindow();
}

}  // namespace
