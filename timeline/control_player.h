#pragma once
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "contracts/chart_records.h"
#include "contracts/chart_store.h"
#include "contracts/kz_ctrl_slider.h"
#include "platform/window/gdi_object.h"
#include "platform/window/wnd.h"
#include "timeline/chart_layers.h"
#include "timeline/time_axis.h"
#include "timeline/timeline_painters.h"
#include "timeline/train_chart_ctrl.h"

// One row of the channel rows: the recorded segments of a camera channel (row n + 1 for channel n), or of
// every channel (row 0, the summary row). The painter fills in the geometry.
struct SChannelRow {
    std::vector<SRecordSegment> segments;
    RECT rect{0, 0, 0, 0};
    COleDateTime visibleStart;
    COleDateTime visibleEnd;
    double pixelsPerSecond = 0.0;
    COLORREF background = 0x525252;
};

// The playback page's time-line: an owner-drawn child window that shows one day, its recordings, events
// and black-box tabs, and reports what the operator does with mouse and keys to one listener.
//
// The window, its painting, input, timers and hooks belong to the UI thread. Workers call the data
// operations while it paints: one lock guards the rows, the tab store, the layers, the loading state and
// the value ranges. Nothing else is locked while it is held, and no listener is called under it.
class CControlPlayer : public CWnd, public IKzCtrlSlider {
  public:
    CControlPlayer();
    ~CControlPlayer() override;

    int Create(CWnd* parent);

    LRESULT WindowProc(UINT message, WPARAM wparam, LPARAM lparam) override;

    // Hooks a theme wrapper fills in; the plain window draws nothing in them.
    virtual void DrawThumb(CDC& dc, int left, int top, int right, int bottom);
    virtual void ShowLoadingImage(CDC& dc, int left, int top, int right, int bottom);
    virtual void LayoutTabArea(int height);
    virtual void DrawChannelPageUp(CDC& dc, int left, int top, int right, int bottom);
    virtual void DrawChannelPageDown(CDC& dc, int left, int top, int right, int bottom);
    virtual void DrawChannelPageUpMove(CDC& dc, int left, int top, int right, int bottom);
    virtual void DrawChannelPageDownMove(CDC& dc, int left, int top, int right, int bottom);
    virtual void Draw(CDC& dc);
    virtual int StepRowScroll();
    virtual void ShowChannelScrollBar(int show);
    virtual int SetFirstRow(int row);
    virtual void ResetChannelScrollBar();
    virtual void DrawClipMark(CDC& dc, int left, int top, int right, int bottom);
    virtual void LayoutCheckBoxes(int count, int kind, int left, int top, int right, int bottom);
    virtual void SetCheckStates(const int* states);
    virtual void SetSliderMode(int mode);
    virtual void ShowClipTip(int left, int top, int right, int bottom, int show);

    // IKzCtrlSlider
    void SetListener(IMsgKzCtrlSlider* listener) override;
    int AddRecord(int channel, COleDateTime start, COleDateTime end, int type) override;
    void SetSwitchItems(std::vector<int>* rows) override;
    int Invalidate() override;
    void SelectTab(CString id, int skipLayout) override;
    int SetCurrentTime(COleDateTime time) override;
    COleDateTime GetCurrentTime() override;
    int ZoomIn() override;
    int ZoomOut() override;
    int SetClipMode(int on) override;
    int SetClipMark(int mark, COleDateTime time) override;
    int GetClipRange(COleDateTime* first, COleDateTime* second) override;
    void ClearTab(CString id) override;
    void ClearAllTabs() override;
    void ClearChannels() override;
    void SetTabRange(CString id, double minimum, double maximum) override;
    void SetChannelCount(int count) override;
    void GetVisibleRange(COleDateTime* start, COleDateTime* end) override;
    void SetVisibleRange(COleDateTime start, COleDateTime end) override;
    int GetZoomLevel() override;
    int SetZoomLevel(int code) override;
    void SetDayRange(COleDateTime start, COleDateTime end) override;
    int SetPlayTime(COleDateTime time) override;
    int HideTabArea(int hide) override;
    void SetEventLayer(CString tab, CString name, int value) override;
    void AddEvent(CString tab, COleDateTime time) override;
    void BeginLoading() override;
    int EndLoading() override;
    void SetStatusText(CString text) override;
    int Refresh() override;
    int SetTextData(CString text, int first, int second, int third, int fourth) override;
    void SetSensorMask(int mask, int rows) override;
    void AddChannelTab(CString id, int count) override;
    void AddChannelItem(CString tab, int channel, COleDateTime start, COleDateTime end, int type) override;
    void AddEventTab(CString id) override;
    void AddEventItem(CString tab, COleDateTime time) override;
    void AddSensorTab(CString id, std::vector<SChartField>* fields) override;
    void AddSensorEvent(CString tab, COleDateTime start, COleDateTime end, CString key) override;
    void AddStateItem(CString tab, COleDateTime time, CString key) override;
    int GetSensorList(CString tab, std::vector<SChartField>* fields) override;
    int SetSensorList(CString tab, std::vector<SChartField>* fields) override;
    void AddLineTab(CString id, std::vector<SChartField>* fields, int sameScale) override;
    void GetTabFields(CString tab, std::vector<SChartField>* fields) override;
    void SetTabFields(CString tab, std::vector<SChartField>* fields) override;
    void AddStateTab(CString id, std::vector<SStateName>* names, std::vector<int>* colours) override;
    int SetStateColours(CString tab, int unused, std::vector<int>* colours) override;
    int AddStateSeries(CString tab, std::vector<SStateName>* names, std::vector<int>* colours) override;
    void SetBlackBoxData(CBlackBoxData* data) override;
    void AddTrainTab(CString id, std::vector<SChartField>* fields) override;
    void UpdateDataRanges() override;
    void SetTickMarks(std::vector<STickMark*> marks) override;
    int ShowClipMarkTip(int mark, int show) override;
    void CenterCurrentTime() override;

