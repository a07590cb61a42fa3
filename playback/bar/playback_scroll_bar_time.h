#pragma once
#include "frame/model/dvr_interface.h"
#include "frame/model/dvr_object.h"
#include "platform/window/cstring.h"
#include "platform/window/ole_date_time.h"

class IKzCtrlSlider;
class IThemeControlSlider;
class IThemeEleTextBlock;
class IThemeElement;

// Ties the bar's scroll bar "ScrollBar" (the day in seconds: its value is where the time-line's visible
// range starts, its page how long that range is) and the zoom label to the time-line. UI thread only.
class IPlaybackScrollBarTime : public virtual IDVRInterface {
  public:
    virtual void Init(IThemeElement* root, IKzCtrlSlider* slider) = 0;
    virtual void SetDay(COleDateTime start, COleDateTime end) = 0;
    virtual int UpdateZoom(COleDateTime start, COleDateTime end) = 0;
    virtual void Scroll(int code, int value) = 0;
    virtual COleDateTime GetViewStart() = 0;
    virtual COleDateTime GetViewEnd() = 0;
    virtual void ZoomIn() = 0;
    virtual void ZoomOut() = 0;
    virtual void SetZoomLevel(int level) = 0;
    // One level finer; from the finest back to the whole day.
    virtual void ZoomStep() = 0;
    virtual void SetTime(COleDateTime time) = 0;
    virtual void SetMode(int clip) = 0;
    virtual void ResetDay() = 0;
    virtual int GetClipRange(COleDateTime* start, COleDateTime* end) = 0;
    virtual void HideTabArea(int hide) = 0;
    virtual IKzCtrlSlider* GetSlider() = 0;
};

// Scroll codes of the scroll bar's arrows.
inline constexpr int kScrollTowardsStart = 2;
inline constexpr int kScrollTowardsEnd = 3;

// Seconds one arrow moves at a zoom level; -1 outside the levels.
int ScrollStepOfLevel(int level);
// The language key of a level's zoom label, "Sys_12H" and so on; "Sys_" for a level without a name.
CString ZoomLabelKey(int level);
// The visible range after a scroll, on the day of dayStart. False when the step would leave the day:
// such a step is dropped whole, never clamped.
bool ScrolledRange(int startSecond, int pageSeconds, int code, int level, const COleDateTime& dayStart,
                   const COleDateTime& dayEnd, COleDateTime& newStart, COleDateTime& newEnd);

class CPlaybackScrollBarTime : public IPlaybackScrollBarTime,
                               public CDVRObject<CPlaybackScrollBarTime, IDVRObject, 1> {
  public:
    CPlaybackScrollBarTime();
    CPlaybackScrollBarTime(const CPlaybackScrollBarTime&) = delete;
    // Copies the day and the play range; the bound elements stay with their object.
    CPlaybackScrollBarTime& operator=(const CPlaybackScrollBarTime& other);

    void Init(IThemeElement* root, IKzCtrlSlider* slider) override;
    void SetDay(COleDateTime start, COleDateTime end) override;
    int UpdateZoom(COleDateTime start, COleDateTime end) override;
    void Scroll(int code, int value) override;
    COleDateTime GetViewStart() override { return m_playStart; }
    COleDateTime GetViewEnd() override { return m_playEnd; }
    void ZoomIn() override;
    void ZoomOut() override;
    void SetZoomLevel(int level) override;
    void ZoomStep() override;
    void SetTime(COleDateTime time) override;
    void SetMode(int clip) override;
    void ResetDay() override;
    int GetClipRange(COleDateTime* start, COleDateTime* end) override;
    void HideTabArea(int hide) override;
    IKzCtrlSlider* GetSlider() override { return m_slider; }

  private:
    IThemeControlSlider* m_scrollBar = nullptr;
    IThemeEleTextBlock* m_zoomLabel = nullptr;
    IKzCtrlSlider* m_slider = nullptr;
    COleDateTime m_dayStart;
    COleDateTime m_dayEnd;
    COleDateTime m_playStart;
    COleDateTime m_playEnd;
};
