/*
 * Paints three layers of the time-line chart: marks on the axis, bars of counted events and rows
 * of coloured states. Times become pixels through the visible start and the pixels per second,
 * which must be set in a layer before it draws. Raw events reach the bars only through Group, and
 * DrawBars keeps a bitmap of its last result to copy back while its key is unchanged. DrawLabels
 * relies on the rectangle and bar scale stored by the last DrawBars, so it has to run after it.
 */
#include "timeline/chart_layers.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "frame/date_time_text.h"
#include "frame/gradient.h"
#include "platform/window/dc.h"
#include "platform/window/gdi_object.h"
#include "platform/window/scoped_select.h"
#include "timeline/time_axis.h"
#include "timeline/timeline_painters.h"

namespace {

constexpr int kTickWidth = 2;
constexpr int kTickHeight = 7;
constexpr int kBarHeadroom = 25;
constexpr COLORREF kEvenBar = 0x1E3CA0;
constexpr COLORREF kOddBar = 0x0A288C;
constexpr int kLabelLeft = 2;
constexpr int kLabelRight = 28;
constexpr int kLabelHalfHeight = 8;
constexpr COLORREF kLabelFill = 0x787878;
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kSwitchRowLine = 0x323232;
constexpr COLORREF kNoStateColour = 0x808080;
constexpr int kSwitchRows = 8;

// For kEvenBar, with red 160, green 60 and blue 30, this gives 190, 80 and 60. RGB keeps only the
// low byte of each part, so a base with red or blue above 225 or green above 235 would wrap round
// to a dark value.
COLORREF Lighter(COLORREF base) {
    return RGB(GetRValue(base) + 30, GetGValue(base) + 20, GetBValue(base) + 30);
}

// The cast cuts towards zero: 91 seconds at 0.5 pixels each give 45. A time before the visible
// start gives a negative offset, which the caller has to skip or clamp.
int PixelOffset(const SLayerView& view, const COleDateTime& time) {
    return static_cast<int>(WholeSeconds(time - view.visibleStart) * view.pixelsPerSecond);
}

}  // namespace

void CChartTickLayer::Draw(CDC& dc, int left, int top, int /*right*/, int /*bottom*/) const {
    for (const STickMark* mark : m_marks) {
        if (mark == nullptr || mark->time < view.visibleStart || mark->time > view.visibleEnd) {
            continue;
        }
        const CPen pen(PS_SOLID, kTickWidth, mark->colour);
        // Locals are destroyed in reverse order, so the selection ends before the pen does.
        const ScopedSelect selected(dc, pen);
        const int x = PixelOffset(view, mark->time) + left;
        dc.MoveTo(x, top - kTickHeight);
        dc.LineTo(x, top);
    }
}

// The revision rises although the bins stay the same, so the next DrawBars paints anew instead of
// copying its bitmap.
void CChartEventLayer::SetName(const CString& name, int value) {
    ++m_groupedRevision;
    m_raw.name = m_grouped.name = name;
    m_raw.value = m_grouped.value = value;
}

void CChartEventLayer::Clear() {
    m_raw.intervals.clear();
    ++m_groupedRevision;
    m_grouped.intervals.clear();
}

// A bin opens at an event's start, not on a fixed grid, and takes the following events that end
// before the bin does. With a step of 60 seconds, events at 0, 30, 60 and 130 give bins at 0
// (count 2), 60 and 130. Only the newest bin is open, so events should come in time order. The
// step is at least one second, and without events a single bin of count 0 is stored.
void CChartEventLayer::Group() {
    const COleDateTimeSpan step = SecondsToTimeSpan(std::max(static_cast<int>(view.secondsPerPixel), 1));
    ++m_groupedRevision;
    m_grouped.intervals.clear();
    m_grouped.largestCount = 1;
    auto close = [this](const SChartInterval& bin) {
        m_grouped.intervals.push_back(bin);
        m_grouped.largestCount = std::max(m_grouped.largestCount, static_cast<double>(bin.count));
    };
    SChartInterval bin{};
    bool open = false;
    for (const SChartInterval& event : m_raw.intervals) {
        if (open && event.start >= bin.start && event.end < bin.end) {
            ++bin.count;
            continue;
        }
        if (open) {
            close(bin);
        }
        bin = {event.start, event.start + step, 1};
        open = true;
    }
    if (!open) {
        bin = {COleDateTime(), COleDateTime() + step, 0};
    }
    close(bin);
}

