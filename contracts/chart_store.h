#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "platform/window/cstring.h"
#include "platform/window/ole_date_time.h"
#include "platform/window/win32.h"

// The time-line's black-box store: tabs of series of points, held by value. Not thread-safe by
// itself: the time-line guards it with its own lock.

// One point of a series. A day's curves hold a point for nearly every second of a dozen fields, so a point
// keeps its times as bare dates with their status and gives them back whole. An interval point starts at
// its time and has an end; a plain point has neither (both the zero date).
struct SChartPoint {
    COleDateTime Time() const { return WholeTime(m_time, m_timeStatus); }
    COleDateTime Start() const { return m_isInterval ? Time() : COleDateTime(); }
    COleDateTime End() const { return m_isInterval ? WholeTime(m_end, m_endStatus) : COleDateTime(); }
    // The whole second the point is kept under, rounded as the time's own calendar parts are.
    int64_t Second() const;

    void SetTime(const COleDateTime& time);
    // Makes it an interval point from its time to the end.
    void SetEnd(const COleDateTime& end);

    double value = 0.0;
    int breakFlag = 0;  // 1: no line is drawn from the previous point into this one

  private:
    static COleDateTime WholeTime(DATE date, int8_t status);

    // The small ones first, where they fill the room after the break flag.
    int8_t m_timeStatus = COleDateTime::valid;
    int8_t m_endStatus = COleDateTime::valid;
    bool m_isInterval = false;
    DATE m_time = 0.0;
    DATE m_end = 0.0;
};

// One curve or row. Points are kept in order of their whole second, one point a second; building a
// day's curve appends at the end, so it costs no search.
struct SChartSeries {
    CString title;
    CString unit;
    int decimals = 0;
    double maximum = 100.0;
    double minimum = 0.0;
    COLORREF colour = 0xFFFFFF;
    std::vector<COLORREF> stateColours;  // by state value
    CString key;                         // the black-box field
    std::vector<SChartPoint> points;     // sorted by second
    // Changes with every change of the points, to a number no series has had before; a painter keeps
    // what it made of the points while this stays.
    uint64_t revision = 0;

    // Marks the points changed; whoever changes them outside the operations below calls it.
    void Touch();
    // Within one second only the larger value stays; the break flag of the first point stays.
    void AddSeriesPoint(const COleDateTime& time, double value, int breakFlag);
    void AddSeriesInterval(const COleDateTime& time, const COleDateTime& end, double value, int breakFlag);
    SChartPoint* FindPoint(const COleDateTime& time);
    // The point of a whole second (the points' own order), or null.
    SChartPoint* FindPointOfSecond(int64_t second);
    // The whole second a point of that time is kept under.
    static int64_t SecondOfTime(const COleDateTime& time);
};

enum class EChartTabType : int {
    Value = 0,
    Event = 1,
    Sensor = 2,
    State = 3,
    Train = 4,
};

// One data tab of the time-line.
struct SChartTab {
    CString title;
    CString id;
    CString unit;
    int sameScale = 1;  // all series share the tab's range
    double currentMaximum = 100.0;
    double currentMinimum = 0.0;
    double fullMaximum = 100.0;
    double fullMinimum = 0.0;
    int decimals = 2;
    int type = 0;  // an EChartTabType
    std::map<CString, SChartSeries> series;
    std::vector<CString> seriesOrder;  // position i is series i

    SChartSeries* FindSeries(const CString& key);
    void AddSeries(const CString& key, const SChartSeries& added);
    // Null when the key at position i names no series.
    SChartSeries* SeriesAt(int index);
    void AddPoint(const CString& key, const CString& title, const COleDateTime& time, double value,
                  int breakFlag);
    void AddIntervalPoint(const CString& key, const CString& title, const COleDateTime& time,
                          const COleDateTime& end, double value, int breakFlag);
    void SetStateSeries(const CString& key, const CString& title, const std::vector<COLORREF>& colours);
    void SetValueSeries(const CString& key, const CString& title, const CString& unit, int decimals,
                        COLORREF colour);
    // Every series loses its points; the series stay.
    void ClearPoints();

  private:
    SChartSeries& SeriesFor(const CString& key, const CString& title);
};
