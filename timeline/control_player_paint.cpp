// The paint pass of the time-line: one back buffer, drawn layer by layer under the data lock, copied once.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "platform/data/change_type.h"
#include "frame/date_time_text.h"
#include "frame/gradient.h"
#include "frame/theme_text.h"
#include "platform/data/black_box_data.h"
#include "timeline/control_player.h"
#include "timeline/control_player_detail.h"
#include "timeline/timeline_gdi.h"
#include "timeline/timeline_painters.h"

namespace {

// A COLORREF holds blue, green and red from the high byte down, so 0x0000FF further on is pure
// red, not blue.
constexpr COLORREF kBackground = 0x323232;
constexpr COLORREF kRowFill = 0x525252;
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kBlack = 0x000000;
constexpr COLORREF kCursorText = 0x47B45B;
constexpr COLORREF kMarginText = 0x969696;
constexpr COLORREF kReadOutFill = 0x787878;
constexpr COLORREF kSensorRowLine = 0x323232;
constexpr COLORREF kRed = 0x0000FF;
// Height of the strip above the numbered rows. It holds the summary row in its first 10 pixels and
// a black line from 13 to 15; the numbered rows share what is left below 18.
constexpr int kRowsGap = 18;
constexpr int kSummaryHeight = 10;
constexpr int kCursorSlackSeconds = 5;
constexpr int kThumbHalfWidth = 13;
constexpr int kThumbTop = 18;
constexpr int kPageButtonWidth = 30;
constexpr int kPageButtonHeight = 18;
constexpr int kPageUpTop = 50;
constexpr int kMarkHalf = 10;
constexpr int kLoadingInset = 35;
constexpr int kLoadingImageWidth = 35;
constexpr int kMarginCleanTop = 48;
constexpr int kTabTop = 50;
// Longest gap, in seconds, that a curve bridges with a line. It is multiplied by the scale before
// use, so at 2 pixels a second values up to 16 pixels apart are joined.
constexpr int kRunBreakSeconds = 8;

const char* const kSensorTab = "Tab_Sensor";

}  // namespace

using namespace control_player_detail;

void CControlPlayer::Draw(CDC& dc) {
    DrawTimeline(dc);
}

void CControlPlayer::DrawTimeline(CDC& target) {
    // The lock is held until the copy is done. A std::mutex cannot be taken twice by one thread,
    // so no painter called from here may lock m_lock again.
    const std::lock_guard<std::mutex> guard(m_lock);
    // Layout and the zoom scale come before the painters, which read the rectangles and
    // pixelsPerSecond. The calls after that run from back to front: whatever is painted later
    // covers what was painted earlier.
    Layout();
    m_axis.UpdateZoomScale();
    const int width = m_client.right - m_client.left;
    const int height = m_client.bottom - m_client.top;
    CDC& dc = m_backBuffer.Begin(target, width, height);
    dc.SetBkMode(TRANSPARENT);
    FillBackground(dc, m_client, kBackground);
    {
        const ScopedSelect font(dc, m_gdi->labelFont);
        PaintTimeAxis(dc, m_axis, m_client.right, m_gdi->axisPen);
    }
    PaintChannelRows(dc);
    // An empty tab name means the plain view of channel rows, so it must not match an event layer
    // whose name is empty too.
    const bool isEventTab = !m_currentTab.IsEmpty() && m_currentTab == m_eventLayer.Name();
    if (isEventTab && !m_tabAreaHidden) {
        m_eventLayer.view = {m_axis.visibleStart, m_axis.visibleEnd, m_axis.secondsPerPixel,
                             m_axis.pixelsPerSecond};
        m_eventLayer.DrawBars(dc, m_rowsRect.left, m_rowsRect.top, m_rowsRect.right, m_rowsRect.bottom);
    }
    // The tick layer gets a fresh copy of the visible range and scale in each pass, since
    // scrolling or zooming may have changed them. It is drawn on every tab, even with the tab area
    // hidden.
    m_tickLayer.view = {m_axis.visibleStart, m_axis.visibleEnd, m_axis.secondsPerPixel,
                        m_axis.pixelsPerSecond};
    m_tickLayer.Draw(dc, m_rowsRect.left, m_rowsRect.top, m_rowsRect.right, m_rowsRect.bottom);
    PaintTabArea(dc);
    PaintCursorAndMarks(dc);
    if (!m_tabAreaHidden) {
        PaintLegend(dc);
    }
    PaintReadOut(dc);
    if (isEventTab) {
        m_eventLayer.DrawLabels(dc, m_cursorTime, m_gdi->dottedPen);
    }
    PaintZoomOrLoading(dc);
    PaintOverlay(dc);
    m_backBuffer.CopyTo(target);
}

