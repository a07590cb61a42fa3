#include "timeline/axis_labels.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "timeline/time_axis.h"

namespace {

constexpr int kFirstLabelOffset = 28;  // the visible start's time stands this far left of the axis
constexpr int kFinestLevel = 8;
constexpr int kSecondsLabels = 29;  // minor ticks 1 to 29 of the finest level's one minute
constexpr int kSecondsPerMinorTick = 2;
constexpr int kLabelGap = 6;  // pixels kept free between two labels

// Every n-th tick labelled: steps that keep major labels on round times (of the two-hour, hour, twenty,
// six, three and one-minute ticks), and seconds labels every two, ten or thirty seconds.
constexpr std::array kMajorStrides{1, 2, 3, 4, 5, 6, 10, 12, 15, 20, 30, 60};
constexpr std::array kSecondsStrides{1, 5, 15};

template <size_t N>
int StrideFor(const std::array<int, N>& strides, double pixelsPerTick, int labelWidth) {
    for (const int stride : strides) {
        if (stride * pixelsPerTick >= labelWidth + kLabelGap) {
            return stride;
        }
    }
    return pixelsPerTick > 0 ? static_cast<int>(std::ceil((labelWidth + kLabelGap) / pixelsPerTick)) : 1;
}

CString TimeText(int hour, int minute) {
    CString text;
    text.Format("%02d:%02d", hour, minute);
    return text;
}

CString SecondsText(int second) {
    CString text;
    text.Format("%d", second);
    return text;
}

bool Touches(const SAxisLabel& a, const SAxisLabel& b) {
    return a.x < b.x + b.width + kLabelGap && b.x < a.x + a.width + kLabelGap;
}

// Adds the label, kept inside the window, unless it would then touch one already placed.
void Place(std::vector<SAxisLabel>& placed, SAxisLabel label, int clientRight) {
    label.x = std::min(label.x, clientRight - label.width - 1);
    if (std::none_of(placed.begin(), placed.end(),
                     [&](const SAxisLabel& other) { return Touches(label, other); })) {
        placed.push_back(std::move(label));
    }
}

}  // namespace

SAxisTicks::SAxisTicks(const CTimeAxis& axisIn) : axis(axisIn) {
    const COleDateTime& start = axis.visibleStart;
    const int secondsPerMajor = axis.minutesPerMajor * 60;
    if (secondsPerMajor <= 0) {
        return;
    }
    const int offset = secondsPerMajor - (start.GetMinute() * 60 % secondsPerMajor) - start.GetSecond();
    x0 = static_cast<int>(offset * axis.pixelsPerSecond);
    pixelsPerMajor = axis.pixelsPerMajor;
    pixelsPerMinor = axis.pixelsPerMajor / std::max(axis.minorPerMajor, 1);
    secondsLabels = axis.CurrentRow() != nullptr && axis.ZoomCode() == kFinestLevel;
}

int SAxisTicks::MajorX(int k) const {
    return static_cast<int>(axis.axisLeft + x0 + (k - 1) * pixelsPerMajor);
}

bool SAxisTicks::HasMajor(int k) const {
    return axis.axisLeft + x0 + (k - 1) * pixelsPerMajor <= axis.axisRight;
}

int SAxisTicks::MajorHour(int k) const {
    const COleDateTime& start = axis.visibleStart;
    return start.GetHour() + (start.GetMinute() + axis.minutesPerMajor * k) / 60;
}

int SAxisTicks::MajorMinute(int k) const {
    const COleDateTime& start = axis.visibleStart;
    const int P = axis.minutesPerMajor;
    return P * (((P * k + 60 * start.GetHour() + start.GetMinute()) % 60) / P);
}

std::vector<SAxisLabel> PlanAxisLabels(const CTimeAxis& axis, int clientRight,
                                       const std::function<int(const CString&)>& measure) {
    std::vector<SAxisLabel> placed;
    const COleDateTime& start = axis.visibleStart;
    const CString first = TimeText(start.GetHour(), start.GetMinute());
    placed.push_back({axis.axisLeft - kFirstLabelOffset, measure(first), first, false});
    const SAxisTicks ticks(axis);
    if (!ticks.IsDrawable()) {
        return placed;
    }
    // The widest time the axis can show, so that the step does not change as the view scrolls.
    const int timeWidth = std::max(placed.front().width, measure("24:00"));
    const int majorStride = StrideFor(kMajorStrides, ticks.pixelsPerMajor, timeWidth);
    for (int k = 1; ticks.HasMajor(k); ++k) {
        const int hour = ticks.MajorHour(k);
        const int minute = ticks.MajorMinute(k);
        if ((hour * 60 + minute) / axis.minutesPerMajor % majorStride == 0) {
            const CString text = TimeText(hour, minute);
            Place(placed, {ticks.MajorX(k), measure(text), text, false}, clientRight);
        }
    }
    if (!ticks.secondsLabels) {
        return placed;
    }
    const int secondsStride = StrideFor(kSecondsStrides, ticks.pixelsPerMinor, measure("58"));
    auto placeSecond = [&](double x, int second) {
        if ((second / kSecondsPerMinorTick) % secondsStride == 0) {
            const CString text = SecondsText(second);
            Place(placed, {static_cast<int>(x) + 2, measure(text), text, true}, clientRight);
        }
    };
    // Before the first major tick, counted back from it; after it, counted on.
    for (int j = 1; j <= kSecondsLabels && j * ticks.pixelsPerMinor <= ticks.x0; ++j) {
        placeSecond(axis.axisLeft + ticks.x0 - j * ticks.pixelsPerMinor, 60 - kSecondsPerMinorTick * j);
    }
    for (int k = 1; ticks.HasMajor(k); ++k) {
        for (int i = 1; i <= kSecondsLabels && i * ticks.pixelsPerMinor <= ticks.pixelsPerMajor; ++i) {
            const double x = ticks.MajorX(k) + i * ticks.pixelsPerMinor;
            if (x > axis.axisRight) {
                break;
            }
            placeSecond(x, kSecondsPerMinorTick * i);
        }
    }
    return placed;
}
