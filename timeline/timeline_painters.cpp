/*
 * Paints the time axis and the rows of recorded segments, and supplies the helpers for such
 * painting: an off-screen buffer, gradient bars filled in one batch, and curves thinned to a few
 * points a column. A buffer pass is Begin, drawing into the returned context, then CopyTo. Bars
 * and curve points are likewise gathered through Add and handed on by Fill or Take, which leave
 * the object empty for the next use.
 */
#include "timeline/timeline_painters.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "frame/gradient.h"
#include "platform/data/change_type.h"
#include "platform/window/scoped_select.h"
#include "timeline/axis_labels.h"
#include "timeline/control_player.h"
#include "timeline/time_axis.h"

namespace {

constexpr int kAxisBottom = 32;
constexpr int kLabelRise = 20;
constexpr int kMajorTick = 10;
constexpr int kMinorTick = 5;
constexpr int kSecondsLabelRise = 16;
constexpr int kMinSegmentWidth = 8;
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kRowFrame = 0x323433;
constexpr std::array<COLORREF, 2> kAlarmColours{0x163397, 0x1C48BF};
constexpr std::array<COLORREF, 2> kNormalColours{0x118F53, 0x1CBD75};
constexpr int kMaxLabelDecimals = 9;
// Beyond this a value is written with an exponent: its fixed digits, up to 309 of them, would push the
// scale's margin over the whole axis.
constexpr double kLargestFixedLabel = 1e12;
constexpr int kLargeLabelDigits = 6;
// Small enough that a caller can add a rectangle's edge to it without overflowing a LONG.
constexpr LONG kFarPixel = 1 << 20;

// LineTo leaves out its end point, so the lowest pixel of a tick is at kAxisBottom - 1, on the
// axis line.
void Tick(CDC& dc, int x, int height) {
    dc.MoveTo(x, kAxisBottom - height);
    dc.LineTo(x, kAxisBottom);
}

}  // namespace

CBackBuffer::~CBackBuffer() {
    Release();
}

void CBackBuffer::Release() {
    if (m_memory.GetSafeHdc() != nullptr) {
        // A bitmap cannot be deleted while it is selected into a context, so the one from before
        // goes back in first.
        m_memory.SelectObject(m_previous);
        m_memory.DeleteDC();
    }
    m_bitmap.DeleteObject();
    m_width = m_height = 0;
}

CDC& CBackBuffer::Begin(CDC& target, int width, int height) {
    // A bitmap asked for with a zero side would come out as a single monochrome pixel.
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (width != m_width || height != m_height || m_memory.GetSafeHdc() == nullptr) {
        Release();
        m_memory.CreateCompatibleDC(&target);
        // Made to match the target, not the memory context: that one starts with a monochrome
        // bitmap and would yield another.
        m_bitmap.CreateCompatibleBitmap(&target, width, height);
        m_previous = m_memory.SelectObject(&m_bitmap);
        m_width = width;
        m_height = height;
    }
    // At an unchanged size the pixels of the last pass are still there, so the caller has to paint
    // the whole area.
    return m_memory;
}

void CBackBuffer::CopyTo(CDC& target) const {
    target.BitBlt(0, 0, m_width, m_height, const_cast<CDC*>(&m_memory), 0, 0, SRCCOPY);
}

void CGradientBars::Add(int left, int top, int right, int bottom, COLORREF topColour, COLORREF bottomColour) {
    auto vertex = [](int x, int y, COLORREF colour) {
        TRIVERTEX made{};
        made.x = x;
        made.y = y;
        made.Red = static_cast<COLOR16>(GetRValue(colour) << 8);
        made.Green = static_cast<COLOR16>(GetGValue(colour) << 8);
        made.Blue = static_cast<COLOR16>(GetBValue(colour) << 8);
        made.Alpha = 0xFF00;
        return made;
    };
    // Each bar owns two corners in a row: the third bar gets vertices 4 and 5.
    const auto first = static_cast<ULONG>(m_vertices.size());
    m_vertices.push_back(vertex(left, top, topColour));
    m_vertices.push_back(vertex(right, bottom, bottomColour));
    m_rects.push_back(GRADIENT_RECT{first, first + 1});
}

