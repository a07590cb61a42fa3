#pragma once
#include "platform/window/ole_date_time.h"

// One row of the zoom table. The visible span of a level is majorTicks x minutesPerMajor minutes.
struct SZoomLevel {
    const char* labelKey;  // language key of the zoom label
    int majorTicks;
    int minutesPerMajor;
    int seconds;  // carried for callers; not used for drawing
    int minorPerMajor;
};

// Time difference in whole seconds, rounded half away from zero.
int WholeSeconds(const COleDateTimeSpan& difference);
// WholeSeconds (later - earlier), worked out here for the times after 1899, where the difference of
// two dates is that of their numbers; painters call it for every point.
int WholeSecondsBetween(const COleDateTime& later, const COleDateTime& earlier);

// The geometry of the time-line's time axis: the day, the visible range, the zoom level and the mapping
// between times and x positions. A value type with no window, so that every rule can be tested alone.
// x positions are client pixels; the axis runs from axisLeft to axisRight.
class CTimeAxis {
  public:
    static constexpr int kNineLevels = 9;
    static constexpr int kFourLevels = 4;

    CTimeAxis();

    // The row of the zoom table for the current level and mode, or null when the level lies outside it.
    const SZoomLevel* CurrentRow() const;
    int HighestLevel() const { return (m_fourLevels ? kFourLevels : kNineLevels) - 1; }

    // Takes the values of the current level (a level outside the table keeps the old ones) and derives the
    // pixel scale from the axis width.
    void UpdateZoomScale();
    void SetAxis(int leftMargin, int axisLeft, int axisRight);

    double TimeToX(const COleDateTime& time) const;
    COleDateTime XToTime(double x) const;
    // The time under x, held within the day: the axis's right end lies a second past the day's last.
    COleDateTime XToTimeWithinDay(double x) const;

    // Keeps the cursor at its pixel position after a change of scale, held within the day.
    void RecentreOnCursor(const COleDateTime& cursorTime, double cursorX);
    // Moves both ends by the seconds, earlier when backwards, held within the day.
    void Scroll(int seconds, bool backwards);

    // Both return false at the end of the table, leaving the level as it was.
    bool StepZoomIn();
    bool StepZoomOut();
    // The code callers exchange: the row of the nine-level table.
    int ZoomCode() const;
    // False for a code the current mode does not know; the level then stays.
    bool SetZoomCode(int code);
    void SetDayRange(const COleDateTime& start, const COleDateTime& end);

    // The visible span in whole seconds that the axis width shows at the current scale.
    int AxisSpanSeconds() const;

    COleDateTime dayStart;
    COleDateTime dayEnd;
    COleDateTime visibleStart;
    COleDateTime visibleEnd;
    int level = 0;
    bool m_fourLevels = false;

    int majorTicks = 12;
    int minorPerMajor = 1;
    int minutesPerMajor = 120;
    int secondsValue = 7200;
    double pixelsPerMajor = 0.0;
    double pixelsPerSecond = 0.0;
    double secondsPerPixel = 0.0;

    int leftMargin = 30;
    int axisLeft = 30;
    int axisRight = 30;

  private:
    void HoldWithinDay();
};
