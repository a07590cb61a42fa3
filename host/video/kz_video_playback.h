#pragma once
// The stand-in video engine of the client, created by class name "CKzVideoPlayback". It decodes
// nothing: each channel shows a generated moving picture with its number and the play time, over the
// recordings that the data library's search object lists for the open source's day. It keeps a real
// play clock at every speed, reports states, play time and per-frame vehicle information from the day's
// black-box samples, draws privacy masks, writes BMP snapshots and cuts clips.
//
// Clip option: the last argument of StartClip is a channel mask, bit n for channel n (0-based); 0 cuts
// every channel. Everything runs on the UI thread except the black-box download and the clip cutter.

#include <map>
#include <memory>
#include <vector>

#include "contracts/kz_video_playback.h"
#include "contracts/kz_video_playback_observer.h"
#include "frame/model/dvr_object.h"
#include "host/video/channel_picture.h"
#include "host/video/clip_cutter.h"
#include "host/video/play_clock.h"
#include "host/video/playable_ranges.h"
#include "platform/data/kz_search_day.h"
#include "frame/owned_thread.h"

class CVideoStage;

class CKzVideoPlayback : public IKzVideoPlayback, public CDVRObject<CKzVideoPlayback, IDVRObject, 1> {
  public:
    // Snapshots are taken at the recorder's picture size, with an information band below the picture.
    static constexpr int kPictureWidth = 704;
    static constexpr int kPictureHeight = 576;
    static constexpr int kSnapshotBandHeight = 140;
    static constexpr int kMaxChannels = 32;

    CKzVideoPlayback();
    // Copies the settings (speed, sound, volume, masks, channel count); never windows, source or workers.
    CKzVideoPlayback(const CKzVideoPlayback&) = delete;
    CKzVideoPlayback& operator=(const CKzVideoPlayback& other);
    ~CKzVideoPlayback() override;

    int Reserved1(int) override { return 0; }
    int GetChannelCount() override;
    void SetPlayChannels(std::vector<int>* channels) override;
    int Create(IKzVideoView* view) override;
    int OpenNetDevice(CString deviceName, int deviceParam, CString videoKey) override;
    int OpenLocalSource(CString deviceName, CString source, CString videoKey, int fileMode) override;
    void SetChannelCount(int count) override;
    void SetCodeType(int codeType) override { m_codeType = codeType; }
    int Start() override { return 0; }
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
    int GetSpeed() override { return m_clock.GetSpeed(); }
    int StepNext() override { return Step(1); }
    int StepPrev() override { return Step(-1); }
    int SetSound(int on) override;
    int GetSound() override { return m_sound; }
    int SetCurrentChannel(int channel) override;
    int SetVolume(int volume) override;
    int Reserved5() override { return 0; }
    int Reconnect() override;
    int Reserved6(int, int, int, int) override { return 0; }
    int Reserved7(int, int, int, int) override { return 0; }
    void SetCatchImageInfo(int info) override { m_catchImageInfo = info; }
    int CaptureImage(int channel, CString path) override;
    int CaptureImageEx(int channel, CString path, int flag) override;
    int StartClip(CString folder, COleDateTime start, COleDateTime end, int option) override;
    int StopClip() override;
    int GetClipProgress(int* total, int* done) override;
    int SetMosaicsPara(int channel, std::vector<RECT>* regions, int state, int blockWidth,
                       int blockHeight) override;
    int GetMosaicsPara(int channel, std::vector<RECT>* regions, int* state, int* blockWidth,
                       int* blockHeight) override;
    int SetMosaicsMode(int channel, int state) override;
    int IsOpen() override { return m_sourceOpen ? 1 : 0; }

    int GetVolume() const { return m_volume; }
    // The channel window's current picture, for those who look at what is shown; null without one.
    const CChannelPicture* GetShownPicture(int channel);

  private:
    enum class ESourceKind { Recorder, Local };

    void ChangeState(EPlayState state);
    bool OpenSource(ESourceKind kind, const CString& deviceName, const CString& source);
    bool SourceExists() const;
    // Searches the day of the time unless it is the one loaded; false when it cannot be searched.
    bool EnsureDay(const COleDateTime& time);
    void StartBlackBoxDownload();
    void StopBlackBoxDownload();
    int Step(int frames);
    void OnFrameTick();
    void ShowPosition(const COleDateTime& position, bool forceReport);
    void ReportPosition(const COleDateTime& position);
    bool ChannelHasVideo(int channel, const COleDateTime& time) const;
    std::vector<int> ShownChannels() const;
    bool IsKnownChannel(int channel) const;
    int WriteSnapshot(int channel, const CString& path);
    // The recordings of the clip's day in its range and on the channels of the option; false for none.
    bool FindClipRecordings(const COleDateTime& start, const COleDateTime& end, int option,
                            std::vector<SKzSearchFile>& chosen);
    bool MayOverwriteClip();
    CString SourceFolder() const;
    void ReportError(EPlayErrorKind kind, int code);
    static UINT RunBlackBoxDownload(LPVOID engine);

    // Settings, copied by assignment.
    int m_channelCount = 0;
    int m_codeType = 0;
    int m_sound = 0;
    int m_volume = 50;
    int m_currentChannel = 0;
    int m_catchImageInfo = 0;
    std::map<int, SChannelMask> m_masks;

    IKzVideoView* m_view = nullptr;  // the client's, borrowed
    std::unique_ptr<CVideoStage> m_stage;
    EPlayState m_state = EPlayState::Closed;
    CPlayClock m_clock;
    std::vector<int> m_playChannels;

    bool m_sourceOpen = false;
    ESourceKind m_sourceKind = ESourceKind::Recorder;
    CString m_deviceName;
    CString m_source;

    // The loaded day: its recordings and where they can be played.
    CKzSearchDay m_search;
    int m_dayKey = 0;  // year * 10000 + month * 100 + day, 0 before a day was searched
    int m_searchedChannels = 0;
    std::vector<SKzSearchFile> m_recordings;
    CPlayableRanges m_ranges;
    COleDateTime m_position;
    int m_lastReportedSecond = -1;

    // Fills the search object's black-box data of the loaded day; the UI thread reads it meanwhile.
    std::unique_ptr<COwnedThread> m_blackBoxWorker;
    COleDateTime m_blackBoxStart;
    COleDateTime m_blackBoxEnd;

    CClipCutter m_clip;
};
