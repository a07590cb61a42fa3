// Selecting a tab, and the value ranges, scales and margins it is drawn with.
#include "timeline/control_player.h"

#include <algorithm>

#include "frame/date_time_text.h"
#include "platform/data/black_box_data.h"
#include "timeline/control_player_detail.h"
#include "timeline/curve_builder.h"
#include "timeline/timeline_gdi.h"
#include "timeline/timeline_painters.h"

using namespace control_player_detail;

namespace {

// One pair for every time-line of the module; written only by SelectTab on the UI thread.
int s_leftMargin = 30;
// Has no lock of its own; RecomputeMargins, which SelectTab reaches through ShowTab, stores both
// margins together at its end.
int s_rightMargin = 30;

constexpr int kMarginBase = 30;
constexpr int kMarginPadding = 4;
// The two start values of a range search stand the wrong way round, so a first sample between them
// replaces both: 42 turns -10000 and 10000 into 42 and 42. A bound that still holds its start
// value afterwards was not set by a sample.
constexpr double kNoMaximum = -10000.0;
constexpr double kNoMinimum = 10000.0;
constexpr int kValueAreaPadding = 28;
// Stands in when the rows rectangle is lower than the padding, as before the first layout, so that
// the scale does not turn negative.
constexpr int kFallbackValueHeight = 140;
// How many columns beyond each edge of the view FitValueRange looks for curve points.
constexpr int kFitReach = 999;

}  // namespace

int CControlPlayer::LeftMargin() {
    return s_leftMargin;
}
int CControlPlayer::RightMargin() {
    return s_rightMargin;
}

// Gives pixels per value unit. Rows 228 pixels high leave 200 after the padding, so a range of 0
// to 100 gives 200 / 2 / (50 - 0) = 2 pixels a unit. The range is passed by value, so spreading it
// here leaves the caller's numbers as they were.
double CControlPlayer::ValueScaleFor(double maximum, double minimum) const {
    int height = (m_rowsRect.bottom - m_rowsRect.top) - kValueAreaPadding;
    if (height < 0) {
        height = kFallbackValueHeight;
    }
    // A range of one value would divide by zero; it is spread as a tab's range is.
    SpreadRange(maximum, minimum);
    // Halved, the span of two finite values is finite too.
    return height / 2.0 / (maximum / 2 - minimum / 2);
}

// Takes no lock itself: ShowTab and FitValueRange call it with m_lock held, and so does
// UpdateDataRanges by way of BuildTabCurves.
void CControlPlayer::SetValueScale(double maximum, double minimum) {
    m_valueScale = ValueScaleFor(maximum, minimum);
}

// The operator chose the tab: the keys that follow are the time-line's.
void CControlPlayer::SelectTab(CString id, int skipLayout) {
    if (m_hWnd != nullptr) {
        SetFocus();
    }
    ShowTab(id, skipLayout);
}

// Switches the view without touching the keyboard focus. An id that names no tab empties
// m_currentTab and brings up the channel scroll bar. A skipLayout other than 0 leaves the check
// boxes where they are.
void CControlPlayer::ShowTab(CString id, int skipLayout) {
    int count = 0;
    bool multi = false;
    bool showTrain = false;
    bool showScrollBar = false;
    {
        const std::lock_guard<std::mutex> guard(m_lock);
        SChartTab* tab = FindTab(id);
        if (tab == nullptr) {
            m_currentTab = "";
            showScrollBar = true;
        } else if (tab->type == static_cast<int>(EChartTabType::Value)) {
            // The scale starts from the range the tab had last; FitValueRange below may then fit
            // that range to the view.
            SetValueScale(tab->currentMaximum, tab->currentMinimum);
            m_currentTab = id;
            count = static_cast<int>(tab->seriesOrder.size());
            multi = count > 1;
        } else if (tab->type == static_cast<int>(EChartTabType::Train)) {
            showTrain = true;
            // The train tab is stored under its fixed name, not under the id passed in, because
            // FeedTrainChart looks its fields up by that name.
            m_currentTab = kTrainTab;
        } else {
            if (tab->type == static_cast<int>(EChartTabType::Event)) {
                m_eventLayer.view = {m_axis.visibleStart, m_axis.visibleEnd, m_axis.secondsPerPixel,
                                     m_axis.pixelsPerSecond};
                m_eventLayer.Group();
            }
            m_currentTab = id;
        }
    }
    // From here m_lock must be free: FeedTrainChart, FitValueRange and RecomputeMargins each take
    // it themselves, and a std::mutex locked twice by one thread is undefined behaviour.
    m_trainShown = showTrain;
    if (showTrain) {
        // A paused day sends no play time: fed only by those, the chart would show an empty morning.
        FeedTrainChart();
    }
    // The chart has no window when CreateTrainChart ran without a parent window or its creation
    // failed.
    if (m_trainChart.GetSafeHwnd() != nullptr) {
        m_trainChart.ShowWindow(showTrain ? SW_SHOW : SW_HIDE);
    }
    // Works on m_currentTab, so it follows the switch, and it comes before RecomputeMargins, which
    // measures the labels of the range fitted here.
    FitValueRange();
    ShowChannelScrollBar(showScrollBar ? 1 : 0);
    RecomputeMargins();
    {
        // The value scale that workers build curves with depends on the rows rectangle.
        const std::lock_guard<std::mutex> guard(m_lock);
        Layout();
    }
    m_axis.UpdateZoomScale();
    UpdateZoomLabel();
    // The cursor keeps its time; its x is worked out again because the axis may have changed in
    // the steps above.
    m_cursorX = m_axis.TimeToX(m_cursorTime);
    Invalidate();
    // Copied after Layout so that the check boxes get the rows rectangle of the new tab.
    m_checkBoxArea = m_rowsRect;
    m_tickLayer.view = {m_axis.visibleStart, m_axis.visibleEnd, m_axis.secondsPerPixel,
                        m_axis.pixelsPerSecond};
    if (skipLayout == 0) {
        LayoutCheckBoxes(count, multi ? 1 : 0, m_checkBoxArea.left, m_checkBoxArea.top, m_checkBoxArea.right,
                         m_checkBoxArea.bottom);
    }
}

