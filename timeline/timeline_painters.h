#pragma once
#include <vector>

#include "platform/window/cstring.h"
#include "platform/window/dc.h"
#include "platform/window/gdi_object.h"
#include "platform/window/ole_date_time.h"
#include "platform/window/win32.h"

class CTimeAxis;
struct SChannelRow;

// A memory context kept between paint passes: a pass draws into it and copies it to the target at (0, 0).
// The bitmap is made again only when the size changes.
class CBackBuffer {
  public:
    CBackBuffer() = default;
    CBackBuffer(const CBackBuffer&) = delete;
    CBackBuffer& operator=(const CBackBuffer&) = delete;
    ~CBackBuffer();

    CDC& Begin(CDC& target, int width, int height);
    void CopyTo(CDC& target) const;

  private:
    void Release();

    CDC m_memory;
    CBitmap m_bitmap;
    HGDIOBJ m_previous = nullptr;
    int m_width = 0;
    int m_height = 0;
};

// Vertical two-colour gradient bars gathered and filled with one call, in the order they were added, so
// that a later bar covers an earlier one as it would when filled one by one.
class CGradientBars {
  public:
    void Add(int left, int top, int right, int bottom, COLORREF topColour, COLORREF bottomColour);
    void Fill(CDC& dc);

  private:
    std::vector<TRIVERTEX> m_vertices;
    std::vector<GRADIENT_RECT> m_rects;
};

// The background gradient of the time-line, one colour at both ends.
void FillBackground(CDC& dc, const RECT& rect, COLORREF colour);
// The tick marks and labels of the axis for the visible range, in the selected font; no label runs past
// clientRight.
void PaintTimeAxis(CDC& dc, const CTimeAxis& axis, int clientRight, const CPen& axisPen);
// One row's background, its recorded segments and its frame.
void PaintSegments(CDC& dc, const SChannelRow& row);
// A run of a curve's points, of which each column (the points with one x) keeps only its first, its
// lowest, its highest and its last, in the order they came: the line through them covers the same
// pixels as the one through every point, with a few points a column.
class CThinnedPolyline {
  public:
    void Add(POINT point);
    // Hands over the run's points and starts an empty run.
    std::vector<POINT> Take();
    // Draws a run as a line, one point as a dot.
    static void DrawRun(CDC& dc, const std::vector<POINT>& run);

  private:
    void CloseColumn();

    std::vector<POINT> m_thinned;
    POINT m_first{};
    POINT m_low{};
    POINT m_high{};
    POINT m_last{};
    size_t m_lowAt = 0;
    size_t m_highAt = 0;
    size_t m_columnSize = 0;
};
// "<value> <unit>" with the decimals held to what a label can show; a value too large for fixed digits
// is written with an exponent.
CString ValueLabel(double value, int decimals, const char* unit);
// A pixel coordinate for any position, held far outside every picture: converting a value beyond the
// integers' range, or not a number, would be undefined.
LONG PixelOf(double position);
CString FormatCursorTime(const COleDateTime& time);
