/*
 * Stands in for the time-line control behind its interface and turns calls into data a test can
 * read back. Channel items, events and sensor events are appended to lists in arrival order, while
 * loading, refresh and range calls only raise counters. The current time, the channel count and
 * the zoom level keep their latest value. The remaining overrides do nothing or give a fixed
 * answer, so code under test can call them without leaving a trace. The const getters at the top
 * return copies, which a test can go through while workers go on adding.
 */
#pragma once
// A time-line that records what the workers and the page put on it. Workers call it from their
// threads, so everything it keeps is behind one lock.
#include <mutex>
#include <vector>

#include "contracts/kz_ctrl_slider.h"

namespace playback_test {

// One AddChannelItem call. The list entry is built from braces by position, so the order of these
// fields has to match that call: start and end share a type, and swapping them would still
// compile.
struct SChannelItem {
    CString tab;
    int channel;
    COleDateTime start;
    COleDateTime end;
    int type;
};

// One AddSensorEvent call, reduced to its start; the end time that comes with the call is not
// kept.
struct SSensorEvent {
    CString tab;
    COleDateTime time;
    CString key;
};

class CRecordingSlider : public IKzCtrlSlider {
  public:
    // Each getter takes the lock for itself, so two calls in a row may straddle a worker's update.
    // Lists and counters are never reset: a test that wants the effect of one step compares with
    // the value from before it.
    std::vector<SChannelItem> ChannelItems() const { return Locked(m_channelItems); }
    std::vector<COleDateTime> Events() const { return Locked(m_events); }
    std::vector<SSensorEvent> SensorEvents() const { return Locked(m_sensorEvents); }
    int ChannelCount() const { return Locked(m_channelCount); }
    int Loadings() const { return Locked(m_loadings); }
    int LoadingEnds() const { return Locked(m_loadingEnds); }
    int RangeUpdates() const { return Locked(m_rangeUpdates); }
    int Refreshes() const { return Locked(m_refreshes); }
    int ZoomLevel() const { return Locked(m_zoomLevel); }