    // Read by tests and the wrapper.
    const CTimeAxis& Axis() const { return m_axis; }
    const CString& CurrentTabId() const { return m_currentTab; }
    double CursorX() const { return m_cursorX; }
    int FirstVisibleRow() const { return m_firstRow; }
    int VisibleRows() const { return m_visibleRows; }
    int ChannelCount() const { return m_channelCount; }
    bool IsButtonHeld() const { return m_buttonHeld; }
    // 0 none, 1 the page-up button, 2 the page-down button under the pointer.
    int PageButtonHover() const { return m_pageHover; }
    int LoadingState() const { return m_loadingState.load(); }
    const int* CheckStates() const { return m_checkStates; }
    // A copy taken under the lock.
    std::map<int, SChannelRow> RowsSnapshot();
    bool TabSnapshot(const CString& id, SChartTab* copy);
    std::vector<SChartInterval> EventBins();
    CTrainChartCtrl& TrainChart() { return m_trainChart; }
    const CString& ZoomLabel() const { return m_zoomLabel; }
    bool IsZoomLabelFlashing() const { return m_zoomFlash; }
    void SetRowScrollUp(bool up) { m_rowScrollUp = up; }
    int ClipMarkX(int mark) const { return mark == 0 ? m_clipStartX : m_clipEndX; }

    static int LeftMargin();
    static int RightMargin();

  protected:
    // The time-line's own paint pass, into the kept back buffer, which is then copied to the target once.
    void DrawTimeline(CDC& dc);
    // Drawn over the time-line in the back buffer, just before the copy; the wrapper's elements go here.
    virtual void PaintOverlay(CDC& dc);

    bool OnUiThread() const;

    bool m_fourLevelFlagSet = false;
    // Set by a worker's SetChannelCount under the lock, which painting holds too; read by input and the
    // wrapper on the UI thread.
    std::atomic<int> m_visibleRows{4};
    std::atomic<int> m_firstRow{1};
    bool m_rowScrollUp = false;
    CString m_currentTab;

  private:
    struct SGdi;

    // The state of one paint pass, so that the painters work on plain values.
    void Layout();
    // SelectTab without taking the keyboard focus.
    void ShowTab(CString id, int skipLayout);
    void NotifyRangeChange();
    void ScrollVisibleRange(int seconds, bool backwards);
    void FollowCursor();
    void AfterZoomChange(bool flash);
    void FlashZoomLabel();
    void UpdateZoomLabel();
    void InvalidateWhole();
    void RecreateRows(int count);
    void FitValueRange();
    void RecomputeMargins();
    void SetValueScale(double maximum, double minimum);
    double ValueScaleFor(double maximum, double minimum) const;
    void CreateTab(const CString& id, const CString& title, const CString& unit, int decimals, int type,
                   int sameScale);
    SChartTab& TabFor(const CString& id);
    SChartTab* FindTab(const CString& id);
    void SetValueSeries(const CString& id, const SChartField& field);
    void BuildTabCurves(SChartTab& tab);
    void CreateTrainChart();
    void FeedTrainChart();

