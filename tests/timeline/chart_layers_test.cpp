/*
 * Checks how chart events are binned and drawn, and how chart values are stored and found again.
 * An event layer takes its events and its view first, then Group turns them into the bins that
 * Grouped returns and DrawBars paints. Pictures are compared with one another pixel by pixel, so
 * no expected image is kept. The store tests fill a series or tab directly and read it back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/window/dc.h"
#include "platform/window/gdi_object.h"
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
    // The events lie 30 seconds apart. At 60 seconds a pixel that is half a pixel, so all three
    // share a bin; at 1 it is 30 pixels and at 0.25 it is 120, which both give bins of 2 and 1,
    // with none for the empty pixels between.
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
    // The largest count is 1 although the only bin holds 0, so a division by it stays defined.
    EXPECT_EQ(layer.Grouped().largestCount, 1.0);
}

// The bars' picture, drawn on a plain fill as the time-line does.
class CBarsCanvas {
  public:
    static constexpr int kWidth = 300;
    static constexpr int kHeight = 120;
    CBarsCanvas() {
        m_screen.Attach(::GetDC(nullptr));
        m_memory.CreateCompatibleDC(&m_screen);
        // Made from the screen's context: a new memory context holds a monochrome bitmap, and one
        // compatible with it would lose the colours.
        m_bitmap.CreateCompatibleBitmap(&m_screen, kWidth, kHeight);
        m_previous = m_memory.SelectObject(&m_bitmap);
    }
    ~CBarsCanvas() {
        // GDI does not delete a bitmap that is still selected, so the old one goes back before the
        // members are destroyed. The screen's context is detached because it came from GetDC and
        // must be released, not deleted.
        m_memory.SelectObject(m_previous);
        ::ReleaseDC(nullptr, m_screen.Detach());
    }
    std::vector<COLORREF> Draw(CChartEventLayer& layer) {
        // Wipes the picture before it, so that the pixels returned come from this layer alone.
        m_memory.FillSolidRect(0, 0, kWidth, kHeight, 0x525252);
        layer.DrawBars(m_memory, 10, 10, kWidth - 10, kHeight);
        std::vector<COLORREF> pixels;
        for (int y = 0; y < kHeight; y += 2) {
            for (int x = 0; x < kWidth; ++x) {
                pixels.push_back(m_memory.GetPixel(x, y));
            }
        }
        return pixels;
    }

  private:
    CDC m_screen;
    CDC m_memory;
    CBitmap m_bitmap;
    HGDIOBJ m_previous = nullptr;
};

TEST(ChartEventLayer, KeptBarsAreRedrawnWhenTheirBinsChange) {
    const auto layerWith = [](int events) {
        auto layer = std::make_unique<CChartEventLayer>();
        // Of 80 events, minutes 0 to 29 get two each and minutes 30 to 49 one.
        for (int i = 0; i < events; ++i) {
            layer->AddInterval(At(10, i % 50, 0));
        }
        // One hour at 15 seconds a pixel is 240 pixels, which fits the 280 between the drawing's
        // edges. The last two values are inverses of each other and have to change together.
        layer->view = {At(10, 0, 0), At(11, 0, 0), 15.0, 1.0 / 15.0};
        layer->Group();
        return layer;
    };
    CBarsCanvas canvas;
    auto layer = layerWith(80);
    const std::vector<COLORREF> first = canvas.Draw(*layer);
    EXPECT_EQ(canvas.Draw(*layer), first) << "kept: the same picture";

    // Minute 55 has no event yet, so this adds a bin instead of raising a count.
    layer->AddInterval(At(10, 55, 0));
    layer->Group();
    auto fresh = layerWith(80);
    fresh->AddInterval(At(10, 55, 0));
    fresh->Group();
    const std::vector<COLORREF> changed = canvas.Draw(*layer);
    EXPECT_NE(changed, first);
    // The fresh layer has never been drawn and so has no kept bars; matching it shows that the
    // redrawn picture is complete, not merely different.
    EXPECT_EQ(changed, canvas.Draw(*fresh));

    layer->view.secondsPerPixel = 30.0;
    layer->view.pixelsPerSecond = 1.0 / 30.0;
    layer->Group();
    fresh->view = layer->view;
    fresh->Group();
    EXPECT_EQ(canvas.Draw(*layer), canvas.Draw(*fresh));
}

TEST(ChartStore, OneSecondHoldsTheLargerValue) {
    // COleDateTime counts in days, so 0.1 / 86400 is a tenth of a second; both times fall within
    // 10:00:00.
    const COleDateTime early = At(10, 0, 0) + COleDateTimeSpan(0.1 / 86400);
    const COleDateTime late = At(10, 0, 0) + COleDateTimeSpan(0.4 / 86400);
    SChartSeries forwards;
    forwards.AddSeriesPoint(early, 3, 0);
    forwards.AddSeriesPoint(late, 5, 0);
    ASSERT_EQ(forwards.points.size(), 1u);
    EXPECT_EQ(forwards.points.begin()->value, 5);
    EXPECT_EQ(forwards.points.begin()->Time(), late);
    SChartSeries backwards;
    backwards.AddSeriesPoint(late, 5, 0);
    backwards.AddSeriesPoint(early, 3, 0);
    // The larger value came first here, and its time stays: the outcome does not depend on the
    // order of adding.
    EXPECT_EQ(backwards.points.begin()->Time(), late);
}

TEST(ChartStore, APointGivesBackItsTimesWithTheirStatus) {
    COleDateTime openEnd;
    openEnd.SetStatus(COleDateTime::null);
    SChartSeries series;
    series.AddSeriesInterval(At(10, 0, 0), openEnd, 1, 0);
    series.AddSeriesPoint(At(10, 0, 5), 2, 1);
    ASSERT_EQ(series.points.size(), 2u);
    const SChartPoint& interval = series.points[0];
    EXPECT_EQ(interval.Start(), At(10, 0, 0));
    EXPECT_EQ(interval.End().GetStatus(), COleDateTime::null) << "an event without an end keeps none";
    const SChartPoint& plain = series.points[1];
    EXPECT_EQ(plain.Time(), At(10, 0, 5));
    EXPECT_EQ(plain.breakFlag, 1);
    EXPECT_EQ(plain.Start(), COleDateTime());
    EXPECT_EQ(plain.End(), COleDateTime());
    // Compares addresses: the point found is the stored one, not a copy.
    EXPECT_EQ(series.FindPoint(At(10, 0, 5)), &plain);
}

TEST(ChartStore, SeriesRunInInsertionOrder) {
    SChartTab tab;
    // The keys are out of alphabetical order on purpose: a sorted store would put "alpha" first
    // and "zeta" last.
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
    // A state below the list also takes the last colour, not the first.
    EXPECT_EQ(StateColour(series, -1), 0x22u);
}

}  // namespace
