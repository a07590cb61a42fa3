#include "timeline/curve_builder.h"

#include <cmath>

#include "platform/data/black_box_data.h"
#include "timeline/time_axis.h"

namespace {

constexpr int kCurveGapSeconds = 5;
constexpr double kVisibleChangePixels = 2.0;
constexpr int kStateGapSeconds = 5;

struct SSample {
    int index = -1;
    double value = 0.0;
    COleDateTime time;
};

// The first sample at or after the index, or one with index -1.
SSample NextSample(const CBlackBoxData& data, int id, int index) {
    SSample sample;
    sample.index = data.GetDataBySuoyinNext(index, id, sample.value, sample.time);
    return sample;
}

SSample PreviousSample(const CBlackBoxData& data, int id, int index) {
    SSample sample;
    sample.index = data.GetDataBySuoyinPre(index, id, sample.value, sample.time);
    return sample;
}

void Add(SChartSeries& series, const SSample& sample, int breakFlag) {
    series.AddSeriesPoint(sample.time, sample.value, breakFlag);
}

void ClearSeries(SChartSeries& series) {
    series.points.clear();
    series.times.clear();
}

}  // namespace

void BuildSeriesPoints(const CBlackBoxData& data, SChartSeries& series, double scale) {
    ClearSeries(series);
    const int id = data.GetIdByName(series.key);
    const int first = data.GetSuoyinFirst(id);
    const int last = data.GetSuoyinLast(id);
    if (first < 0) {
        return;
    }
    SSample reference = NextSample(data, id, first);
    Add(series, reference, 0);
    if (first == last) {
        return;
    }
    for (SSample sample = NextSample(data, id, first + 1); sample.index >= 0;
         sample = NextSample(data, id, sample.index + 1)) {
        const int gap = WholeSeconds(sample.time - reference.time);
        if (gap > kCurveGapSeconds) {
            Add(series, PreviousSample(data, id, sample.index - 1), 0);
            Add(series, sample, 1);
            reference = sample;
        } else if (sample.index == last) {
            Add(series, PreviousSample(data, id, sample.index - 1), 0);
            Add(series, sample, 0);
            return;
        } else if (std::fabs(sample.value - reference.value) * scale >= kVisibleChangePixels) {
            Add(series, PreviousSample(data, id, sample.index - 1), 0);
            Add(series, sample, 0);
            reference = sample;
        }
    }
}

void BuildStateIntervals(const CBlackBoxData& data, SChartSeries& series) {
    ClearSeries(series);
    const int id = data.GetIdByName(series.key);
    const int first = data.GetSuoyinFirst(id);
    if (first < 0) {
        return;
    }
    SSample runStart = NextSample(data, id, first);
    SSample previous = runStart;
    for (SSample sample = NextSample(data, id, first + 1); sample.index >= 0;
         sample = NextSample(data, id, sample.index + 1)) {
        const bool continues = std::abs(WholeSeconds(sample.time - previous.time)) < kStateGapSeconds &&
                               sample.value == runStart.value;
        if (!continues) {
            series.AddSeriesInterval(runStart.time, previous.time, runStart.value, 1);
            runStart = sample;
        }
        previous = sample;
    }
    // The open run ends at the last sample; a run of one sample is an interval of no length.
    series.AddSeriesInterval(runStart.time, previous.time, runStart.value, 0);
}