    // Painting; all under the lock.
    void PaintChannelRows(CDC& dc);
    void PaintCursorAndMarks(CDC& dc);
    void PaintClipMarks(CDC& dc);
    // Where a clip mark at this time stands on the window, in pixels.
    int PlaceOfClipMark(const COleDateTime& at) const;
    void PaintClipMarkTip(CDC& dc);
    void PaintClipHint(CDC& dc, const RECT& markRect, bool leftSide, const CString& text, int textWidth);
    void PaintTabArea(CDC& dc);
    void PaintValueCurves(CDC& dc, SChartTab& tab);
    void PaintSensorRows(CDC& dc, SChartTab& tab);
    void CleanMargins(CDC& dc);
    void PaintLegend(CDC& dc);
    void PaintReadOut(CDC& dc);
    void PaintZoomOrLoading(CDC& dc);
    POINT PointToXY(const COleDateTime& time, double value, const SChartTab& tab) const;
    // A zoomed-out curve's thinned runs, made again only when its points or the picture's scale change.
    const std::vector<std::vector<POINT>>& ThinnedRuns(const SChartTab& tab, const SChartSeries& series);
    bool IsValueTab(const CString& id) const;

    // Input.
    void OnLButtonDown(int x, int y);
    void OnLButtonUp(int x, int y);
    void OnRButtonDown(int x);
    void OnRButtonUp();
    void OnMouseMove(WPARAM flags, int x, int y);
    void TrackMouseLeave();
    void OnMouseLeave();
    void OnEdgeDrag(int x);
    void OnRightDragPan(int x);
    bool OnMouseWheel(int delta, int screenX, int screenY);
    void OnKeyDown(WPARAM key);
    void OnTimer(UINT_PTR id);
    void OnSize();

    std::mutex m_lock;
    // The time-line is made on the UI thread, like every element; workers call it before its window
    // exists as well as after.
    DWORD m_uiThread = GetCurrentThreadId();

    CTimeAxis m_axis;
    RECT m_client{0, 0, 0, 0};
    RECT m_axisRect{0, 0, 0, 0};
    RECT m_rowsRect{0, 0, 0, 0};
    RECT m_headerRect{0, 0, 0, 0};
    RECT m_trainRect{0, 0, 0, 0};
    RECT m_checkBoxArea{0, 0, 0, 0};

    CString m_zoomLabel;
    CString m_statusText;
    bool m_zoomFlash = false;

    COleDateTime m_cursorTime;
    double m_cursorX = 30.0;

    bool m_buttonHeld = false;
    bool m_dragging = false;
    double m_rightAnchorX = 0.0;
    bool m_autoScrollBackwards = false;
    double m_autoScrollDistance = 0.0;
    bool m_rowsHover = false;
    int m_pageHover = 0;

    int m_clipMode = 0;
    COleDateTime m_clipStart;
    COleDateTime m_clipEnd;
    int m_clipStartX = 30;
    int m_clipEndX = 30;
    int m_grabbedMark = -1;
    RECT m_clipStartRect{0, 0, 0, 0};
    RECT m_clipEndRect{0, 0, 0, 0};
    int m_tipMark = -1;

    IMsgKzCtrlSlider* m_listener = nullptr;

    std::map<int, SChannelRow> m_rows;
    std::atomic<int> m_channelCount{4};  // written by workers, read by ClearChannels and Create

    std::map<CString, SChartTab> m_tabs;
    std::vector<CString> m_tabOrder;
    bool m_tabAreaHidden = false;
    std::atomic<int> m_loadingState{2};
    std::atomic<bool> m_trainShown{false};  // read by Invalidate on any thread
    double m_valueScale = 1.0;

    CChartEventLayer m_eventLayer;
    CChartTickLayer m_tickLayer;
    CChartSwitchLayer m_switchLayer;

    CBlackBoxData* m_blackBox = nullptr;
    int m_sensorMask = 0xFF;
    int m_sensorRows = 8;
    int m_checkStates[3]{1, 1, 1};

    std::unique_ptr<SGdi> m_gdi;
    CBackBuffer m_backBuffer;  // UI thread only

    // What the thinned runs of a curve were made from.
    struct SCurveKey {
        uint64_t revision = 0;
        COleDateTime visibleStart;
        COleDateTime visibleEnd;
        double pixelsPerSecond = 0.0;
        int leftMargin = 0;
        LONG bottom = 0;
        double minimum = 0.0;
        double valueScale = 0.0;
        bool operator==(const SCurveKey& other) const;
    };
    struct SCurveRuns {
        SCurveKey key;
        bool made = false;
        std::vector<std::vector<POINT>> runs;
    };
    // By tab id and series key; painted under the lock.
    std::map<CString, SCurveRuns> m_curveRuns;
    CTrainChartCtrl m_trainChart;  // UI thread only
};
