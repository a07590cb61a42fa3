#include "timeline/curve_builder.h"

#include <cmath>
#include <vector>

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

// The times of one day's seconds, each made when first asked for: making a time from its calendar
// parts costs far more than the rest of a point, and every field of the day asks for the same ones.
class CDaySeconds {
  public:
    void Reset(DATE midnight) {
        if (midnight != m_midnight || m_times.empty()) {
            m_midnight = midnight;
            m_times.assign(kSecondsPerDay, COleDateTime());
            m_made.assign(kSecondsPerDay, false);
        }
    }
    const COleDateTime& At(const CBlackBoxData& data, int index) {
        if (index < 0 || index >= kSecondsPerDay) {
            m_outside = data.GetTimeByTimeIndex(index);
            return m_outside;
        }
        if (!m_made[index]) {
            m_times[index] = data.GetTimeByTimeIndex(index);
            m_made[index] = true;
        }
        return m_times[index];
    }

  private:
    static constexpr int kSecondsPerDay = 86400;
    DATE m_midnight = 0.0;
    std::vector<COleDateTime> m_times;
    std::vector<bool> m_made;
    COleDateTime m_outside;
};

// One table a thread: the workers and the UI thread may build curves of different days.
CDaySeconds& DaySeconds(const CBlackBoxData& data) {
    thread_local CDaySeconds seconds;
    seconds.Reset(data.GetTimeByTimeIndex(0));
    return seconds;
}

void ClearSeries(SChartSeries& series) {
    series.points.clear();
    series.Touch();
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
    // Indexes are seconds of the day, so the day is walked once by index.
    CDaySeconds& seconds = DaySeconds(data);
    const auto add = [&](int index, double value, int breakFlag) {
        series.AddSeriesPoint(seconds.At(data, index), value, breakFlag);
    };
    double referenceValue = 0.0;
    data.GetDataByIndex(id, first, referenceValue);
    int referenceIndex = first;
    add(first, referenceValue, 0);
    if (first == last) {
        return;
    }
    int previousIndex = first;
    double previousValue = referenceValue;
    for (int index = first + 1; index <= last; ++index) {
        double value = 0.0;
        if (data.GetDataByIndex(id, index, value) == 0) {
            continue;
        }
        if (index - referenceIndex > kCurveGapSeconds) {
            add(previousIndex, previousValue, 0);
            add(index, value, 1);
            referenceIndex = index;
            referenceValue = value;
        } else if (index == last) {
            add(previousIndex, previousValue, 0);
            add(index, value, 0);
            return;
        } else if (std::fabs(value - referenceValue) * scale >= kVisibleChangePixels) {
            add(previousIndex, previousValue, 0);
            add(index, value, 0);
            referenceIndex = index;
            referenceValue = value;
        }
        previousIndex = index;
        previousValue = value;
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
