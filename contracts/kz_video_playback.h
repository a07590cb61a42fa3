#pragma once
#include <vector>

#include "contracts/kz_video_playback_subject.h"
#include "contracts/play_state.h"
#include "contracts/video_window_msg.h"
#include "frame/model/dvr_interface.h"
#include "platform/window/cstring.h"
#include "platform/window/ole_date_time.h"
#include "platform/window/win32.h"

class CBlackBoxData;
class IKzVideoView;

// A player: the client's video engine, created by class name in another module, or one of the
// module's black-box players. The slot order is the video engine's and every operation keeps its
// place, the reserved ones too. Mosaic regions are rectangles in percent of the picture. UI thread.
class IKzVideoPlayback : public IVideoWindoMsg, public IKzVideoPlaybackSubject, public virtual IDVRInterface {
  public:
    virtual int Reserved1(int value) = 0;
    virtual int GetChannelCount() = 0;
    // The channel numbers to show; the list is the page's and stays valid.
    virtual void SetPlayChannels(std::vector<int>* channels) = 0;
    // Creates the player's windows under the client's video view.
    virtual int Create(IKzVideoView* view) = 0;
    virtual int OpenNetDevice(CString deviceName, int deviceParam, CString videoKey) = 0;
    // fileMode is 1 for an opened file.
    virtual int OpenLocalSource(CString deviceName, CString source, CString videoKey, int fileMode) = 0;
    // Black-box data to play; borrowed. A player that plays none keeps nothing.
    virtual int SetBlackBoxData(CBlackBoxData* data) {
        (void)data;
        return 0;
    }
    virtual void SetChannelCount(int count) = 0;
    virtual void SetCodeType(int codeType) = 0;
    virtual int Reserved2(CString text, int first, int second) {
        (void)text;
        (void)first;
        (void)second;
        return 0;
    }
    // Starts a timer-driven player's worker.
    virtual int Start() = 0;
    virtual int Play() = 0;
    virtual int Stop() = 0;
    // 1 pauses, 0 resumes.
    virtual int Pause(int on) = 0;
    virtual int Reserved3() = 0;
    virtual void Close() = 0;
    virtual void Reserved4() = 0;
    // Plays when closed or stopped, pauses when playing, resumes when paused.
    virtual int PlayPause() = 0;
    virtual EPlayState GetState() = 0;
    virtual int SeekTo(COleDateTime time) = 0;
    // Non-zero when it delivered a time.
    virtual int GetTime(COleDateTime& time) = 0;
    // Speed code: 1 normal, n > 1 n times as fast, -n at 1/n.
    virtual int SetSpeed(int speed) = 0;
    virtual int GetSpeed() = 0;
    virtual int StepNext() = 0;
    virtual int StepPrev() = 0;
    virtual int SetSound(int on) = 0;
    virtual int GetSound() = 0;
    virtual int SetCurrentChannel(int channel) = 0;
    virtual int SetVolume(int volume) = 0;
    virtual int Reserved5() = 0;
    virtual int Reconnect() = 0;
    virtual int Reserved6(int first, int second, int third, int fourth) = 0;
    virtual int Reserved7(int first, int second, int third, int fourth) = 0;
    virtual void SetCatchImageInfo(int info) { (void)info; }
    // Writes a bitmap of the channel's current picture to the file before it returns.
    virtual int CaptureImage(int channel, CString path) = 0;
    virtual int CaptureImageEx(int channel, CString path, int flag) = 0;
    virtual int StartClip(CString folder, COleDateTime start, COleDateTime end, int option) = 0;
    virtual int StopClip() = 0;
    // Returns an EClipStatus.
    virtual int GetClipProgress(int* total, int* done) = 0;
    virtual int SetMosaicsPara(int channel, std::vector<RECT>* regions, int state, int blockWidth,
                               int blockHeight) = 0;
    // Non-zero when the channel's mask was read.
    virtual int GetMosaicsPara(int channel, std::vector<RECT>* regions, int* state, int* blockWidth,
                               int* blockHeight) = 0;
    virtual int SetMosaicsMode(int channel, int state) = 0;
    virtual int IsOpen() { return 0; }
};

// Results of GetClipProgress.
enum class EClipStatus : int {
    Failed = 0,
    Running = 1,
    Finished = 2,
    DiskFull = 3,
};

// Mosaic states as the players take them.
inline constexpr int kMosaicShown = 1;
inline constexpr int kMosaicHidden = -1;
inline constexpr int kMosaicUnset = 0;