void CGradientBars::Fill(CDC& dc) {
    if (!m_rects.empty()) {
        GradientFill(dc.GetSafeHdc(), m_vertices.data(), static_cast<ULONG>(m_vertices.size()),
                     m_rects.data(), static_cast<ULONG>(m_rects.size()), GRADIENT_FILL_RECT_V);
    }
    m_vertices.clear();
    m_rects.clear();
}

void FillBackground(CDC& dc, const RECT& rect, COLORREF colour) {
    const std::array<COLORREF, 2> colours{colour, colour};
    DrawGradientStops(colours, dc, rect.left, rect.top, rect.right, rect.bottom);
}

void PaintTimeAxis(CDC& dc, const CTimeAxis& axis, int clientRight, const CPen& axisPen) {
    const ScopedSelect pen(dc, axisPen);
    dc.SetTextColor(kWhite);
    Tick(dc, axis.axisLeft, kMajorTick);
    dc.MoveTo(axis.axisLeft, kAxisBottom - 1);
    dc.LineTo(axis.axisRight, kAxisBottom - 1);
    const SAxisTicks ticks(axis);
    if (ticks.IsDrawable()) {
        // Goes leftwards and stops before passing axisLeft: with x0 at 50 and 20 pixels a minor
        // division, the ticks stand 50, 30 and 10 pixels right of axisLeft.
        for (int j = 0; j * ticks.pixelsPerMinor <= ticks.x0; ++j) {
            Tick(dc, static_cast<int>(axis.axisLeft + ticks.x0 - j * ticks.pixelsPerMinor), kMinorTick);
        }
        for (int k = 1; ticks.HasMajor(k); ++k) {
            const int x = ticks.MajorX(k);
            Tick(dc, x, kMajorTick);
            for (int i = 0; i * ticks.pixelsPerMinor <= ticks.pixelsPerMajor; ++i) {
                const int tickX = static_cast<int>(x + i * ticks.pixelsPerMinor);
                if (tickX > axis.axisRight) {
                    break;
                }
                Tick(dc, tickX, kMinorTick);
            }
        }
    }
    // Measures in the font selected now, which is also the one TextOut uses below.
    const auto measure = [&dc](const CString& text) { return static_cast<int>(dc.GetTextExtent(text).cx); };
    for (const SAxisLabel& label : PlanAxisLabels(axis, clientRight, measure)) {
        const int rise = label.seconds ? kSecondsLabelRise : kLabelRise;
        dc.TextOut(label.x, kAxisBottom - rise, label.text.GetString(), label.text.GetLength());
    }
}

void PaintSegments(CDC& dc, const SChannelRow& row) {
    FillBackground(dc, row.rect, row.background);
    CGradientBars bars;
    for (const SRecordSegment& segment : row.segments) {
        if (segment.start > row.visibleEnd || segment.end < row.visibleStart ||
            segment.end == row.visibleStart) {
            continue;
        }
        // At 0.1 pixels a second and a left edge of 100, a segment from 600 to 630 seconds after
        // visibleStart gives x1 = 161 and x2 = 164. Being only 3 wide, it is widened to end at
        // 169.
        int x1 = static_cast<int>(row.rect.left +
                                  WholeSeconds(segment.start - row.visibleStart) * row.pixelsPerSecond + 1);
        int x2 = static_cast<int>(WholeSeconds(segment.end - row.visibleStart) * row.pixelsPerSecond +
                                  row.rect.left + 1);
        if (std::abs(x2 - x1) <= kMinSegmentWidth) {
            x2 = x1 + kMinSegmentWidth;
        }
        if (x1 <= row.rect.left) {
            x1 = row.rect.left;
        } else if (x1 >= row.rect.right) {
            continue;
        }
        x2 = std::min<int>(x2, row.rect.right);
        const auto& colours = segment.IsAlarm() ? kAlarmColours : kNormalColours;
        // Keeps clear of the row's edges, where the frame is drawn last, with an empty brush so
        // that it does not fill over the bars.
        bars.Add(x1, row.rect.top + 2, x2, row.rect.bottom - 1, colours[0], colours[1]);
    }
    bars.Fill(dc);
    const CPen frame(PS_SOLID, 1, kRowFrame);
    const ScopedSelect pen(dc, frame);
    const ScopedSelect brush(dc, GetStockObject(NULL_BRUSH));
    dc.Rectangle(&row.rect);
}

