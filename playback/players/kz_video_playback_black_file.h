#pragma once
#include <memory>

#include "contracts/kz_video_playback.h"
#include "frame/model/dvr_object.h"
#include "platform/data/message_wnd.h"

// The player of an opened GPS file: no video, it walks through the GPS samples at the pace of its
// speed and reports each sample's time like a video's play time. Paced by a one-shot timer of a hidden
// window, re-armed after each tick so that a slow observer never queues ticks. UI thread only; every
// operation is safe without data.
class CKzVideoPlaybackBlackFile : public IKzVideoPlayback,
                                  public CDVRObject<CKzVideoPlaybackBlackFile, IDVRObject, 1>,
                                  public IFMessageWndMsg {
  public:
    CKzVideoPlaybackBlackFile();
    CKzVideoPlaybackBlackFile(const CKzVideoPlaybackBlackFile&) = delete;
    // Copies the position, speed and data; the window and the observers stay with their player.
    CKzVideoPlaybackBlackFile& operator=(const CKzVideoPlaybackBlackFile& other);
    ~CKzVideoPlaybackBlackFile() override;

    int Reserved1(int) override { return 0; }
    int GetChannelCount() override { return 0; }
    void SetPlayChannels(std::vector<int>*) override {}
    int Create(IKzVideoView* view) override;
    int OpenNetDevice(CString, int, CString) override { return 1; }
    int OpenLocalSource(CString, CString, CString, int) override { return 1; }
    int SetBlackBoxData(CBlackBoxData* data) override;
    void SetChannelCount(int) override {}
    void SetCodeType(int) override {}
    int Start() override { return 0; }
    int Play() override;
    int Stop() override;
    int Pause(int on) override;
    int Reserved3() override { return 1; }
    void Close() override {}
    void Reserved4() override {}
    int PlayPause() override;
    EPlayState GetState() override { return m_state; }
    int SeekTo(COleDateTime time) override;
    int GetTime(COleDateTime& time) override;
    int SetSpeed(int speed) override;
    int GetSpeed() override { return m_speed; }
    int StepNext() override;
    int StepPrev() override;
    int SetSound(int) override { return 1; }
    int GetSound() override { return 1; }
    int SetCurrentChannel(int) override { return 1; }
    int SetVolume(int) override { return 1; }
    int Reserved5() override { return 0; }
    int Reconnect() override { return 1; }
    int Reserved6(int, int, int, int) override { return 0; }
    int Reserved7(int, int, int, int) override { return 0; }
    int CaptureImage(int, CString) override { return 0; }
    int CaptureImageEx(int, CString, int) override { return 0; }
    int StartClip(CString, COleDateTime, COleDateTime, int) override { return 0; }
    int StopClip() override { return 0; }
    int GetClipProgress(int*, int*) override { return 0; }
    int SetMosaicsPara(int, std::vector<RECT>*, int, int, int) override { return 0; }
    int GetMosaicsPara(int, std::vector<RECT>*, int*, int*, int*) override { return 0; }
    int SetMosaicsMode(int, int) override { return 0; }
    int IsOpen() override { return 1; }

    int OnWndMessage(uint32_t, uint32_t, uint32_t) override { return 1; }
    void OnWndTimer(uint32_t timerId) override;

    int GetIntervalMs() const { return m_intervalMs; }

  private:
    void ChangeState(EPlayState state);
    void ArmTimer();
    void KillTimer();
    int FirstIndex(int id) const;
    int LastIndex(int id) const;
    COleDateTime TimeOfIndex(int index) const;
    void ReportIndex(int index);
    void StopAtLastSample();

    EPlayState m_state = EPlayState::Closed;
    COleDateTime m_currentTime{0.0};
    int m_intervalMs = 1000;
    std::unique_ptr<CFMessageWnd> m_window;
    int m_currentIndex = 0;
    int m_gpsXId = -1;
    int m_gpsYId = -1;
    int m_speed = 1;
    CBlackBoxData* m_data = nullptr;  // borrowed
    int m_seeking = 0;
    // Played to the end: stopped on the last sample, from which the next Play starts over.
    bool m_playedToEnd = false;
};

// Milliseconds between samples at a speed code: 1000 / n for n > 0, -n x 1000 otherwise.
int BlackFileIntervalOfSpeed(int speed);
