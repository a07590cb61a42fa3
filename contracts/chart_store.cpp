/*
 * Keeps each series as a vector sorted by whole second, with at most one point a second when
 * filled through the add operations. A point added to a tab goes to the series of its key, made on
 * first use, and from there to a shared helper that picks the slot or refuses the value. Lookups
 * use the same rounding and order, so they find what was stored. Pointers to points last only
 * until the series' vector next changes.
 */
#include "contracts/chart_store.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace {

constexpr double kSecondsPerDay = 86400.0;
// Sorts ahead of every valid time, so points without a valid time share one slot at the front.
constexpr int64_t kNoSecond = INT64_MIN;

// The whole second of a time, rounded as the time's own calendar parts are.
int64_t SecondOf(const COleDateTime& time) {
    if (time.GetStatus() != COleDateTime::valid) {
        return kNoSecond;
    }
    // Rounding, not truncating, because a day fraction is seldom exact in binary: 0.5 gives 43200,
    // and a product just under 43205 still gives 43205.
    return std::llround(static_cast<double>(time) * kSecondsPerDay);
}

std::vector<SChartPoint>::iterator FindSecond(std::vector<SChartPoint>& points, int64_t second) {
    return std::lower_bound(points.begin(), points.end(), second,
                            [](const SChartPoint& point, int64_t wanted) { return point.Second() < wanted; });
}

// The point of that second to fill in, or null when the second holds a larger value already.
SChartPoint* PointToStore(SChartSeries& series, const COleDateTime& time, double value, bool* isNew) {
    const int64_t second = SecondOf(time);
    auto& points = series.points;
    // Points mostly arrive in order, often the same second twice in a row: the end is looked at first.
    auto at = points.end();
    // With points at seconds 10 and 20, a 25 leaves the position at the end, a 20 takes the last
    // point, and a 15 is searched for and lands before the 20.
    if (!points.empty() && points.back().Second() >= second) {
        at = points.back().Second() == second ? points.end() - 1 : FindSecond(points, second);
    }
    if (at != points.end() && at->Second() == second) {
        *isNew = false;
        // An equal value is refused too, and so is a NaN, since it compares false.
        return value > at->value ? &*at : nullptr;
    }
    SChartPoint made;
    made.SetTime(time);
    *isNew = true;
    return &*points.insert(at, made);
}

}  // namespace

int64_t SChartPoint::Second() const {
    return SecondOf(Time());
}

void SChartPoint::SetTime(const COleDateTime& time) {
    m_time = time.m_dt;
    m_timeStatus = static_cast<int8_t>(time.m_status);
}

void SChartPoint::SetEnd(const COleDateTime& end) {
    m_end = end.m_dt;
    m_endStatus = static_cast<int8_t>(end.m_status);
    m_isInterval = true;
}

COleDateTime SChartPoint::WholeTime(DATE date, int8_t status) {
    COleDateTime time;
    time.m_dt = date;
    time.m_status = static_cast<COleDateTime::DateTimeStatus>(status);
    return time;
}

void SChartSeries::Touch() {
    // One counter serves all series, hence atomic; it is incremented before use, so 0 stays the
    // mark of a series never touched.
    static std::atomic<uint64_t> s_lastRevision{0};
    revision = ++s_lastRevision;
}

void SChartSeries::AddSeriesPoint(const COleDateTime& time, double value, int breakFlag) {
    // Comes before the store, so the revision moves even when the value is refused.
    Touch();
    bool isNew = false;
    SChartPoint* point = PointToStore(*this, time, value, &isNew);
    if (point == nullptr) {
        return;
    }
    // A larger value brings its own time within the same second: 4 at 5.1 s, then 7 at 5.4 s,
    // leaves one point of 7 at 5.4 s.
    point->SetTime(time);
    point->value = value;
    if (isNew) {
        point->breakFlag = breakFlag;
    }
}

void SChartSeries::AddSeriesInterval(const COleDateTime& time, const COleDateTime& end, double value,
                                     int breakFlag) {
    Touch();
    bool isNew = false;
    SChartPoint* point = PointToStore(*this, time, value, &isNew);
    if (point == nullptr) {
        return;
    }
    point->SetTime(time);
    point->SetEnd(end);
    point->value = value;
    if (isNew) {
        point->breakFlag = breakFlag;
    }
}

SChartPoint* SChartSeries::FindPoint(const COleDateTime& time) {
    return FindPointOfSecond(SecondOf(time));
}

SChartPoint* SChartSeries::FindPointOfSecond(int64_t second) {
    const auto at = FindSecond(points, second);
    return (at != points.end() && at->Second() == second) ? &*at : nullptr;
}

int64_t SChartSeries::SecondOfTime(const COleDateTime& time) {
    return SecondOf(time);
}

SChartSeries* SChartTab::FindSeries(const CString& key) {
    const auto found = series.find(key);
    return found != series.end() ? &found->second : nullptr;
}

// The key must be new to the tab: a repeated one would replace the series and be listed twice in
// the order.
void SChartTab::AddSeries(const CString& key, const SChartSeries& added) {
    series[key] = added;
    seriesOrder.push_back(key);
}

SChartSeries* SChartTab::SeriesAt(int index) {
    if (index < 0 || index >= static_cast<int>(seriesOrder.size())) {
        return nullptr;
    }
    return FindSeries(seriesOrder[index]);
}

SChartSeries& SChartTab::SeriesFor(const CString& key, const CString& title) {
    if (SChartSeries* existing = FindSeries(key)) {
        return *existing;
    }
    SChartSeries made;
    made.key = key;
    made.title = title;
    AddSeries(key, made);
    // The map holds a copy of the local series, so the reference must come from the map; later
    // insertions of other keys leave it valid.
    return series[key];
}

void SChartTab::AddPoint(const CString& key, const CString& title, const COleDateTime& time, double value,
                         int breakFlag) {
    SeriesFor(key, title).AddSeriesPoint(time, value, breakFlag);
}

void SChartTab::AddIntervalPoint(const CString& key, const CString& title, const COleDateTime& time,
                                 const COleDateTime& end, double value, int breakFlag) {
    SeriesFor(key, title).AddSeriesInterval(time, end, value, breakFlag);
}

void SChartTab::SetStateSeries(const CString& key, const CString& title,
                               const std::vector<COLORREF>& colours) {
    SChartSeries& target = SeriesFor(key, title);
    // Set again because an existing series comes back with its old title.
    target.title = title;
    target.stateColours = colours;
}

void SChartTab::SetValueSeries(const CString& key, const CString& title, const CString& unitText,
                               int decimalsOfField, COLORREF colour) {
    // The tab's own unit and decimals follow the series set last.
    unit = unitText;
    decimals = decimalsOfField;
    SChartSeries& target = SeriesFor(key, title);
    target.title = title;
    target.unit = unitText;
    target.decimals = decimalsOfField;
    target.colour = colour;
}

void SChartTab::ClearPoints() {
    for (auto& entry : series) {
        entry.second.points.clear();
        // The points are cleared directly here, so without this a painter would keep showing the
        // old curve.
        entry.second.Touch();
    }
}