// Runs after the other layers and before the copy, so anything drawn here would lie on top of the
// whole picture. This body draws nothing.
void CControlPlayer::PaintOverlay(CDC&) {}

void CControlPlayer::PaintChannelRows(CDC& dc) {
    const RECT fill{m_rowsRect.left, m_rowsRect.top + kRowsGap, m_rowsRect.right, m_rowsRect.bottom};
    dc.FillSolidRect(&fill, kRowFill);
    // Row 0 is the summary strip. Indexing the map creates the row if it is missing, so the strip
    // exists from the first pass on; the numbered rows below are only looked up and never created.
    SChannelRow& summary = m_rows[0];
    summary.rect = {m_rowsRect.left - 1, m_rowsRect.top, m_rowsRect.right + 1,
                    m_rowsRect.top + kSummaryHeight};
    summary.visibleStart = m_axis.visibleStart;
    summary.visibleEnd = m_axis.visibleEnd;
    summary.pixelsPerSecond = m_axis.pixelsPerSecond;
    summary.background = kBlack;
    PaintSegments(dc, summary);
    const RECT band{m_client.left, m_rowsRect.top + 13, m_client.right, m_rowsRect.top + 15};
    dc.FillSolidRect(&band, kBlack);
    // Numbered rows belong to the view without a named tab. The test for no visible rows also
    // protects the division that follows.
    if (m_tabAreaHidden || !m_currentTab.IsEmpty() || m_visibleRows <= 0) {
        return;
    }
    // The height stays fractional, so rounding does not add up down the list. With 182 pixels for
    // 16 rows it is 11.375, and the last row ends at 181 of 182; whole rows of 11 would stop at
    // 176.
    const double rowHeight =
        (m_rowsRect.bottom - m_rowsRect.top - kRowsGap) / static_cast<double>(m_visibleRows);
    const ScopedSelect font(dc, m_gdi->labelFont);
    dc.SetTextColor(kWhite);
    // Rows lower than their number would write each number over the next: a number is left out where
    // its digits would overlap those above it. Digits reach neither the leading above nor the descent.
    TEXTMETRICA metrics{};
    dc.GetTextMetrics(&metrics);
    const int numberHeight = metrics.tmAscent - metrics.tmInternalLeading;
    int numbersBottom = m_rowsRect.top;
    for (int k = 0; k < m_visibleRows; ++k) {
        const int number = m_firstRow + k;
        const auto found = m_rows.find(number);
        // A channel number without a row leaves its slot empty; the rows after it keep their
        // places, because y depends on k alone.
        if (found == m_rows.end()) {
            continue;
        }
        const int y0 = static_cast<int>(m_rowsRect.top + kRowsGap + k * rowHeight);
        const int y1 = static_cast<int>(y0 + rowHeight);
        SChannelRow& row = found->second;
        row.rect = {m_rowsRect.left - 1, y0, m_rowsRect.right + 1, y1};
        row.visibleStart = m_axis.visibleStart;
        row.visibleEnd = m_axis.visibleEnd;
        row.pixelsPerSecond = m_axis.pixelsPerSecond;
        row.background = kRowFill;
        PaintSegments(dc, row);
        const int numberTop = (y0 + y1 - numberHeight) / 2;
        // Say the rows are 6 pixels high, the digits 10, and the first row starts at 18. Its
        // number spans 16 to 26 and sets the limit to 27; the second would start at 22 and is
        // skipped; the third starts at 28 and is drawn.
        if (numberTop < numbersBottom) {
            continue;
        }
        numbersBottom = numberTop + numberHeight + 1;
        RECT numberRect{0, y0, LeftMargin(), y1};
        CString text;
        text.Format("%d", number);
        // Not clipped to a row lower than the digits: those would show cut in half.
        dc.DrawText(text, &numberRect, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP);
    }
}

