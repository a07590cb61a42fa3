#pragma once
#include <vector>

#include "contracts/chart_records.h"
#include "contracts/chart_store.h"
#include "platform/window/cstring.h"
#include "platform/window/dc.h"
#include "platform/window/gdi_object.h"
#include "platform/window/ole_date_time.h"
#include "platform/window/win32.h"

class CDC;
class CPen;

// A span of time holding a count: one raw event (count 1) or a bin of events.
struct SChartInterval {
    COleDateTime start;
    COleDateTime end;
    int count = 1;
};

struct SChartLayer {
    std::vector<SChartInterval> intervals;
    double largestCount = 10.0;
    CString name = "Event";
    int value = 0;
};

// The visible range and scale a layer draws with, copied from the time-line before each use.
struct SLayerView {
    COleDateTime visibleStart;
    COleDateTime visibleEnd;
    double secondsPerPixel = 0.0;
    double pixelsPerSecond = 0.0;
};

// Coloured marks on the axis line. The marks belong to whoever set them.
class CChartTickLayer {
  public:
    void SetMarks(const std::vector<STickMark*>& marks) { m_marks = marks; }
    void Clear() { m_marks.clear(); }
    void Draw(CDC& dc, int left, int top, int right, int bottom) const;

    SLayerView view;

  private:
    std::vector<STickMark*> m_marks;
};

// Events as added, and the same grouped into bins one pixel wide for the bars.
class CChartEventLayer {
  public:
    void SetName(const CString& name, int value);
    const CString& Name() const { return m_raw.name; }
    void AddInterval(const COleDateTime& time) { m_raw.intervals.push_back({time, time, 1}); }
    void Clear();
    // Regroups the raw events with the view's seconds per pixel.
    void Group();
    void DrawBars(CDC& dc, int left, int top, int right, int bottom);
    void DrawLabels(CDC& dc, const COleDateTime& cursorTime, const CPen& dottedPen) const;

    const SChartLayer& Raw() const { return m_raw; }
    const SChartLayer& Grouped() const { return m_grouped; }

    SLayerView view;

  private:
    bool IsOutside(const SChartInterval& bin) const;
    // The bar's top, in pixels from the drawing rectangle of the last DrawBars.
    int BarTop(const SChartInterval& bin) const;

    // What the bars were last drawn from; the same again gives the same picture.
    struct SBarsKey {
        RECT area{0, 0, 0, 0};
        DATE visibleStart = 0.0;
        DATE visibleEnd = 0.0;
        double secondsPerPixel = 0.0;
        int groupedRevision = -1;
        bool operator==(const SBarsKey& other) const;
    };

    SChartLayer m_raw;
    SChartLayer m_grouped;
    int m_groupedRevision = 0;  // counts the changes of the bins
    RECT m_drawn{0, 0, 0, 0};
    double m_barUnitHeight = 0.0;
    // The bars' band as last painted, over the rows' plain fill, copied back while nothing changed:
    // filling the gradients of a day's bars costs as much as the rest of the paint.
    SBarsKey m_keptKey;
    CDC m_kept;
    CBitmap m_keptBitmap;
    HGDIOBJ m_keptPrevious = nullptr;

  public:
    CChartEventLayer() = default;
    CChartEventLayer(const CChartEventLayer&) = delete;
    CChartEventLayer& operator=(const CChartEventLayer&) = delete;
    ~CChartEventLayer();
};

// Rows of state intervals: entry k of the row list names the series drawn in row k.
class CChartSwitchLayer {
  public:
    CChartSwitchLayer();
    void SetItems(const std::vector<int>& rows) { m_rows = rows; }
    void SetView(const COleDateTime& visibleStart, double secondsPerPixel, double pixelsPerSecond);
    void Draw(CDC& dc, SChartTab& tab, int leftMargin, int left, int top, int right, int bottom) const;

  private:
    COleDateTime m_visibleStart;
    double m_secondsPerPixel = 0.0;
    double m_pixelsPerSecond = 0.0;
    std::vector<int> m_rows;
};

// The colour of a state value; a value without a colour of its own takes the last colour of the list, and
// an empty list gives grey.
COLORREF StateColour(const SChartSeries& series, double value);
