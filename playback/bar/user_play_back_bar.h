#pragma once
#include <memory>

#include "contracts/kz_ctrl_slider.h"
#include "contracts/kz_video_playback.h"
#include "contracts/kz_video_playback_observer.h"
#include "contracts/user_playback_event_list.h"
#include "frame/theme_templates.h"
#include "platform/client/kz_video_wall.h"
#include "playback/bar/playback_bar.h"
#include "playback/bar/playback_image_buffer.h"
#include "playback/bar/playback_scroll_bar_time.h"
#include "playback/clip/playback_clip.h"
#include "playback/controls/playback_ctrls.h"
#include "playback/snapshot/playback_save_image.h"

class IPlaybackData;
class IThemeEleTextBlock;

// The playback bar "UserPlayBackBar": owns the players and the controllers of the page's lower area,
// makes the video engine or the black-box player current, and turns buttons, sliders, time-line and
// player messages into player calls. A class that cannot be created leaves its feature off. UI thread.
class CUserPlayBackBar : public IKzVideoPlaybackObserver,
                         public IVideoView_Observer,
                         public IMsgKzCtrlSlider,
                         public IMsgPlaybackClip,
                         public IUserPlaybackEventList,
                         public IPlaybackCtrlsMsg,
                         public CThemeControlUserImp<CUserPlayBackBar>,
                         public IPlaybackBar {
  public:
    CUserPlayBackBar();
    CUserPlayBackBar(const CUserPlayBackBar&) = delete;
    CUserPlayBackBar& operator=(const CUserPlayBackBar&) = delete;
    ~CUserPlayBackBar() override;

    int CreateElement(IThemeElement* parent) override;
    int DestroyElement() override;
    int OnEvent(IThemeEvent* event) override;

    // IUserPlaybackEventList.
    IThemeElement* GetElement() override { return nullptr; }
    void SetPlaybackData(IPlaybackData* data) override { m_pageData = data; }
    void Clear() override;
    void ClearOneDay() override { UseVideoEngine(); }
    void OnDayLoaded(int year, int month, int day) override;

    // IPlaybackBar.
    IUserPlaybackEventList* GetFollower() override { return this; }
    IKzVideoPlayback* GetCurrentPlayer() override { return m_current; }
    int IsClipBusy() override;
    void SetShowChecks(int video) override;
    int GetVolume() override { return m_controls != nullptr ? m_controls->GetVolume() : 0; }
    void SetVolume(int volume) override;
    void StartSound(int on) override;
    void AttachVideoView(IKzVideoPlaybackObserver* pageObserver, IKzVideoView* view) override;
    void SetSnapshotClass(CString className) override;
    void CaptureChannel(int channel) override;
    void RestartPlay() override;
    void StopPlay() override;
    void SeekTo(COleDateTime time) override;
    void ClipRange(COleDateTime start, COleDateTime end, const std::vector<int>& channels) override;
    void ShowBottomArea(int show) override;
    void SetBlackBoxData(CBlackBoxData* data, CString name, CString id) override;
    void SetBufferingOff() override { OnBuffering(0); }

    void UseVideoEngine();
    int HasDevice();

    // IKzVideoPlaybackObserver.
    int OnPlayMessage(int type, CString text) override;
    int PlayStateChange(int oldState, int newState) override;
    int OnPlayError(int kind, int code) override;
    int OnBuffering(int on) override;

    // IVideoView_Observer.
    int OnChannelSelected(int channel) override;
    int OnViewText(CString) override { return 1; }
    int OnViewChanged() override { return 1; }

    // IMsgKzCtrlSlider.
    void MoveTo(COleDateTime time) override;
    void DragTo(COleDateTime time) override;
    void ClipMarkChange(int mark, COleDateTime time) override;
    void RangeChange(COleDateTime start, COleDateTime end) override;

    // IMsgPlaybackClip.
    void OnClipEnd() override;

    // IPlaybackCtrlsMsg.
    void OnSpeedChosen(int code) override;

  private:
    int OnButtonClick(IThemeEvent* event);
    int OnSliderChange(IThemeEvent* event);
    void OpenDay(bool recorder);
    void SetSound(int on);
    void JumpBack();
    void SetClipMode(int on);
    void ShowTime(const COleDateTime& time);
    COleDateTime ViewStart();

    // The button commands, in the order the bar compares the names.
    void ZoomIn();
    void ZoomOut();
    void PlayPause();
    void Faster();
    void Slower();
    void StepPrev();
    void StepNext();
    void ShowPlayerTime();
    void Catch();
    void Play();
    void ClipOn();
    void ClipOff();
    void ClipOk();
    void ClipEx();
    void GiveClipRange();
    void ToggleSound();
    void OpenSoundPopup();
    void ToggleInfoPane();
    void ZoomStep();
    void OpenSpeedMenu();
    void OpenLayoutChooser();
    void Nothing() {}
    // Puts the client's layout chooser into its pop-up; without the class the layout button stays hidden.
    void AttachLayoutChooser();
    void ShowLayoutButton();

    struct SButtonCommand;
    static const SButtonCommand kButtonCommands[];

    IThemeEleTextBlock* m_infoText = nullptr;
    IKzVideoPlayback* m_current = nullptr;
    std::unique_ptr<IKzVideoPlayback> m_blackBoxPlayer;
    std::unique_ptr<IKzVideoPlayback> m_videoEngine;
    std::unique_ptr<IPlaybackClip> m_clip;
    std::unique_ptr<IPlaybackSaveImage> m_saveImage;
    IKzVideoView* m_view = nullptr;
    // The client's chooser, held by its pop-up; null when the client has none.
    IUserVideoLayout* m_layoutChooser = nullptr;
    COleDateTime m_lastPlayTime;
    int m_resumeAfterScroll = 0;
    int m_closing = 0;
    bool m_firingClip = false;  // the posted clip event is being fired to the handlers
    int m_jumpBackSeconds = 5;
    std::unique_ptr<IPlaybackImageBuffer> m_buffer;
    std::unique_ptr<IPlaybackScrollBarTime> m_scrollBar;
    std::unique_ptr<IPlaybackCtrls> m_controls;
    int m_dragging = 0;
    IPlaybackData* m_pageData = nullptr;
    IKzCtrlSlider* m_slider = nullptr;
    IThemeElement* m_clickedElement = nullptr;
    CString m_snapshotClass;
};