void CControlPlayer::PaintCursorAndMarks(CDC& dc) {
    // During a drag the x position leads and the time is derived from it here, the reverse of
    // SetCurrentTime. Painting therefore changes m_cursorTime, and the marks, the label and the
    // read-out later in the pass use the new value.
    if (m_dragging) {
        m_cursorTime = m_axis.XToTimeWithinDay(m_cursorX);
    }
    if (m_clipMode != 0) {
        // A grabbed mark takes the cursor's time before PaintClipMarks works out its place, so
        // that it moves in the same pass as the cursor.
        if (m_grabbedMark == 0) {
            m_clipStart = m_cursorTime;
        } else if (m_grabbedMark == 1) {
            m_clipEnd = m_cursorTime;
        }
        PaintClipMarks(dc);
    }
    const COleDateTimeSpan slack = SecondsToTimeSpan(kCursorSlackSeconds);
    if (m_cursorTime >= m_axis.visibleStart - slack && m_cursorTime <= m_axis.visibleEnd + slack) {
        // A cursor up to 5 s outside the view is still shown, held at the nearer edge of the axis.
        // Further out, neither the label nor the thumb is drawn.
        m_cursorX = std::clamp(m_cursorX, static_cast<double>(m_axisRect.left),
                               static_cast<double>(m_axisRect.right));
        const ScopedSelect font(dc, m_gdi->cursorFont);
        const CString label = FormatCursorTime(m_cursorTime);
        const int textWidth = dc.GetTextExtent(label).cx;
        int x = static_cast<int>(m_cursorX) - textWidth / 2;
        // The label is centred on the cursor unless it would leave the picture. With the axis
        // ending at 800, the client area at 830 and a text of 60, a cursor at 790 gives x = 760;
        // 820 is past 800, so the label moves to 770, flush with the client edge.
        if (x < 0) {
            x = 1;
        } else if (x + textWidth > m_axisRect.right) {
            x = m_client.right - textWidth;
        }
        dc.SetTextColor(kCursorText);
        dc.TextOut(x, m_axisRect.top, label);
        const int cx = static_cast<int>(m_cursorX);
        DrawThumb(dc, cx - kThumbHalfWidth, m_axisRect.top + kThumbTop, cx + kThumbHalfWidth,
                  m_rowsRect.bottom);
    }
    // Over the cursor and its time, which would otherwise cross out the words of the hint.
    if (m_clipMode != 0) {
        PaintClipMarkTip(dc);
    }
    // The page buttons scroll the numbered channel rows, so they appear only where
    // PaintChannelRows shows those rows. m_pageHover is 1 over the upper button and 2 over the
    // lower one.
    if (m_tabAreaHidden || !m_currentTab.IsEmpty()) {
        return;
    }
    const int right = m_axisRect.right;
    if (m_pageHover == 1) {
        DrawChannelPageUpMove(dc, right, kPageUpTop, right + kPageButtonWidth,
                              kPageUpTop + kPageButtonHeight);
    } else {
        DrawChannelPageUp(dc, right, kPageUpTop, right + kPageButtonWidth, kPageUpTop + kPageButtonHeight);
    }
    const int downTop = m_rowsRect.bottom - kPageButtonHeight;
    if (m_pageHover == 2) {
        DrawChannelPageDownMove(dc, right, downTop, right + kPageButtonWidth, m_rowsRect.bottom);
    } else {
        DrawChannelPageDown(dc, right, downTop, right + kPageButtonWidth, m_rowsRect.bottom);
    }
}

// A clip mark a little outside the visible range still shows at its edge; one further away is drawn
// off the left, out of sight.
int CControlPlayer::PlaceOfClipMark(const COleDateTime& at) const {
    const COleDateTimeSpan slack = SecondsToTimeSpan(kClipMarkSlackSeconds);
    if (at < m_axis.visibleStart - slack || at > m_axis.visibleEnd + slack) {
        return -LeftMargin();
    }
    // With a left margin of 50 and 0.5 pixels a second, a mark 100 s into the view lands at 100 *
    // 0.5 + 50 = 100. Within the slack before the view the seconds are negative, which puts the
    // mark slightly inside the margin.
    return static_cast<int>(WholeSeconds(at - m_axis.visibleStart) * m_axis.pixelsPerSecond + LeftMargin());
}

void CControlPlayer::PaintClipMarks(CDC& dc) {
    // The places are worked out again in each pass, because a scroll or zoom since SetClipMark
    // leaves the stored ones out of date. The rectangles that follow are 20 pixels square, centred
    // on the top edge of the rows, and PaintClipMarkTip needs them.
    m_clipStartX = PlaceOfClipMark(m_clipStart);
    m_clipEndX = PlaceOfClipMark(m_clipEnd);
    const int top = m_rowsRect.top;
    m_clipStartRect = {m_clipStartX - kMarkHalf, top - kMarkHalf, m_clipStartX + kMarkHalf, top + kMarkHalf};
    m_clipEndRect = {m_clipEndX - kMarkHalf, top - kMarkHalf, m_clipEndX + kMarkHalf, top + kMarkHalf};
    DrawClipMark(dc, m_clipStartRect.left, m_clipStartRect.top, m_clipStartRect.right,
                 m_clipStartRect.bottom);
    DrawClipMark(dc, m_clipEndRect.left, m_clipEndRect.top, m_clipEndRect.right, m_clipEndRect.bottom);
}

