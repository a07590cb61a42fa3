#include <gtest/gtest.h>

#include <vector>

#include "platform/data/black_box_data.h"
#include "timeline/curve_builder.h"

namespace {

constexpr int kNoon = 12 * 3600;

// A field of the test day with samples at the given seconds after noon.
class CurveData : public ::testing::Test {
  protected:
    void Store(const char* name, const std::vector<std::pair<int, double>>& samples) {
        const int id = m_data.AddField(name, BlackBoxUnit_None);
        for (const auto& [offset, value] : samples) {
            m_data.SetSample(2026, 3, 1, kNoon + offset, id, value);
        }
    }
    static std::vector<double> Values(const SChartSeries& series) {
        std::vector<double> values;
        for (const auto& entry : series.points) {
            values.push_back(entry.value);
        }
        return values;
    }
    CBlackBoxData m_data;
};

TEST_F(CurveData, SmallChangesAreSkippedButTheEndsStay) {
    Store("speed", {{0, 50.0}, {1, 50.1}, {2, 50.2}, {3, 50.3}, {4, 50.4}});
    SChartSeries series;
    series.key = "speed";
    BuildSeriesPoints(m_data, series, 1.0);
    EXPECT_EQ(Values(series), (std::vector<double>{50.0, 50.3, 50.4}));
}

TEST_F(CurveData, AGapBreaksTheLine) {
    Store("speed", {{0, 10.0}, {1, 10.0}, {8, 10.0}, {9, 10.0}});
    SChartSeries series;
    series.key = "speed";
    BuildSeriesPoints(m_data, series, 1.0);
    ASSERT_EQ(series.points.size(), 4u);
    auto point = series.points.begin();
    std::vector<int> flags;
    for (; point != series.points.end(); ++point) {
        flags.push_back(point->breakFlag);
    }
    EXPECT_EQ(flags, (std::vector<int>{0, 0, 1, 0}));
}

TEST_F(CurveData, BuildingAgainAfterMoreDataEqualsOneWholeBuild) {
    Store("speed", {{0, 10.0}, {1, 90.0}, {2, 10.0}});
    SChartSeries series;
    series.key = "speed";
    BuildSeriesPoints(m_data, series, 1.0);
    Store("speed", {{3, 10.0}, {4, 10.0}});
    BuildSeriesPoints(m_data, series, 1.0);
    SChartSeries whole;
    whole.key = "speed";
    BuildSeriesPoints(m_data, whole, 1.0);
    EXPECT_EQ(Values(series), Values(whole));
}

TEST_F(CurveData, StateRunsBecomeIntervals) {
    Store("door", {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {10, 1}});
    SChartSeries series;
    series.key = "door";
    BuildStateIntervals(m_data, series);
    std::vector<std::pair<int, int>> spans;
    for (const SChartPoint& point : series.points) {
        spans.emplace_back(point.Start().GetSecond(), point.End().GetSecond());
    }
    EXPECT_EQ(spans, (std::vector<std::pair<int, int>>{{0, 1}, {2, 3}, {10, 10}}))
        << "a 7-second gap splits equal values; the last run of one sample ends where it starts";
}

TEST_F(CurveData, StateIntervalsAreNotLengthenedTwice) {
    Store("door", {{0, 1}, {1, 1}});
    SChartSeries series;
    series.key = "door";
    BuildStateIntervals(m_data, series);
    Store("door", {{2, 1}, {3, 1}});
    BuildStateIntervals(m_data, series);
    ASSERT_EQ(series.points.size(), 1u);
    EXPECT_EQ(series.points.begin()->End().GetSecond(), 3);
}

TEST_F(CurveData, AnUnknownFieldGivesNoPoints) {
    SChartSeries series;
    series.key = "missing";
    BuildSeriesPoints(m_data, series, 1.0);
    BuildStateIntervals(m_data, series);
    EXPECT_TRUE(series.points.empty());
}

}  // namespace
