#pragma once
#include <vector>

#include "platform/window/cstring.h"
#include "platform/window/dc.h"
#include "platform/window/gdi_object.h"
#include "platform/window/ole_date_time.h"
#include "platform/window/win32.h"

class CTimeAxis;
struct SChannelRow;

// A memory context of the target's size that receives a paint pass and is copied to the target at (0, 0)
// when it goes out of scope.
class CBackBuffer {
  public:
    CBackBuffer(CDC& target, int width, int height);
    CBackBuffer(const CBackBuffer&) = delete;
    CBackBuffer& operator=(const CBackBuffer&) = delete;
    ~CBackBuffer();
    CDC& Dc() { return m_memory; }

  private:
    CDC& m_target;
    CDC m_memory;
    CBitmap m_bitmap;
    HGDIOBJ m_previous = nullptr;
    int m_width;
    int m_height;
};

// The background gradient of the time-line, one colour at both ends.
void FillBackground(CDC& dc, const RECT& rect, COLORREF colour);
// The tick marks and labels of the axis for the visible range, in the selected font.
void PaintTimeAxis(CDC& dc, const CTimeAxis& axis, const CPen& axisPen);
// One row's background, its recorded segments and its frame.
void PaintSegments(CDC& dc, const SChannelRow& row);
// A polyline with every column's run of points reduced to first, lowest, highest and last: the same
// pixels, far fewer lines on a whole day.
void PolylineThinned(CDC& dc, const std::vector<POINT>& points);
// "%.<decimals>f %s", with the decimals held to what a label can show.
CString ValueFormatText(int decimals);
CString FormatCursorTime(const COleDateTime& time);