// Fits the left margin to the widest series title and the right one to the widest value label. A
// widest title of 52 pixels gives a left margin of 56; without a tab or a window both margins are
// 30 + 4 = 34.
void CControlPlayer::RecomputeMargins() {
    int leftWidth = kMarginBase;
    int rightWidth = kMarginBase;
    {
        const std::lock_guard<std::mutex> guard(m_lock);
        SChartTab* tab = FindTab(m_currentTab);
        if (tab != nullptr && m_hWnd != nullptr) {
            CClientDC dc(this);
            const ScopedSelect font(dc, m_gdi->labelFont);
            for (size_t i = 0; i < tab->seriesOrder.size(); ++i) {
                const SChartSeries* series = tab->FindSeries(tab->seriesOrder[i]);
                // On the sensor tab a series whose mask bit is clear is not measured. The bit
                // number is the position modulo 32, so positions 0 and 32 share bit 0.
                if (series == nullptr ||
                    (m_currentTab == kSensorMarginTab && (m_sensorMask & (1 << (i % 32))) == 0)) {
                    continue;
                }
                leftWidth = std::max(leftWidth, static_cast<int>(dc.GetTextExtent(series->title).cx));
                // Both ends of the scale: a negative minimum is the wider label more often than not.
                const bool shared = tab->sameScale != 0;
                // With a shared scale the labels come from the tab's current range, so zooming can
                // change the right margin; otherwise they come from the series' own whole range.
                for (const double value : {shared ? tab->currentMaximum : series->maximum,
                                           shared ? tab->currentMinimum : series->minimum}) {
                    const CString label = ValueLabel(value, shared ? tab->decimals : series->decimals,
                                                     shared ? tab->unit : series->unit);
                    rightWidth = std::max(rightWidth, static_cast<int>(dc.GetTextExtent(label).cx));
                }
            }
        }
    }
    s_leftMargin = leftWidth + kMarginPadding;
    s_rightMargin = rightWidth + kMarginPadding;
}

// Uses find rather than operator[], so that asking about an unknown id does not add a tab; such an
// id is no value tab.
bool CControlPlayer::IsValueTab(const CString& id) const {
    const auto found = m_tabs.find(id);
    return found != m_tabs.end() && found->second.type == static_cast<int>(EChartTabType::Value);
}