// A bin that only touches an edge of the view still counts as inside.
bool CChartEventLayer::IsOutside(const SChartInterval& bin) const {
    return bin.start > view.visibleEnd || bin.end < view.visibleStart;
}

// With top 0, bottom 125 and a largest count of 10, one event is (125 - 25) / 10 = 10 pixels high,
// so a bin of 3 has its top at 124 - 30 = 94.
int CChartEventLayer::BarTop(const SChartInterval& bin) const {
    return static_cast<int>(m_drawn.bottom - 1 - bin.count * m_barUnitHeight);
}

// GDI does not delete a bitmap while it is selected into a DC, and m_keptBitmap is destroyed
// before m_kept, so the bitmap must be swapped out here.
CChartEventLayer::~CChartEventLayer() {
    if (m_kept.GetSafeHdc() != nullptr) {
        m_kept.SelectObject(m_keptPrevious);
    }
}

// The revision stands in for the bins themselves, so a method that changes them must raise it or
// the old picture stays.
bool CChartEventLayer::SBarsKey::operator==(const SBarsKey& other) const {
    return EqualRect(&area, &other.area) != FALSE && visibleStart == other.visibleStart &&
           visibleEnd == other.visibleEnd && secondsPerPixel == other.secondsPerPixel &&
           groupedRevision == other.groupedRevision;
}

void CChartEventLayer::DrawBars(CDC& dc, int left, int top, int right, int bottom) {
    // Set before the early returns, so that DrawLabels fits this rectangle even when the bars are
    // only copied.
    m_drawn = {left, top, right, bottom};
    m_barUnitHeight = (bottom - top - kBarHeadroom) / std::max(m_grouped.largestCount, 1.0);
    // The highest bar reaches the headroom's end; above the band lie the summary row and its edge.
    const RECT band{left, top + kBarHeadroom - 2, right, bottom};
    const int width = band.right - band.left;
    const int height = band.bottom - band.top;
    const SBarsKey key{band, view.visibleStart, view.visibleEnd, view.secondsPerPixel, m_groupedRevision};
    if (width <= 0 || height <= 0) {
        return;
    }
    if (key == m_keptKey && m_kept.GetSafeHdc() != nullptr) {
        dc.BitBlt(band.left, band.top, width, height, &m_kept, 0, 0, SRCCOPY);
        return;
    }
    int drawn = 0;
    CGradientBars bars;
    for (const SChartInterval& bin : m_grouped.intervals) {
        if (IsOutside(bin)) {
            continue;
        }
        const int offset = PixelOffset(view, bin.start);
        int endOffset = PixelOffset(view, bin.end);
        // A bin that starts and ends within pixel 0 would have no width, so it is given one pixel.
        if (offset == 0 && endOffset == 0) {
            endOffset = 1;
        }
        const int x1 = std::max(left + offset, left);
        if (x1 >= right) {
            continue;
        }
        const int x2 = std::min(left + endOffset, right);
        // Colours alternate over the bars drawn, not over all bins, so bins skipped as outside do
        // not disturb the pattern.
        const COLORREF base = (drawn % 2 == 0) ? kEvenBar : kOddBar;
        bars.Add(x1, BarTop(bin), x2, bottom - 1, Lighter(base), base);
        ++drawn;
    }
    bars.Fill(dc);
    if (m_kept.GetSafeHdc() == nullptr || !EqualRect(&key.area, &m_keptKey.area)) {
        // The old bitmap has to leave the DC before both are deleted and built for the new
        // rectangle.
        if (m_kept.GetSafeHdc() != nullptr) {
            m_kept.SelectObject(m_keptPrevious);
            m_kept.DeleteDC();
        }
        m_keptBitmap.DeleteObject();
        m_kept.CreateCompatibleDC(&dc);
        m_keptBitmap.CreateCompatibleBitmap(&dc, width, height);
        m_keptPrevious = m_kept.SelectObject(&m_keptBitmap);
    }
    // Copied from the target with its background, so the caller must have painted that before
    // DrawBars.
    m_kept.BitBlt(0, 0, width, height, &dc, band.left, band.top, SRCCOPY);
    m_keptKey = key;
}

