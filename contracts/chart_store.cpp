#include "contracts/chart_store.h"

#include "frame/date_time_text.h"

namespace {
bool IsNewPoint(SChartSeries& series, const COleDateTime& time, double value, SChartPoint** point) {
    const CString text = FormatDateTimeText(time);
    const auto found = series.points.find(text);
    if (found != series.points.end()) {
        *point = value > found->second.value ? &found->second : nullptr;
        return false;
    }
    SChartPoint& made = series.points[text];
    made.seriesTitle = series.title;
    series.times.push_back(time);
    *point = &made;
    return true;
}
}  // namespace

void SChartSeries::AddSeriesPoint(const COleDateTime& time, double value, int breakFlag) {
    SChartPoint* point = nullptr;
    const bool isNew = IsNewPoint(*this, time, value, &point);
    if (point == nullptr) {
        return;
    }
    point->time = time;
    point->value = value;
    if (isNew) {
        point->breakFlag = breakFlag;
    }
}

void SChartSeries::AddSeriesInterval(const COleDateTime& time, const COleDateTime& end, double value,
                                     int breakFlag) {
    SChartPoint* point = nullptr;
    const bool isNew = IsNewPoint(*this, time, value, &point);
    if (point == nullptr) {
        return;
    }
    point->time = time;
    point->start = time;
    point->end = end;
    point->value = value;
    if (isNew) {
        point->breakFlag = breakFlag;
    }
}

SChartPoint* SChartSeries::FindPoint(const COleDateTime& time) {
    const auto found = points.find(FormatDateTimeText(time));
    return found != points.end() ? &found->second : nullptr;
}

SChartSeries* SChartTab::FindSeries(const CString& key) {
    const auto found = series.find(key);
    return found != series.end() ? &found->second : nullptr;
}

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
    target.title = title;
    target.stateColours = colours;
}

void SChartTab::SetValueSeries(const CString& key, const CString& title, const CString& unitText,
                               int decimalsOfField, COLORREF colour) {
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
        entry.second.times.clear();
    }
}
