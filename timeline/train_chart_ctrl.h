#pragma once
#include <vector>
#include <cstdint>
#include <map>
#include <optional>

#include "platform/theme/en_bitmap.h"
#include "platform/window/controls.h"
#include "platform/window/cstring.h"
#include "platform/window/gdi_object.h"
#include "platform/window/ole_date_time.h"

// Every how many of the divisions, spaced the given pixels apart, a label is written so that labels
// needing that many pixels do not meet: the smallest divisor of the divisions that leaves room, or all of
// them (only the first and the last label) when none does.
int LabelStride(int divisions, double spacing, int needed);

// The divisions of a plot this many pixels wide whose time is written, labels being that wide: every
// stride-th, less those that would run into the first or the last label, which sit flush with the plot's
// edges rather than centred on them.
std::vector<int> LabelledDivisions(int divisions, int plotWidth, int labelWidth, int gap);

// The train chart the time-line shows in place of its curves on the train tab: speed, speed limit and
// brake-pipe pressure over a window of time around the play cursor, with a signal-light band, kilometre
// posts and a train picture at the current time. Times are milliseconds since 00:00 of the chart's day.
// A child window of the time-line, fed by it; UI thread only.
class CTrainChartCtrl : public CStatic {
  public:
    static constexpr int kMaxSeries = 10;
    static constexpr int kFirstLegendId = 1128;
    // Posted to the parent with the real-time box's state; received, it sets the real-time flag.
    static constexpr UINT kRealTimeMessage = 1124;
    // Posted to itself by a scroll or a zoom; the view it stands for is kept in the chart, not carried.
    static constexpr UINT kViewMessage = 1125;
    static constexpr UINT kZoomOutId = 1124;
    static constexpr UINT kZoomInId = 1125;
    static constexpr UINT kRealTimeId = 1126;
    static constexpr UINT kCopyId = 1127;

    CTrainChartCtrl();
    ~CTrainChartCtrl() override;

    LRESULT WindowProc(UINT message, WPARAM wparam, LPARAM lparam) override;
    // Paints the whole chart into the rectangle through one off-screen copy.
    virtual void Draw(CDC* dc, const RECT& rect);

    // The owner's settings.
    void SetSeriesCount(int count);
    void SetLegendText(int series, const CString& text);
    void SetTitles(const CString& left, const CString& right);
    void SetUpperScale(double minimum, double range);
    void SetStripScale(double minimum, double range);
    void SetView(int64_t start, int64_t span);
    void SetRealTimeText(const CString& text);

    // Points; a series outside 0..9 is ignored.
    void AddPoint(int series, int64_t time, double value);
    void AddSignal(int64_t time, double code);
    void AddKilometrePost(int64_t time, double metres);
    // Empties the value series and the kilometre posts, which are fed together for each new view.
    void ClearSeries();
    void ClearSignals();

    void SetDay(COleDateTime day);
    // Series 0's current point; the mark is the feeder's and unused here. In real-time mode the view
    // follows, a quarter of its span before the time.
    void SetCurrentTime(int64_t time, int64_t mark, double value);

    int64_t ViewStart() const { return m_viewStart; }
    int64_t Span() const { return m_span; }
    int TimeDivisions() const { return m_timeDivisions; }
    bool IsRealTime() const { return m_realTime != 0; }
    const COleDateTime& Day() const { return m_day; }
    int LegendWidth() const { return m_legendWidth; }
    const std::map<int64_t, double>& Series(int series) const { return m_series[series]; }
    const std::map<int64_t, double>& KilometrePosts() const { return m_kilometrePosts; }
    const std::map<int64_t, double>& Signals() const { return m_signals; }
    bool IsLegendChecked(int series) const;
    void SetLegendChecked(int series, bool checked);

    // The look of a signal code on the band: one colour, or an upper and a lower colour. Code 0 and the
    // codes without a look (low four bits 9 to 15) draw nothing.
    struct SSignalLook {
        bool drawn = false;
        bool split = false;
        COLORREF upper = 0;
        COLORREF lower = 0;
    };
    static SSignalLook SignalLook(int code);
    // The kilometre label of a division at that time: "0" without posts, "" without a post on its second.
    CString KilometreLabel(int64_t time) const;

  private:
    int OnCreate();
    void OnSize(int width, int height);
    void OnCommand(UINT id);
    void OnViewMessage();
    void PostView(int64_t start, int64_t span);
    void CopyToClipboard();
    void LoadTrainPicture();

    void DrawGrid(CDC& dc, const RECT& area, int divisions) const;
    void DrawSeries(CDC& dc, int series, const RECT& area, double minimum, double range) const;
    void DrawMarker(CDC& dc, const RECT& plot, const RECT& upper) const;
    void DrawSignalBand(CDC& dc, const RECT& band) const;
    int TimeToX(int64_t time, const RECT& area) const;

    int m_seriesCount = 0;
    int64_t m_viewStart = 0;
    int64_t m_span = 600000;
    double m_upperMinimum = 0.0;
    double m_upperRange = 100.0;
    double m_stripMinimum = 0.0;
    double m_stripRange = 100.0;
    CString m_timeFormat = "%H:%M:%S";
    CString m_valueFormat = "%.0f";
    CString m_realTimeText = "Center Realtime";
    CString m_leftTitle;
    CString m_rightTitle;
    double m_valueScale = 1.0;
    double m_valueOffset = 0.0;
    int m_timeDivisions = 3;
    int m_upperDivisions = 4;
    int m_stripDivisions = 2;
    CFont m_font;
    COleDateTime m_day{2012, 1, 5, 0, 0, 0};
    std::map<int64_t, double> m_series[kMaxSeries];
    std::map<int64_t, double> m_signals;
    std::map<int64_t, double> m_kilometrePosts;
    int64_t m_currentTime = 0;
    double m_currentValue = 0.0;
    COLORREF m_colours[kMaxSeries]{0x00C800, 0x0000FF, 0xFF0000, 0xFF00FF, 0x9B9BFF,
                                   0x00FFFF, 0xFFFFFF, 0x004B7D, 0x7D4B00, 0x7D7D7D};

    CButton m_realTimeBox;
    CScrollBar m_scrollBar;
    CButton m_zoomOutButton;
    CButton m_zoomInButton;
    CButton m_copyButton;
    CButton m_legend[kMaxSeries];
    CBrush m_legendBrushes[kMaxSeries];  // the legend boxes' backgrounds, one colour each
    CString m_legendTexts[kMaxSeries];
    bool m_legendChecked[kMaxSeries]{true, true, true, true, true, true, true, true, true, true};
    CEnBitmap m_trainPicture;

    int m_legendWidth = 50;
    int m_realTime = 1;
    // The view a scroll or a zoom posted to the chart, until its message comes; the message carries none.
    struct SPendingView {
        int64_t start = 0;
        int64_t span = 0;
    };
    std::optional<SPendingView> m_pendingView;
};
