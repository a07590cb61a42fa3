#pragma once
#include <vector>

#include "contracts/chart_records.h"
#include "platform/window/cstring.h"
#include "platform/window/ole_date_time.h"

class IMsgKzCtrlSlider;
class CBlackBoxData;

// The time-line of the playback page. Owner-drawn on the UI thread; the data operations (rows, items,
// tabs, loading, ranges, Refresh and Invalidate) may also be called by the search and download
// workers while the UI thread paints. Tab ids and keys are passed by value, vectors by pointer. The
// slot order is fixed for every caller.
class IKzCtrlSlider {
  public:
    // Keeps the listener, borrowed; null is ignored.
    virtual void SetListener(IMsgKzCtrlSlider* listener) = 0;
    // Appends a segment to the channel's row and to the summary row. Returns 1.
    virtual int AddRecord(int channel, COleDateTime start, COleDateTime end, int type) = 0;
    virtual void SetSwitchItems(std::vector<int>* rows) = 0;
    virtual int Invalidate() = 0;
    virtual void SelectTab(CString id, int skipLayout) = 0;
    // Moves the play cursor. Returns 1.
    virtual int SetCurrentTime(COleDateTime time) = 0;
    virtual COleDateTime GetCurrentTime() = 0;
    virtual int ZoomIn() = 0;
    virtual int ZoomOut() = 0;
    // Returns the mode now in force.
    virtual int SetClipMode(int on) = 0;
    // mark 0 start, 1 end; 0 when clip mode is off.
    virtual int SetClipMark(int mark, COleDateTime time) = 0;
    // The clip range, earlier first; 0 when the marks are equal.
    virtual int GetClipRange(COleDateTime* first, COleDateTime* second) = 0;
    virtual void ClearTab(CString id) = 0;
    virtual void ClearAllTabs() = 0;
    virtual void ClearChannels() = 0;
    // Value range of a tab and of its twin id + "N".
    virtual void SetTabRange(CString id, double minimum, double maximum) = 0;
    virtual void SetChannelCount(int count) = 0;
    virtual void GetVisibleRange(COleDateTime* start, COleDateTime* end) = 0;
    virtual void SetVisibleRange(COleDateTime start, COleDateTime end) = 0;
    // Zoom level as a code 0..8.
    virtual int GetZoomLevel() = 0;
    virtual int SetZoomLevel(int code) = 0;
    virtual void SetDayRange(COleDateTime start, COleDateTime end) = 0;
    // Returns 1.
    virtual int SetPlayTime(COleDateTime time) = 0;
    virtual int HideTabArea(int hide) = 0;
    virtual void SetEventLayer(CString tab, CString name, int value) = 0;
    virtual void AddEvent(CString tab, COleDateTime time) = 0;
    virtual void BeginLoading() = 0;
    virtual int EndLoading() = 0;
    virtual void SetStatusText(CString text) = 0;
    virtual int Refresh() = 0;
    // Does nothing; returns 1.
    virtual int SetTextData(CString text, int first, int second, int third, int fourth) = 0;
    virtual void SetSensorMask(int mask, int rows) = 0;
    virtual void AddChannelTab(CString id, int count) = 0;
    virtual void AddChannelItem(CString tab, int channel, COleDateTime start, COleDateTime end, int type) = 0;
    virtual void AddEventTab(CString id) = 0;
    virtual void AddEventItem(CString tab, COleDateTime time) = 0;
    virtual void AddSensorTab(CString id, std::vector<SChartField>* fields) = 0;
    // The end time is dropped.
    virtual void AddSensorEvent(CString tab, COleDateTime start, COleDateTime end, CString key) {
        (void)tab;
        (void)start;
        (void)end;
        (void)key;
    }
    virtual void AddStateItem(CString tab, COleDateTime time, CString key) = 0;
    // Appends one field per series; 0 for a missing tab.
    virtual int GetSensorList(CString tab, std::vector<SChartField>* fields) = 0;
    virtual int SetSensorList(CString tab, std::vector<SChartField>* fields) = 0;
    virtual void AddLineTab(CString id, std::vector<SChartField>* fields, int sameScale) = 0;
    virtual void GetTabFields(CString tab, std::vector<SChartField>* fields) = 0;
    virtual void SetTabFields(CString tab, std::vector<SChartField>* fields) = 0;
    virtual void AddStateTab(CString id, std::vector<SStateName>* names, std::vector<int>* colours) = 0;
    // 0 for a missing tab.
    virtual int SetStateColours(CString tab, int unused, std::vector<int>* colours) = 0;
    // Returns 1.
    virtual int AddStateSeries(CString tab, std::vector<SStateName>* names, std::vector<int>* colours) = 0;
    // The day's black-box data, borrowed and read while painting; never freed by the time-line.
    virtual void SetBlackBoxData(CBlackBoxData* data) = 0;
    // Appends the train fields to the caller's vector, then makes the train tab from it.
    virtual void AddTrainTab(CString id, std::vector<SChartField>* fields) = 0;
    virtual void UpdateDataRanges() = 0;
    // The marks stay the caller's.
    virtual void SetTickMarks(std::vector<STickMark*> marks) = 0;
    // mark 1 start, 2 end.
    virtual int ShowClipMarkTip(int mark, int show) = 0;
    virtual void CenterCurrentTime() = 0;

  protected:
    ~IKzCtrlSlider() = default;
};

// The time-line's listener, the playback bar. Called on the UI thread from the mouse and key handlers.
class IMsgKzCtrlSlider {
  public:
    // The operator chose a time.
    virtual void MoveTo(COleDateTime time) = 0;
    // The cursor is being dragged.
    virtual void DragTo(COleDateTime time) = 0;
    // A clip mark was dragged and released: mark 0 start, 1 end, at its new time.
    virtual void ClipMarkChange(int mark, COleDateTime time) = 0;
    // The visible range changed; at zoom level 0 it is the day range.
    virtual void RangeChange(COleDateTime start, COleDateTime end) = 0;

  protected:
    ~IMsgKzCtrlSlider() = default;
};
