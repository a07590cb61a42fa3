/*
 * Converts between times and x positions for one day's time axis and keeps the visible range
 * inside that day. The zoom level picks a table row, UpdateZoomScale turns the row and the axis
 * width into the pixel and second factors, and the conversions, scrolling and recentring all work
 * from those factors. Setting the axis, the level or the day leaves the factors as they were, so
 * UpdateZoomScale has to run before positions are asked for again.
 */
#include "timeline/time_axis.h"

#include <algorithm>
#include <array>
#include <limits>

#include "frame/date_time_text.h"

namespace {

constexpr double kSecondsPerDay = 86400.0;
constexpr double kHalfSecondInDays = 0.5 / kSecondsPerDay;

// Ordered from the widest span to the narrowest, which stepping the zoom by one level relies on.
// Row 4 shows 10 x 6 = 60 minutes.
constexpr std::array<SZoomLevel, CTimeAxis::kNineLevels> kZoomLevels{{
    {"Sys_24H", 12, 120, 7200, 2},
    {"Sys_12H", 12, 60, 3600, 6},
    {"Sys_6H", 6, 60, 3600, 6},
    {"Sys_3H", 9, 20, 1200, 10},
    {"Sys_1H", 10, 6, 360, 6},
    {"Sys_30M", 10, 3, 180, 6},
    {"Sys_10M", 10, 1, 60, 6},
    {"Sys_5M", 5, 1, 30, 6},
    {"Sys_1M", 1, 1, 30, 30},
}};

// Four-level mode: the rows of the nine-level table it uses, which are also its zoom codes.
constexpr std::array<int, CTimeAxis::kFourLevels> kFourLevelRows{0, 2, 4, 6};

COleDateTime Today(int hour, int minute, int second) {
    const COleDateTime now = COleDateTime::GetCurrentTime();
    return COleDateTime(now.GetYear(), now.GetMonth(), now.GetDay(), hour, minute, second);
}

int WholeSecondsOfDays(double days) {
    // The cast below cuts towards zero, so half a second is added away from zero first: 1.6 s
    // becomes 2.1 and then 2, and -1.6 s becomes -2.
    if (days > 0) {
        days += kHalfSecondInDays;
    } else if (days < 0) {
        days -= kHalfSecondInDays;
    }
    // Times a century apart (a cursor of no day at all) are as far apart as an int can say.
    constexpr double kMostSeconds = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(days * kSecondsPerDay, -kMostSeconds, kMostSeconds));
}

}  // namespace

int WholeSeconds(const COleDateTimeSpan& difference) {
    return WholeSecondsOfDays(difference.GetTotalDays());
}

int WholeSecondsBetween(const COleDateTime& later, const COleDateTime& earlier) {
    const DATE a = later;
    const DATE b = earlier;
    // Before day 0 the fraction of a DATE still counts forward from midnight, so -1.75 is later
    // than -1.25 and plain subtraction would give the wrong sign. Such dates, and invalid ones, go
    // through the class's own difference.
    if (later.GetStatus() != COleDateTime::valid || earlier.GetStatus() != COleDateTime::valid || a < 0 ||
        b < 0) {
        return WholeSeconds(later - earlier);
    }
    return WholeSecondsOfDays(a - b);
}

CTimeAxis::CTimeAxis()
    : dayStart(Today(0, 0, 0)), dayEnd(Today(23, 59, 59)), visibleStart(dayStart), visibleEnd(dayEnd) {}

const SZoomLevel* CTimeAxis::CurrentRow() const {
    if (level < 0 || level > HighestLevel()) {
        return nullptr;
    }
    // In four-level mode level 2 leads to row 4, the hour.
    return &kZoomLevels[m_fourLevels ? kFourLevelRows[level] : level];
}