void CThinnedPolyline::Add(POINT point) {
    if (m_columnSize > 0 && point.x != m_first.x) {
        CloseColumn();
    }
    if (m_columnSize == 0) {
        m_first = m_low = m_high = point;
        m_lowAt = m_highAt = 0;
    } else {
        // The strict tests keep the first of several equal extremes. Low and high go by the
        // number: m_low has the smallest y.
        if (point.y < m_low.y) {
            m_low = point;
            m_lowAt = m_columnSize;
        }
        if (point.y > m_high.y) {
            m_high = point;
            m_highAt = m_columnSize;
        }
    }
    m_last = point;
    ++m_columnSize;
}

// Needs an open column, as lastAt would wrap round at a size of zero. The y values 5, 9, 2, 7 all
// stay, in that order; of 5, 6, 7, 8 only 5 and 8 do, because the extremes are the ends.
void CThinnedPolyline::CloseColumn() {
    const size_t lastAt = m_columnSize - 1;
    m_thinned.push_back(m_first);
    // The extremes in the order they came, each once, and neither where it is the first or the last.
    const bool lowFirst = m_lowAt < m_highAt;
    const POINT& earlier = lowFirst ? m_low : m_high;
    const POINT& later = lowFirst ? m_high : m_low;
    const size_t earlierAt = std::min(m_lowAt, m_highAt);
    const size_t laterAt = std::max(m_lowAt, m_highAt);
    if (earlierAt != 0 && earlierAt != lastAt) {
        m_thinned.push_back(earlier);
    }
    if (laterAt != 0 && laterAt != lastAt) {
        m_thinned.push_back(later);
    }
    if (lastAt != 0) {
        m_thinned.push_back(m_last);
    }
    m_columnSize = 0;
}

std::vector<POINT> CThinnedPolyline::Take() {
    if (m_columnSize > 0) {
        CloseColumn();
    }
    return std::exchange(m_thinned, {});
}

void CThinnedPolyline::DrawRun(CDC& dc, const std::vector<POINT>& run) {
    if (run.size() == 1) {
        dc.MoveTo(run[0]);
        dc.LineTo(run[0]);
    } else if (run.size() > 1) {
        dc.Polyline(run.data(), static_cast<int>(run.size()));
    }
}

LONG PixelOf(double position) {
    // std::clamp hands a NaN straight through, so it has to be caught before the cast.
    if (std::isnan(position)) {
        return -kFarPixel;
    }
    return static_cast<LONG>(
        std::clamp(position, static_cast<double>(-kFarPixel), static_cast<double>(kFarPixel)));
}

CString ValueLabel(double value, int decimals, const char* unit) {
    CString label;
    // A NaN fails this test and takes the exponent branch. With two decimals 3.14159 is written as
    // 3.14, while 2.5e13 becomes 2.5e+13.
    if (std::fabs(value) < kLargestFixedLabel) {
        label.Format("%.*f %s", std::clamp(decimals, 0, kMaxLabelDecimals), value, unit);
    } else {
        label.Format("%.*g %s", kLargeLabelDigits, value, unit);
    }
    return label;
}

CString FormatCursorTime(const COleDateTime& time) {
    return CFChangeType::FAllChangeType(time);
}
