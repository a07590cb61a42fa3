#pragma once
#include <memory>

#include "frame/model/dvr_interface.h"
#include "frame/model/dvr_object.h"
#include "playback/controls/playback_ctrl_speed.h"
#include "playback/controls/playback_ctrls_msg.h"
#include "platform/window/ole_date_time.h"

class CUserPlaybackSpeedPop;
class IThemeControlButton;
class IThemeControlSlider;
class IThemeEleTextBlock;
class IThemeElement;

// The play-control buttons and texts of the playback bar: enabled, shown and hidden by play state and
// clip mode. It handles no click itself; the bar calls it. UI thread only.
class IPlaybackCtrls : public virtual IDVRInterface {
  public:
    virtual void SetListener(IPlaybackCtrlsMsg* listener) = 0;
    virtual void Bind(IThemeElement* root) = 0;
    // 1 checks "ShowVideo", 0 "ShowCalendar", anything else neither.
    virtual void SetShowChecks(int mode) = 0;
    virtual void SetHideBottomCheck(int shown) = 0;
    virtual void ForceClip(int value) = 0;
    // Non-zero while the source has no video to snapshot, clip or hear; takes effect at the next state.
    virtual void SetNoCatch(int flag) = 0;
    virtual void SetEnabled(int on) = 0;
    virtual void OnPlay() = 0;
    virtual void OnStop() = 0;
    virtual void OnPause(int paused) = 0;
    virtual void SetTimeText(COleDateTime time) = 0;
    virtual void ReservedA() = 0;
    virtual void ReservedB() = 0;
    virtual void EnableClip(int enable) = 0;
    virtual void SetClipMode(int on) = 0;
    // 1 in clip mode; else the clip button's check, -1 without the button.
    virtual int IsClipOn() = 0;
    virtual void RefreshSpeedText() = 0;
    virtual int Faster() = 0;
    virtual int Slower() = 0;
    // -1 without a sound button.
    virtual int IsSoundOn() = 0;
    virtual void SetSound(int on) = 0;
    virtual int GetVolume() = 0;
    virtual void SetVolume(int value) = 0;
};

class CPlaybackCtrls : public IPlaybackCtrls,
                       public IPlaybackCtrlsMsg,
                       public CDVRObject<CPlaybackCtrls, IDVRObject, 1> {
  public:
    CPlaybackCtrls() = default;
    CPlaybackCtrls(const CPlaybackCtrls&) = delete;
    // Copies the flags; the bound elements, the speed object and the listener stay with their object.
    CPlaybackCtrls& operator=(const CPlaybackCtrls& other);
    ~CPlaybackCtrls() override;

    void SetListener(IPlaybackCtrlsMsg* listener) override { m_listener = listener; }
    void Bind(IThemeElement* root) override;
    void SetShowChecks(int mode) override;
    void SetHideBottomCheck(int shown) override;
    void ForceClip(int value) override { m_forceClip = value; }
    void SetNoCatch(int flag) override { m_noCatch = flag; }
    void SetEnabled(int on) override;
    void OnPlay() override;
    void OnStop() override;
    void OnPause(int paused) override;
    void SetTimeText(COleDateTime time) override;
    void ReservedA() override {}
    void ReservedB() override {}
    void EnableClip(int enable) override;
    void SetClipMode(int on) override;
    int IsClipOn() override;
    void RefreshSpeedText() override;
    int Faster() override;
    int Slower() override;
    int IsSoundOn() override;
    void SetSound(int on) override;
    int GetVolume() override;
    void SetVolume(int value) override;

    void OnSpeedChosen(int code) override;

  private:
    void SetStateText(const char* key);
    int PerNoCatch() const { return m_noCatch == 0 ? 1 : 0; }

    IThemeControlButton* m_stop = nullptr;
    IThemeControlButton* m_catch = nullptr;
    IThemeControlButton* m_play = nullptr;
    IThemeControlButton* m_pause = nullptr;
    IThemeControlButton* m_clip = nullptr;
    IThemeControlButton* m_clipSave = nullptr;
    IThemeControlButton* m_sound = nullptr;
    IThemeControlButton* m_nextFrame = nullptr;
    IThemeControlButton* m_previousFrame = nullptr;
    IThemeControlButton* m_faster = nullptr;
    IThemeControlButton* m_slower = nullptr;
    IThemeControlButton* m_showCalendar = nullptr;
    IThemeControlButton* m_showVideo = nullptr;
    IThemeControlButton* m_wmt = nullptr;
    IThemeControlButton* m_hideBottom = nullptr;
    IThemeControlButton* m_speedMenu = nullptr;
    IThemeElement* m_clipPanel = nullptr;
    IThemeElement* m_root = nullptr;
    IThemeElement* m_soundPanel = nullptr;
    IThemeElement* m_mutedPanel = nullptr;
    IThemeControlSlider* m_volume = nullptr;
    IThemeEleTextBlock* m_stateText = nullptr;
    IThemeEleTextBlock* m_timeText = nullptr;

    IPlaybackCtrlsMsg* m_listener = nullptr;
    int m_noCatch = 0;
    int m_stopped = 1;
    // Neither 0 nor 1 at first, so that the first SetEnabled always acts.
    int m_enabled = -1;
    int m_clipMode = 0;
    int m_forceClip = 0;
    std::unique_ptr<IPlaybackCtrlSpeed> m_speed;
    CUserPlaybackSpeedPop* m_speedPop = nullptr;
};