void CTimeAxis::UpdateZoomScale() {
    if (const SZoomLevel* row = CurrentRow()) {
        majorTicks = row->majorTicks;
        minutesPerMajor = row->minutesPerMajor;
        secondsValue = row->seconds;
        minorPerMajor = row->minorPerMajor;
    }
    // An axis without width still gets a finite scale, so that nothing downstream divides by zero.
    const int width = std::max(axisRight - axisLeft, 1);
    // With 960 pixels at level 0, a major division is 960 / 12 = 80 pixels for 7200 seconds, so
    // one pixel stands for 90 seconds.
    const double secondsPerMajor = minutesPerMajor * 60.0;
    pixelsPerMajor = static_cast<double>(width) / majorTicks;
    pixelsPerSecond = pixelsPerMajor / secondsPerMajor;
    secondsPerPixel = secondsPerMajor / pixelsPerMajor;
}

void CTimeAxis::SetAxis(int margin, int left, int right) {
    leftMargin = margin;
    axisLeft = left;
    axisRight = right;
}

double CTimeAxis::TimeToX(const COleDateTime& time) const {
    return leftMargin + pixelsPerSecond * WholeSeconds(time - visibleStart);
}

COleDateTime CTimeAxis::XToTime(double x) const {
    return visibleStart + SecondsToTimeSpan(static_cast<int>((x - leftMargin) * secondsPerPixel + 0.5));
}

COleDateTime CTimeAxis::XToTimeWithinDay(double x) const {
    return std::clamp(XToTime(x), dayStart, dayEnd);
}

int CTimeAxis::AxisSpanSeconds() const {
    return static_cast<int>((axisRight - axisLeft) * secondsPerPixel);
}

void CTimeAxis::HoldWithinDay() {
    // The span comes from the axis width and the scale, not from the old ends. The start is tested
    // first, so a span as long as the day is pinned to the day's start.
    const COleDateTimeSpan span = SecondsToTimeSpan(AxisSpanSeconds());
    if (visibleStart <= dayStart) {
        visibleStart = dayStart;
        visibleEnd = dayStart + span;
    } else if (visibleEnd >= dayEnd) {
        visibleEnd = dayEnd;
        visibleStart = dayEnd - span;
    }
}

void CTimeAxis::RecentreOnCursor(const COleDateTime& cursorTime, double cursorX) {
    // At 10 seconds a pixel, with the margin at 30, the right end at 1030 and the cursor at 230,
    // the range runs from 2000 seconds before the cursor to 8000 after it.
    const int leftSeconds = static_cast<int>((cursorX - leftMargin) * secondsPerPixel);
    const int rightSeconds = static_cast<int>((axisRight - cursorX) * secondsPerPixel);
    visibleStart = cursorTime - SecondsToTimeSpan(leftSeconds);
    visibleEnd = cursorTime + SecondsToTimeSpan(rightSeconds);
    HoldWithinDay();
}

void CTimeAxis::Scroll(int seconds, bool backwards) {
    const COleDateTimeSpan step = SecondsToTimeSpan(seconds);
    if (backwards) {
        visibleStart -= step;
        visibleEnd -= step;
    } else {
        visibleStart += step;
        visibleEnd += step;
    }
    HoldWithinDay();
}

bool CTimeAxis::StepZoomIn() {
    if (level >= HighestLevel()) {
        return false;
    }
    ++level;
    return true;
}

bool CTimeAxis::StepZoomOut() {
    if (level <= 0) {
        return false;
    }
    --level;
    return true;
}

int CTimeAxis::ZoomCode() const {
    if (!m_fourLevels) {
        return level;
    }
    return (level >= 0 && level < kFourLevels) ? kFourLevelRows[level] : level;
}

bool CTimeAxis::SetZoomCode(int code) {
    if (!m_fourLevels) {
        if (code < 0 || code >= kNineLevels) {
            return false;
        }
        level = code;
        return true;
    }
    // Code 4 gives level 2; code 3 has no row in this mode and is refused.
    const auto found = std::find(kFourLevelRows.begin(), kFourLevelRows.end(), code);
    if (found == kFourLevelRows.end()) {
        return false;
    }
    level = static_cast<int>(found - kFourLevelRows.begin());
    return true;
}

void CTimeAxis::SetDayRange(const COleDateTime& start, const COleDateTime& end) {
    dayStart = visibleStart = start;
    dayEnd = visibleEnd = end;
    level = 0;
}