// Labels only the first bin that contains the cursor time, both ends included, then returns. The
// box lies 2 to 28 pixels right of the drawing rectangle, which needs that much margin there.
void CChartEventLayer::DrawLabels(CDC& dc, const COleDateTime& cursorTime, const CPen& dottedPen) const {
    for (const SChartInterval& bin : m_grouped.intervals) {
        if (IsOutside(bin) || bin.start > cursorTime || bin.end < cursorTime) {
            continue;
        }
        const int y = BarTop(bin);
        RECT box{m_drawn.right + kLabelLeft, y - kLabelHalfHeight, m_drawn.right + kLabelRight,
                 y + kLabelHalfHeight};
        // A low bar would push the box past the bottom, so it is pinned there: with bottom 125 and
        // y 124 it spans 109 to 125.
        if (y + kLabelHalfHeight >= m_drawn.bottom) {
            box = {m_drawn.right + kLabelLeft, m_drawn.bottom - 2 * kLabelHalfHeight,
                   m_drawn.right + kLabelRight, m_drawn.bottom};
        }
        {
            const ScopedSelect pen(dc, dottedPen);
            dc.MoveTo(m_drawn.left, y);
            dc.LineTo(m_drawn.right, y);
        }
        dc.FillSolidRect(&box, kLabelFill);
        char text[16];
        std::snprintf(text, sizeof text, "%d", bin.count);
        dc.SetTextColor(kWhite);
        dc.TextOut(box.left + 1, box.top + 2, text, static_cast<int>(std::char_traits<char>::length(text)));
        const CBrush frame(kWhite);
        dc.FrameRect(&box, &frame);
        return;
    }
}

// Until SetItems is called, the row list names series 0 to 7.
CChartSwitchLayer::CChartSwitchLayer() {
    for (int row = 0; row < kSwitchRows; ++row) {
        m_rows.push_back(row);
    }
}

void CChartSwitchLayer::SetView(const COleDateTime& visibleStart, double secondsPerPixel,
                                double pixelsPerSecond) {
    m_visibleStart = visibleStart;
    m_secondsPerPixel = secondsPerPixel;
    m_pixelsPerSecond = pixelsPerSecond;
}

// With three colours, 2.9 takes the third, 3.0 takes the last, and -0.5 is cut to 0 and takes the
// first. The range test is negated so that NaN, which fails both comparisons, also gets the last
// colour.
COLORREF StateColour(const SChartSeries& series, double value) {
    if (series.stateColours.empty()) {
        return kNoStateColour;
    }
    // Compared before it is converted: a value outside the ints would convert to nothing defined.
    if (!(value > -1.0 && value < static_cast<double>(series.stateColours.size()))) {
        return series.stateColours.back();
    }
    return series.stateColours[static_cast<size_t>(value)];
}

void CChartSwitchLayer::Draw(CDC& dc, SChartTab& tab, int leftMargin, int left, int top, int right,
                             int bottom) const {
    // This also keeps the row height below from being divided by zero.
    if (m_rows.empty()) {
        return;
    }
    // Every entry of the row list has its share of the height; one without a series leaves no row.
    const int rowHeight = (bottom - top) / static_cast<int>(m_rows.size());
    const CPen rowLine(PS_SOLID, 1, kSwitchRowLine);
    int drawn = 0;
    for (const int entry : m_rows) {
        SChartSeries* series = tab.SeriesAt(entry);
        if (series == nullptr) {
            continue;
        }
        ++drawn;
        // Rows are placed by the number drawn so far, so a missing series moves the later rows up.
        // Eight entries over 100 pixels give 12 each: the first line lies 12 below top and its
        // bars span 2 to 12.
        const int y = drawn * rowHeight + top;
        {
            const ScopedSelect pen(dc, rowLine);
            dc.MoveTo(left, y);
            dc.LineTo(right, y);
        }
        for (const SChartPoint& point : series->points) {
            const COLORREF colour = StateColour(*series, point.value);
            const int x1 = static_cast<int>(
                left + leftMargin + WholeSeconds(point.Start() - m_visibleStart) * m_pixelsPerSecond + 1);
            const int x2 = static_cast<int>(
                left + leftMargin + WholeSeconds(point.End() - m_visibleStart) * m_pixelsPerSecond + 1);
            // The same colour at both stops makes the gradient a plain fill.
            const std::array<COLORREF, 2> colours{colour, colour};
            DrawGradientStops(colours, dc, x1, y - rowHeight + 2, x2, y);
        }
    }
}
