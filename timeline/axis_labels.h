#pragma once
#include <functional>
#include <vector>

#include "platform/window/cstring.h"

class CTimeAxis;

// Where the ticks of the time axis fall for the visible range: the first major tick lies x0 pixels right
// of the axis left, the others follow at every pixelsPerMajor, and minor ticks at every pixelsPerMinor
// on both sides of the first. Valid when pixelsPerMajor and pixelsPerMinor are above 0.
struct SAxisTicks {
    explicit SAxisTicks(const CTimeAxis& axis);

    bool IsDrawable() const { return pixelsPerMajor > 0 && pixelsPerMinor > 0; }
    // Major tick k, from 1.
    int MajorX(int k) const;
    bool HasMajor(int k) const;
    // The time of major tick k; hours run past 24 so that the end of the day reads 24:00.
    int MajorHour(int k) const;
    int MajorMinute(int k) const;

    const CTimeAxis& axis;
    int x0 = 0;
    double pixelsPerMajor = 0.0;
    double pixelsPerMinor = 0.0;
    bool secondsLabels = false;  // the finest level labels its minor ticks with their seconds
};

// One text of the time axis, written with its left edge at x (client pixels).
struct SAxisLabel {
    int x = 0;
    int width = 0;
    CString text;
    bool seconds = false;  // a second of the minute at the finest level, written lower than the times
};

// The labels of the time axis: the time of the visible start left of the axis, the times of the major
// ticks and, at the finest level, the seconds of the minor ticks. When the ticks lie closer than their
// texts are wide, only every n-th tick is labelled, n chosen from the widest text so that the labels keep
// to round times; a label that would still touch one already placed is left out. So no two labels meet,
// at any width or zoom. A label that would run past clientRight is moved left to end there. measure gives a
// text's width in pixels in the axis font.
std::vector<SAxisLabel> PlanAxisLabels(const CTimeAxis& axis, int clientRight,
                                       const std::function<int(const CString&)>& measure);