    void SetListener(IMsgKzCtrlSlider*) override {}
    int AddRecord(int, COleDateTime, COleDateTime, int) override { return 1; }
    void SetSwitchItems(std::vector<int>*) override {}
    int Invalidate() override { return 1; }
    void SelectTab(CString, int) override {}
    int SetCurrentTime(COleDateTime time) override {
        const std::lock_guard lock(m_lock);
        m_current = time;
        return 1;
    }
    COleDateTime GetCurrentTime() override { return Locked(m_current); }
    int ZoomIn() override { return Step(+1); }
    int ZoomOut() override { return Step(-1); }
    int SetClipMode(int on) override { return on; }
    int SetClipMark(int, COleDateTime) override { return 0; }
    int GetClipRange(COleDateTime*, COleDateTime*) override { return 0; }
    // Clearing leaves the record alone: items added before a clear stay in ChannelItems, Events
    // and SensorEvents, and the channel count keeps its value.
    void ClearTab(CString) override {}
    void ClearAllTabs() override {}
    void ClearChannels() override {}
    void SetTabRange(CString, double, double) override {}
    void SetChannelCount(int count) override {
        const std::lock_guard lock(m_lock);
        m_channelCount = count;
    }
    // Both outputs stay as the caller set them, so the caller has to initialise them.
    void GetVisibleRange(COleDateTime*, COleDateTime*) override {}
    void SetVisibleRange(COleDateTime, COleDateTime) override {}
    int GetZoomLevel() override { return Locked(m_zoomLevel); }
    // Takes the code as given; only the steps of ZoomIn and ZoomOut are held to the range.
    int SetZoomLevel(int code) override {
        const std::lock_guard lock(m_lock);
        m_zoomLevel = code;
        return 1;
    }
    void SetDayRange(COleDateTime, COleDateTime) override {}
    int SetPlayTime(COleDateTime) override { return 1; }
    int HideTabArea(int) override { return 1; }
    void SetEventLayer(CString, CString, int) override {}
    void AddEvent(CString, COleDateTime) override {}
    // Begins and ends are counted apart, so a load still under way shows as a difference: two
    // begins and one end read 2 and 1.
    void BeginLoading() override { Count(m_loadings); }
    int EndLoading() override {
        Count(m_loadingEnds);
        return 1;
    }
    void SetStatusText(CString) override {}
    int Refresh() override {
        Count(m_refreshes);
        return 1;
    }
    int SetTextData(CString, int, int, int, int) override { return 1; }
    void SetSensorMask(int, int) override {}
    void AddChannelTab(CString, int) override {}
    void AddChannelItem(CString tab, int channel, COleDateTime start, COleDateTime end, int type) override {
        const std::lock_guard lock(m_lock);
        m_channelItems.push_back({tab, channel, start, end, type});
    }
    void AddEventTab(CString) override {}
    // Only the time is kept, so events of different tabs end up in one list. AddEvent, by
    // contrast, records nothing.
    void AddEventItem(CString, COleDateTime time) override {
        const std::lock_guard lock(m_lock);
        m_events.push_back(time);
    }
    void AddSensorTab(CString, std::vector<SChartField>*) override {}
    void AddSensorEvent(CString tab, COleDateTime start, COleDateTime, CString key) override {
        const std::lock_guard lock(m_lock);
        m_sensorEvents.push_back({tab, start, key});
    }
    void AddStateItem(CString, COleDateTime, CString) override {}
    int GetSensorList(CString, std::vector<SChartField>*) override { return 0; }
    int SetSensorList(CString, std::vector<SChartField>*) override { return 0; }
    void AddLineTab(CString, std::vector<SChartField>*, int) override {}
    void GetTabFields(CString, std::vector<SChartField>*) override {}
    void SetTabFields(CString, std::vector<SChartField>*) override {}
    void AddStateTab(CString, std::vector<SStateName>*, std::vector<int>*) override {}
    int SetStateColours(CString, int, std::vector<int>*) override { return 0; }
    int AddStateSeries(CString, std::vector<SStateName>*, std::vector<int>*) override { return 1; }
    void SetBlackBoxData(CBlackBoxData*) override {}
    void AddTrainTab(CString, std::vector<SChartField>*) override {}
    void UpdateDataRanges() override { Count(m_rangeUpdates); }
    void SetTickMarks(std::vector<STickMark*>) override {}
    int ShowClipMarkTip(int, int) override { return 0; }
    void CenterCurrentTime() override {}

  private:
    // The value comes in by reference so that it is first read under the lock; the returned copy
    // is complete before the guard lets go.
    template <class T>
    T Locked(const T& value) const {
        const std::lock_guard lock(m_lock);
        return value;
    }
    void Count(int& counter) {
        const std::lock_guard lock(m_lock);
        ++counter;
    }
    // A step past either end leaves the level as it is and still answers 1: at level 8, ZoomIn
    // works out 9 and stays at 8; at 0, ZoomOut works out -1 and stays at 0.
    int Step(int direction) {
        const std::lock_guard lock(m_lock);
        const int level = m_zoomLevel + direction;
        if (level >= 0 && level <= kFinestLevel) {
            m_zoomLevel = level;
        }
        return 1;
    }

    static constexpr int kFinestLevel = 8;
    // Mutable so that the const getters can lock it. It is not recursive: a method that holds it
    // must not call Locked, Count or Step.
    mutable std::mutex m_lock;
    std::vector<SChannelItem> m_channelItems;
    std::vector<COleDateTime> m_events;
    std::vector<SSensorEvent> m_sensorEvents;
    COleDateTime m_current;
    int m_channelCount = 0;
    int m_loadings = 0;
    int m_loadingEnds = 0;
    int m_rangeUpdates = 0;
    int m_refreshes = 0;
    int m_zoomLevel = 0;
};

}  // namespace playback_test
