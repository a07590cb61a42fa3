#pragma once
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "contracts/kz_video_playback.h"
#include "contracts/timer_player_feed.h"
#include "frame/model/dvr_object.h"
#include "frame/owned_thread.h"

class IThemeElement;

// A black-box player driven by a worker thread: at the interval of the current speed it posts an
// Event_Thread_Info to its target element, whose handler does the stepping. Only a client creates it,
// by class name, and hands it data and a target through IKzTimerPlayerFeed.
class CKzPlaybackTimer : public IKzVideoPlayback,
                         public IKzTimerPlayerFeed,
                         public CDVRObject<CKzPlaybackTimer, IDVRObject, 1> {
  public:
    CKzPlaybackTimer() = default;
    // Copies the settings, the data and the target; never the worker, which stays with its player.
    CKzPlaybackTimer(const CKzPlaybackTimer&) = delete;
    CKzPlaybackTimer& operator=(const CKzPlaybackTimer& other);
    ~CKzPlaybackTimer() override;

    void SetTimerData(CBlackBoxData* data) override { m_data = data; }
    void SetTimerTarget(IThemeElement* target) override { m_target.store(target); }

    int Reserved1(int) override { return 0; }
    int GetChannelCount() override { return kNotSupported; }
    void SetPlayChannels(std::vector<int>*) override {}
    int Create(IKzVideoView*) override { return kNotSupported; }
    int OpenNetDevice(CString, int, CString) override { return kNotSupported; }
    int OpenLocalSource(CString, CString, CString, int) override { return kNotSupported; }
    void SetChannelCount(int) override {}
    void SetCodeType(int) override {}
    int Start() override;
    int Play() override;
    int Stop() override;
    int Pause(int on) override;
    int Reserved3() override { return 1; }
    void Close() override;
    void Reserved4() override {}
    int PlayPause() override;
    EPlayState GetState() override { return m_state; }
    int SeekTo(COleDateTime time) override;
    int GetTime(COleDateTime& time) override;
    int SetSpeed(int speed) override;
    int GetSpeed() override { return m_speed; }
    int StepNext() override { return kNotSupported; }
    int StepPrev() override { return kNotSupported; }
    int SetSound(int) override { return kNotSupported; }
    int GetSound() override { return kNotSupported; }
    int SetCurrentChannel(int) override { return kNotSupported; }
    int SetVolume(int) override { return kNotSupported; }
    int Reserved5() override { return kNotSupported; }
    int Reconnect() override { return kNotSupported; }
    int Reserved6(int, int, int, int) override { return kNotSupported; }
    int Reserved7(int, int, int, int) override { return kNotSupported; }
    int CaptureImage(int, CString) override { return 0; }
    int CaptureImageEx(int, CString, int) override { return 1; }
    int StartClip(CString, COleDateTime, COleDateTime, int) override { return 0; }
    int StopClip() override { return 0; }
    int GetClipProgress(int*, int*) override { return 0; }
    int SetMosaicsPara(int, std::vector<RECT>*, int, int, int) override { return 0; }
    int GetMosaicsPara(int, std::vector<RECT>*, int*, int*, int*) override { return 0; }
    int SetMosaicsMode(int, int) override { return 0; }

  private:
    static constexpr int kNotSupported = -1;
    static constexpr int kFirstInterval = 1000;

    static UINT RunWorker(LPVOID player);
    void ChangeState(EPlayState state);
    void RequestStop();
    void JoinWorker();

    // Read by the worker: the stop flag, once set, is never cleared.
    std::atomic<bool> m_stop{false};
    std::mutex m_wakeMutex;
    std::condition_variable m_wake;
    std::atomic<int> m_intervalMs{kFirstInterval};
    int m_speed = 1;
    std::unique_ptr<COwnedThread> m_worker;
    EPlayState m_state = EPlayState::Closed;
    COleDateTime m_currentTime{0.0};
    // Borrowed from the creator.
    CBlackBoxData* m_data = nullptr;
    int m_currentIndex = 0;
    int m_speedId = -1;
    int m_gpsXId = -1;
    int m_gpsYId = -1;
    std::atomic<IThemeElement*> m_target{nullptr};
};
