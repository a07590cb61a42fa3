#include <gtest/gtest.h>

#include "timeline/chart_layers.h"

namespace {

COleDateTime At(int hour, int minute, int second) {
    return COleDateTime(2026, 3, 1, hour, minute, second);
}

TEST(ChartEventLayer, GroupsEventsIntoBinsOfOnePixel) {
    struct Case {
        double secondsPerPixel;
        std::vector<int> counts;
        double largest;
    };
    for (const Case& c : {Case{60.0, {3}, 3.0}, Case{1.0, {2, 1}, 2.0}, Case{0.25, {2, 1}, 2.0}}) {
        CChartEventLayer layer;
        for (const COleDateTime& time : {At(10, 0, 0), At(10, 0, 0), At(10, 0, 30)}) {
            layer.AddInterval(time);
        }
        layer.view.secondsPerPixel = c.secondsPerPixel;
        layer.Group();
        std::vector<int> counts;
        for (const SChartInterval& bin : layer.Grouped().intervals) {
            counts.push_back(bin.count);
        }
        EXPECT_EQ(counts, c.counts) << c.secondsPerPixel;
        EXPECT_EQ(layer.Grouped().largestCount, c.largest);
        EXPECT_EQ(layer.Grouped().intervals.front().start, At(10, 0, 0));
    }
}

TEST(ChartEventLayer, NoEventsGiveOneEmptyBin) {
    CChartEventLayer layer;
    layer.view.secondsPerPixel = 10;
    layer.Group();
    ASSERT_EQ(layer.Grouped().intervals.size(), 1u);
    EXPECT_EQ(layer.Grouped().intervals[0].count, 0);
    EXPECT_EQ(layer.Grouped().largestCount, 1.0);
}

TEST(ChartStore, OneSecondHoldsTheLargerValue) {
    const COleDateTime early = At(10, 0, 0) + COleDateTimeSpan(0.1 / 86400);
    const COleDateTime late = At(10, 0, 0) + COleDateTimeSpan(0.4 / 86400);
    SChartSeries forwards;
    forwards.AddSeriesPoint(early, 3, 0);
    forwards.AddSeriesPoint(late, 5, 0);
    ASSERT_EQ(forwards.points.size(), 1u);
    EXPECT_EQ(forwards.points.begin()->value, 5);
    EXPECT_EQ(forwards.points.begin()->time, late);
    SChartSeries backwards;
    backwards.AddSeriesPoint(late, 5, 0);
    backwards.AddSeriesPoint(early, 3, 0);
    EXPECT_EQ(backwards.points.begin()->time, late);
}

TEST(ChartStore, SeriesRunInInsertionOrder) {
    SChartTab tab;
    for (const char* key : {"zeta", "alpha", "mid"}) {
        SChartSeries series;
        series.key = key;
        tab.AddSeries(key, series);
    }
    EXPECT_EQ(tab.SeriesAt(0)->key, "zeta");
    EXPECT_EQ(tab.SeriesAt(2)->key, "mid");
    EXPECT_EQ(tab.SeriesAt(-1), nullptr);
    EXPECT_EQ(tab.SeriesAt(3), nullptr);
}

TEST(ChartStore, StateColoursOutsideTheListTakeTheLast) {
    SChartSeries series;
    EXPECT_EQ(StateColour(series, 1), 0x808080u) << "no colours at all";
    series.stateColours = {0x11, 0x22};
    EXPECT_EQ(StateColour(series, 1.9), 0x22u);
    EXPECT_EQ(StateColour(series, 7), 0x22u);
    EXPECT_EQ(StateColour(series, -1), 0x22u);
}

}  // namespace