void CControlPlayer::PaintClipMarkTip(CDC& dc) {
    if (m_tipMark != 1 && m_tipMark != 2) {
        return;
    }
    const ScopedSelect font(dc, m_gdi->labelFont);
    const CString text = GetThemeText("PlaybackMain_69", "");
    const int textWidth = dc.GetTextExtent(text).cx;
    const bool onStart = m_tipMark == 1;
    const int markX0 = onStart ? m_clipStartX : m_clipEndX;
    // The hint goes left of the mark when the text fits between the window's edge and 23 pixels
    // before the mark, otherwise right. For a text of 100 the limit is x = 123; exactly there the
    // start mark's hint goes right and the end mark's goes left.
    const bool leftSide = onStart ? textWidth < markX0 - 23 : markX0 - 23 >= textWidth;
    PaintClipHint(dc, onStart ? m_clipStartRect : m_clipEndRect, leftSide, text, textWidth);
}

void CControlPlayer::PaintClipHint(CDC& dc, const RECT& mark, bool leftSide, const CString& text,
                                   int textWidth) {
    std::array<POINT, 3> triangle{};
    RECT box{};
    if (leftSide) {
        triangle = {
            {{mark.left - 20, mark.top - 4}, {mark.left, mark.top + 5}, {mark.left - 20, mark.top - 16}}};
        // The box is the text plus 10 pixels wide and keeps a fixed height from 2 to 26 in the
        // window, whatever the mark's y. Only the triangle, whose tip touches the mark's
        // rectangle, follows the mark vertically.
        box = {mark.left - 20 - textWidth - 10, 2, mark.left - 20, 26};
    } else {
        triangle = {
            {{mark.right + 20, mark.top - 4}, {mark.right, mark.top + 5}, {mark.right + 20, mark.top - 16}}};
        box = {mark.right + 20, 2, mark.right + 20 + textWidth + 10, 26};
    }
    // The pen is declared before its ScopedSelect, so it outlives the selection: locals are
    // destroyed in reverse order. The other pens and brushes made in these painters keep the same
    // order.
    const CPen pen(PS_SOLID, 1, 0x488DF5);
    const ScopedSelect selectedPen(dc, pen);
    const ScopedSelect brush(dc, m_gdi->clipHintBrush);
    dc.Polygon(triangle.data(), static_cast<int>(triangle.size()));
    dc.FillRect(&box, &m_gdi->clipHintBrush);
    dc.SetTextColor(kWhite);
    dc.DrawText(text, &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

POINT CControlPlayer::PointToXY(const COleDateTime& time, double value, const SChartTab& tab) const {
    // Taken in halves, the height of any finite value over any finite minimum stays finite.
    const double height = (value / 2 - tab.currentMinimum / 2) * (2 * m_valueScale);
    return {PixelOf(WholeSecondsBetween(time, m_axis.visibleStart) * m_axis.pixelsPerSecond + LeftMargin()),
            PixelOf(m_rowsRect.bottom - 5 - height)};
}

// Points are not clipped to the view, so curves can spill into the side margins. This paints the
// margins over and must therefore run after the curves and before the legend and the read-out. The
// label font and the text colour stay selected afterwards.
void CControlPlayer::CleanMargins(CDC& dc) {
    FillBackground(dc, {m_client.left, m_client.top + kMarginCleanTop, LeftMargin(), m_client.bottom},
                   kBackground);
    FillBackground(
        dc, {m_client.right - RightMargin(), m_client.top + kMarginCleanTop, m_client.right, m_client.bottom},
        kBackground);
    dc.SelectObject(&m_gdi->labelFont);
    dc.SetTextColor(kMarginText);
}

void CControlPlayer::PaintTabArea(CDC& dc) {
    SChartTab* tab = FindTab(m_currentTab);
    // The sensor tab is handled first because it does not wait for loading state 2, unlike the
    // curves below.
    if (m_currentTab == kSensorTab) {
        if (tab != nullptr && !m_tabAreaHidden) {
            PaintSensorRows(dc, *tab);
        }
        return;
    }
    if (m_tabAreaHidden || m_loadingState != 2 || m_currentTab == kTrainTab || tab == nullptr) {
        return;
    }
    // The scale has to be set before anything calls PointToXY. PaintReadOut, later in the same
    // pass, relies on this call as well, which is why it returns under the same hidden, loading
    // and tab conditions.
    SetValueScale(tab->currentMaximum, tab->currentMinimum);
    if (m_currentTab == kSwitchTab) {
        m_switchLayer.SetView(m_axis.visibleStart, m_axis.secondsPerPixel, m_axis.pixelsPerSecond);
        m_switchLayer.Draw(dc, *tab, LeftMargin(), m_client.left, m_client.top + kTabTop, m_client.right - 30,
                           m_rowsRect.bottom);
        CleanMargins(dc);
        return;
    }
    PaintValueCurves(dc, *tab);
    CleanMargins(dc);
}

void CControlPlayer::PaintValueCurves(CDC& dc, SChartTab& tab) {
    for (size_t i = 0; i < tab.seriesOrder.size(); ++i) {
        // Series past the three check boxes have no check state and are always drawn.
        if (i < 3 && m_checkStates[i] == 0) {
            continue;
        }
        SChartSeries* series = tab.FindSeries(tab.seriesOrder[i]);
        if (series == nullptr) {
            continue;
        }
        const CPen pen(PS_SOLID, 1, series->colour);
        const ScopedSelect selected(dc, pen);
        // Below one pixel a second many stored points share a column, so the thinned, cached runs
        // are drawn. From one pixel a second upwards there are at most as many seconds as columns,
        // and the black box is asked for a value at each column instead.
        if (m_axis.pixelsPerSecond < 1.0) {
            for (const std::vector<POINT>& run : ThinnedRuns(tab, *series)) {
                CThinnedPolyline::DrawRun(dc, run);
            }
            continue;
        }
        if (m_blackBox == nullptr) {
            continue;
        }
        const int id = m_blackBox->GetIdByName(series->key);
        // A run of values close enough is one polyline; a polyline leaves out its last pixel, which is
        // set by hand, so the picture is that of one line and one pixel a value.
        std::vector<POINT> run;
        auto flush = [&] {
            if (run.size() > 1) {
                dc.Polyline(run.data(), static_cast<int>(run.size()));
            }
            if (!run.empty()) {
                dc.SetPixel(run.back().x, run.back().y, series->colour);
            }
            run.clear();
        };
        const int width = m_axis.axisRight - m_axis.axisLeft;
        for (int column = 0; column <= width; ++column) {
            // The offset is cut to whole seconds. At 2 pixels a second, columns 6 and 7 both ask
            // for second 3 and produce the same point, which does no harm to the line.
            const COleDateTime at =
                m_axis.visibleStart + SecondsToTimeSpan(static_cast<int>(column * m_axis.secondsPerPixel));
            double value = 0;
            // A column without data, or with a value outside the tab's range, is skipped without
            // ending the run. Whether the line bridges the hole is decided by the distance to the
            // next accepted point.
            if (m_blackBox->GetDataByTime(at, id, value) == 0 || value > tab.currentMaximum ||
                value < tab.currentMinimum) {
                continue;
            }
            const POINT point = PointToXY(at, value, tab);
            if (run.empty() ||
                std::abs(run.back().x - point.x) <= kRunBreakSeconds * m_axis.pixelsPerSecond) {
                run.push_back(point);
                continue;
            }
            // Too far from the run: the run ends, this value stands alone, the next one starts afresh.
            flush();
            dc.SetPixel(point.x, point.y, series->colour);
        }
        // The last run is still pending when the columns end. It must be drawn here, while this
        // series' pen is selected.
        flush();
    }
}

const std::vector<std::vector<POINT>>& CControlPlayer::ThinnedRuns(const SChartTab& tab,
                                                                   const SChartSeries& series) {
    // The key holds what PointToXY reads, the end of the view, which decides the points taken, and
    // the series' revision. If PointToXY comes to depend on something else, that must join the
    // key, or old pixels would be drawn again after it changes.
    const SCurveKey key{series.revision, m_axis.visibleStart, m_axis.visibleEnd,  m_axis.pixelsPerSecond,
                        LeftMargin(),    m_rowsRect.bottom,   tab.currentMinimum, m_valueScale};
    // The entry is created on first use with made unset, so a default key that happens to match is
    // not taken for a finished result. The returned reference points into this map, and a later
    // call for the same tab and series may rebuild its contents.
    SCurveRuns& kept = m_curveRuns[tab.id + "\n" + series.key];
    if (kept.key == key && kept.made) {
        return kept.runs;
    }
    // Lines wholly outside the visible range fall in the margins, which are cleaned: only the visible
    // points and one neighbour on each side are drawn.
    const auto& points = series.points;
    // Both searches are binary and need the points sorted by time. For points at 10, 20, 30 and 40
    // and a view from 15 to 32 they find 20 and 40; widening by one neighbour takes in 10 and 40,
    // so the lines crossing both edges are kept.
    auto first = std::partition_point(points.begin(), points.end(), [this](const SChartPoint& point) {
        return point.Time() < m_axis.visibleStart;
    });
    auto last = std::partition_point(
        first, points.end(), [this](const SChartPoint& point) { return point.Time() <= m_axis.visibleEnd; });
    if (first != points.begin()) {
        --first;
    }
    if (last != points.end()) {
        ++last;
    }
    kept.runs.clear();
    CThinnedPolyline run;
    bool runEmpty = true;
    for (auto point = first; point != last; ++point) {
        // A point with breakFlag 1 starts a new run, so no line joins it to the point before. If
        // it is the first point taken, there is nothing to close and no empty run is stored.
        if (point->breakFlag == 1 && !runEmpty) {
            kept.runs.push_back(run.Take());
        }
        run.Add(PointToXY(point->Time(), point->value, tab));
        runEmpty = false;
    }
    if (!runEmpty) {
        kept.runs.push_back(run.Take());
    }
    kept.key = key;
    kept.made = true;
    return kept.runs;
}

bool CControlPlayer::SCurveKey::operator==(const SCurveKey& other) const {
    // The comparison is exact, doubles included: the slightest change of range or scale rebuilds
    // the runs. A field added to SCurveKey has to be compared here too, or its changes go
    // unnoticed.
    return revision == other.revision && visibleStart == other.visibleStart &&
           visibleEnd == other.visibleEnd && pixelsPerSecond == other.pixelsPerSecond &&
           leftMargin == other.leftMargin && bottom == other.bottom && minimum == other.minimum &&
           valueScale == other.valueScale;
}

void CControlPlayer::PaintSensorRows(CDC& dc, SChartTab& tab) {
    SetValueScale(tab.currentMaximum, tab.currentMinimum);
    const int top = m_client.top + kTabTop;
    if (m_sensorRows <= 0) {
        CleanMargins(dc);
        return;
    }
    const int rowHeight = (m_rowsRect.bottom - top) / m_sensorRows;
    const CPen rowLine(PS_SOLID, 1, kSensorRowLine);
    int drawn = 0;
    for (size_t i = 0; i < tab.seriesOrder.size(); ++i) {
        // The modulo keeps the shift below 32, since shifting a 32-bit value further is undefined.
        // Series 32 therefore shares the bit of series 0.
        if ((m_sensorMask & (1u << (i % 32))) == 0) {
            continue;
        }
        SChartSeries* series = tab.FindSeries(tab.seriesOrder[i]);
        if (series == nullptr) {
            continue;
        }
        // Rows are placed by the number drawn so far, not by the series index, so unchecked series
        // leave no gap. With rows of 50, the first line lies at top + 50 and its bars rise from 1
        // to just under 48 pixels above it.
        const int y = top + rowHeight * (drawn + 1);
        {
            const ScopedSelect pen(dc, rowLine);
            dc.MoveTo(m_rowsRect.left, y);
            dc.LineTo(m_rowsRect.right, y);
        }
        const CPen pen(PS_SOLID, 1, series->colour);
        const ScopedSelect selected(dc, pen);
        // All points are walked, also those outside the view; bars that land in the margins are
        // covered by CleanMargins at the end. Only the x of PointToXY counts here, so each point
        // gives a bar of the same height.
        for (const SChartPoint& point : series->points) {
            const int x = PointToXY(point.Time(), point.value, tab).x;
            dc.MoveTo(x, y - 1);
            dc.LineTo(x, y - rowHeight + 2);
        }
        ++drawn;
    }
    CleanMargins(dc);
}

void CControlPlayer::PaintLegend(CDC& dc) {
    SChartTab* tab = FindTab(m_currentTab);
    if (tab == nullptr || m_currentTab == kTrainTab) {
        return;
    }
    const ScopedSelect font(dc, m_gdi->legendFont);
    const RECT column{m_client.left + 2, m_client.top + kTabTop, m_client.left + LeftMargin() - 2,
                      m_rowsRect.bottom};
    const int count = static_cast<int>(tab->seriesOrder.size());
    // The column is shared equally among the series; a tab without series gets 0 instead of a
    // division by zero.
    const int rowHeight = count > 0 ? (column.bottom - column.top) / count : 0;
    auto rowAt = [&](int i) {
        return RECT{column.left, column.top + i * rowHeight, column.right, column.top + (i + 1) * rowHeight};
    };
    switch (static_cast<EChartTabType>(tab->type)) {
        case EChartTabType::Value: {
            dc.TextOut(m_rowsRect.right + 3, m_rowsRect.top + 15,
                       ValueLabel(tab->currentMaximum, tab->decimals, tab->unit));
            dc.TextOut(m_rowsRect.right + 3, m_rowsRect.bottom - 15,
                       ValueLabel(tab->currentMinimum, tab->decimals, tab->unit));
            // A single curve needs no name beside it, so only the maximum and minimum labels at
            // the right are shown.
            if (count < 2) {
                break;
            }
            for (int i = 0; i < count; ++i) {
                const SChartSeries* series = tab->SeriesAt(i);
                if (series == nullptr) {
                    continue;
                }
                RECT row = rowAt(i);
                const CPen pen(PS_SOLID, 1, series->colour);
                const ScopedSelect selected(dc, pen);
                dc.SetTextColor(series->colour);
                if (tab->sameScale == 0 || count < 3) {
                    dc.DrawText(series->title, &row, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
                } else {
                    const int middle = (row.top + row.bottom) / 2;
                    dc.MoveTo(row.left + 12, middle);
                    dc.LineTo(row.left + 25, middle);
                    dc.DrawText(series->title, &row, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
                }
            }
            break;
        }
        case EChartTabType::Event: {
            CString label;
            // The top label is the largest grouped count and the bottom one a fixed 0, so the bars
            // are read against a scale that starts at zero.
            label.Format("%.0f", m_eventLayer.Grouped().largestCount);
            dc.SetTextColor(kWhite);
            dc.TextOut(m_rowsRect.right + 3, m_rowsRect.top + 15, label);
            dc.TextOut(m_rowsRect.right + 3, m_rowsRect.bottom - 15, CString("0"));
            break;
        }
        case EChartTabType::Sensor:
        case EChartTabType::State:
            for (int i = 0; i < count; ++i) {
                const SChartSeries* series = tab->SeriesAt(i);
                if (series == nullptr) {
                    continue;
                }
                RECT row = rowAt(i);
                dc.SetTextColor(series->colour);
                // State titles are set against the right edge of the column and end there. Sensor
                // titles get a short line in the series' colour as well.
                if (tab->type == static_cast<int>(EChartTabType::State)) {
                    dc.DrawText(series->title, &row, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
                    continue;
                }
                dc.TextOut(row.left + 3, row.top, series->title);
                const CPen pen(PS_SOLID, 1, series->colour);
                const ScopedSelect selected(dc, pen);
                const int middle = (row.top + row.bottom) / 2;
                dc.MoveTo(row.left + 12, middle);
                dc.LineTo(row.left + 25, middle);
            }
            break;
        default:
            break;
    }
}

void CControlPlayer::PaintReadOut(CDC& dc) {
    SChartTab* tab = FindTab(m_currentTab);
    if (m_tabAreaHidden || m_loadingState != 2 || tab == nullptr || m_currentTab == kSensorTab ||
        m_currentTab == kSwitchTab || m_currentTab == kTrainTab || m_blackBox == nullptr ||
        m_cursorTime < m_axis.visibleStart) {
        return;
    }
    const int count = static_cast<int>(tab->seriesOrder.size());
    if (count == 0) {
        return;
    }
    const int panelLeft = m_client.right - RightMargin() + 2;
    const int panelTop = m_client.top + 65;
    // The boxes of several series share the panel with one pixel between them. With rows ending at
    // 300, a panel top of 65 and two series, the height is (300 - 25 - 65) / 2 = 105, giving 65 to
    // 170 and 171 to 276.
    const int boxHeight = (m_rowsRect.bottom - 25 - panelTop) / count;
    const ScopedSelect font(dc, m_gdi->labelFont);
    for (int i = 0; i < count; ++i) {
        const SChartSeries* series = tab->SeriesAt(i);
        double value = 0;
        if (series == nullptr ||
            m_blackBox->GetDataByTime(m_cursorTime, m_blackBox->GetIdByName(series->key), value) == 0) {
            continue;
        }
        // The dot takes its x from the cursor, not from the time, so it stays on the cursor line
        // even where that was held at the axis edge. Its y comes from the value.
        const POINT at{static_cast<LONG>(m_cursorX), PointToXY(m_cursorTime, value, *tab).y};
        CString label;
        RECT box{};
        COLORREF fill = kReadOutFill;
        if (count == 1) {
            label = ValueLabel(value, tab->decimals, tab->unit);
            if (m_rowsHover) {
                const ScopedSelect pen(dc, m_gdi->dottedPen);
                dc.MoveTo(m_rowsRect.left, at.y);
                dc.LineTo(m_rowsRect.right, at.y);
            }
            box = {panelLeft, at.y - 8, m_client.right, at.y + 8};
            // With one series the box follows the dot up and down. Near the bottom it stops flush
            // with the rows, so it keeps its 16 pixels of height.
            if (at.y + 8 >= m_rowsRect.bottom) {
                box = {panelLeft, m_rowsRect.bottom - 16, m_client.right, m_rowsRect.bottom};
            }
        } else {
            label = ValueLabel(value, series->decimals, series->unit);
            box = {panelLeft, panelTop + i * (boxHeight + 1), m_client.right,
                   panelTop + i * (boxHeight + 1) + boxHeight};
            fill = series->colour;
        }
        {
            const CPen pen(PS_SOLID, 1, kRed);
            const CBrush brush(kRed);
            const ScopedSelect selectedPen(dc, pen);
            const ScopedSelect selectedBrush(dc, brush);
            dc.Ellipse(at.x - 3, at.y - 3, at.x + 3, at.y + 3);
        }
        dc.FillSolidRect(&box, fill);
        dc.SetTextColor(fill == kBlack ? 1 : kBlack);
        RECT text{box.left + 1, box.top, box.right, box.bottom};
        dc.DrawText(label, &text, DT_VCENTER | DT_SINGLELINE);
        const CBrush frame(kWhite);
        dc.FrameRect(&box, &frame);
    }
}

void CControlPlayer::PaintZoomOrLoading(CDC& dc) {
    if (m_tabAreaHidden) {
        return;
    }
    dc.SetTextColor(kWhite);
    // The zoom label wins over the loading box: both are centred on the rows, so only one is drawn
    // in a pass.
    if (m_zoomFlash) {
        const ScopedSelect font(dc, m_gdi->largeFont);
        const CSize size = dc.GetTextExtent(m_zoomLabel);
        const int middleX = (m_rowsRect.left + m_rowsRect.right) / 2;
        const int middleY = (m_rowsRect.top + m_rowsRect.bottom) / 2;
        RECT box{middleX - (size.cx + 5) / 2, middleY - size.cy / 2, middleX + (size.cx + 5) / 2,
                 middleY + size.cy / 2};
        const ScopedSelect pen(dc, m_gdi->boxPen);
        const ScopedSelect brush(dc, m_gdi->blackBrush);
        dc.RoundRect(box.left, box.top, box.right, box.bottom, 8, 8);
        dc.DrawText(m_zoomLabel, &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        return;
    }
    const bool isEventTab = m_currentTab == m_eventLayer.Name();
    // The loading box appears in state 1, while PaintTabArea draws curves only in state 2, so the
    // two do not meet.
    if (m_loadingState != 1 || m_currentTab.IsEmpty() || isEventTab || m_currentTab == kSensorTab ||
        m_currentTab == kTrainTab) {
        return;
    }
    const ScopedSelect font(dc, m_gdi->loadingFont);
    const int textWidth = dc.GetTextExtent(m_statusText).cx;
    const int middleX = (m_rowsRect.left + m_rowsRect.right) / 2;
    // The 40 extra pixels hold the 35 of the loading image and a little space. A text of 100 gives
    // a box of 140, with 105 left for the text beside the image.
    const int halfWidth = (textWidth + 40) / 2;
    RECT box{middleX - halfWidth, m_rowsRect.top + kLoadingInset, middleX + halfWidth,
             m_rowsRect.bottom - kLoadingInset};
    const ScopedSelect pen(dc, m_gdi->boxPen);
    const ScopedSelect brush(dc, m_gdi->blackBrush);
    dc.RoundRect(box.left, box.top, box.right, box.bottom, 8, 8);
    RECT text{box.left + kLoadingImageWidth, box.top, box.right, box.bottom};
    dc.DrawText(m_statusText, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    ShowLoadingImage(dc, box.left, box.top, box.left + kLoadingImageWidth, box.bottom);
}