// Fits the current value tab's range to the samples in and around the view. While m_loadingState
// is 1, without data, or when no sample is found, the range stays as it was.
void CControlPlayer::FitValueRange() {
    if (m_loadingState == 1) {
        return;
    }
    const std::lock_guard<std::mutex> guard(m_lock);
    SChartTab* tab = FindTab(m_currentTab);
    if (tab == nullptr || tab->type != static_cast<int>(EChartTabType::Value)) {
        return;
    }
    // Zoomed out to less than a pixel a second, the tab returns to the whole range that
    // UpdateDataRanges stored, and no samples are read.
    if (m_axis.pixelsPerSecond < 1.0) {
        tab->currentMaximum = tab->fullMaximum;
        tab->currentMinimum = tab->fullMinimum;
        return;
    }
    if (m_blackBox == nullptr) {
        return;
    }
    SetValueScale(tab->currentMaximum, tab->currentMinimum);
    double maximum = kNoMaximum;
    double minimum = kNoMinimum;
    const int width = m_axis.axisRight - m_axis.axisLeft;
    // A column stands for the second this many seconds after the view's start. When the start is a
    // whole second of the data's day, points and samples are found by second and index, without
    // making each column's time; the result is the same.
    const auto offsetOf = [this](int column) { return static_cast<int>(column * m_axis.secondsPerPixel); };
    // A view start with no index, or one that falls between two whole seconds, makes bySecond
    // false, and the lookups below then go by time.
    const int startIndex = m_blackBox->GetIndexByTime(m_axis.visibleStart);
    const bool bySecond =
        startIndex >= 0 && m_blackBox->GetTimeByTimeIndex(startIndex) == m_axis.visibleStart;
    const int64_t startSecond = SChartSeries::SecondOfTime(m_axis.visibleStart);
    // offsetOf cuts toward zero: at 0.5 seconds a pixel columns 6 and 7 both stand for second 3,
    // and columns -1 and 1 both for second 0.
    const auto columnTime = [&](int column) {
        return m_axis.visibleStart + SecondsToTimeSpan(offsetOf(column));
    };
    for (const CString& key : tab->seriesOrder) {
        SChartSeries* series = tab->FindSeries(key);
        if (series == nullptr) {
            continue;
        }
        auto hasPoint = [&](int column) {
            return (bySecond ? series->FindPointOfSecond(startSecond + offsetOf(column))
                             : series->FindPoint(columnTime(column))) != nullptr;
        };
        // The loops below do not stop at the first hit, so from and to end at the outermost points
        // in reach: points at columns -4 and -600 give from = -600. With no point outside, they
        // stay at the view's edges.
        int from = 0;
        int to = width;
        for (int column = -1; column >= -kFitReach; --column) {
            if (hasPoint(column)) {
                from = column;
            }
        }
        for (int column = width + 1; column <= width + kFitReach; ++column) {
            if (hasPoint(column)) {
                to = column;
            }
        }
        const int id = m_blackBox->GetIdByName(key);
        // Reads the samples themselves, not the stored points, which are a simplified curve.
        for (int column = from; column <= to; ++column) {
            double value = 0;
            const bool found = bySecond
                                   ? m_blackBox->GetDataByIndex(id, startIndex + offsetOf(column), value) != 0
                                   : m_blackBox->GetDataByTime(columnTime(column), id, value) != 0;
            if (found) {
                maximum = std::max(maximum, value);
                minimum = std::min(minimum, value);
            }
        }
    }
    // No sample moved this bound, so the tab keeps the range it had.
    if (maximum == kNoMaximum || minimum == kNoMinimum) {
        return;
    }
    // A flat stretch gets a height of one unit, so the range is never empty: 5 and 5 become 4 to
    // 5, while 0 and 0 become 0 to 1.
    if (maximum == minimum) {
        if (maximum != 0) {
            minimum = maximum - 1;
        } else {
            maximum = 1;
        }
    }
    tab->currentMaximum = maximum;
    tab->currentMinimum = minimum;
}

// Needs m_blackBox set and m_lock held, as UpdateDataRanges has it. The scale decides how far a
// value must move before the curve gets a new point.
void CControlPlayer::BuildTabCurves(SChartTab& tab) {
    if (tab.sameScale != 0) {
        SetValueScale(tab.currentMaximum, tab.currentMinimum);
        for (auto& entry : tab.series) {
            BuildSeriesPoints(*m_blackBox, entry.second, m_valueScale);
        }
        return;
    }
    // With separate scales each field's own range sets its scale, so a field of small values keeps
    // its detail beside one of large values. m_valueScale is left at the scale of the last series.
    for (auto& entry : tab.series) {
        double maximum = 0;
        double minimum = 0;
        m_blackBox->GetDataRange(entry.first, maximum, minimum);
        m_valueScale = ValueScaleFor(maximum, minimum);
        BuildSeriesPoints(*m_blackBox, entry.second, m_valueScale);
    }
}

// Brings the stored ranges, curves and state intervals of the tabs up to date with the data. The
// lock is held throughout, so whoever takes m_lock sees a tab's ranges and points of the same
// pass.
void CControlPlayer::UpdateDataRanges() {
    const std::lock_guard<std::mutex> guard(m_lock);
    if (m_blackBox == nullptr) {
        return;
    }
    for (const CString& id : m_tabOrder) {
        SChartTab* tab = FindTab(id);
        if (tab == nullptr) {
            continue;
        }
        if (tab->type == static_cast<int>(EChartTabType::Value)) {
            double maximum = kNoMaximum;
            double minimum = kNoMinimum;
            for (auto& entry : tab->series) {
                double fieldMaximum = 0;
                double fieldMinimum = 0;
                m_blackBox->GetDataRange(entry.first, fieldMaximum, fieldMinimum);
                entry.second.maximum = fieldMaximum;
                entry.second.minimum = fieldMinimum;
                SpreadRange(entry.second.maximum, entry.second.minimum);
                // The tab's range grows from the values before spreading, so a field with one
                // constant value does not widen it.
                maximum = std::max(maximum, fieldMaximum);
                minimum = std::min(minimum, fieldMinimum);
            }
            // A tab without series keeps the two start values as its range, and there are no
            // curves to build.
            if (!tab->series.empty()) {
                SpreadRange(maximum, minimum);
            }
            // Set before BuildTabCurves, which takes the shared scale from the current range. Any
            // range fitted to the view is replaced by the whole one.
            tab->currentMaximum = tab->fullMaximum = maximum;
            tab->currentMinimum = tab->fullMinimum = minimum;
            if (!tab->series.empty()) {
                BuildTabCurves(*tab);
            }
        } else if (tab->type == static_cast<int>(EChartTabType::State)) {
            for (auto& entry : tab->series) {
                BuildStateIntervals(*m_blackBox, entry.second);
            }
        }
    }
}
