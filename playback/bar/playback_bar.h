#pragma once
#include <vector>

#include "platform/window/cstring.h"
#include "platform/window/ole_date_time.h"

class CBlackBoxData;
class IKzVideoPlayback;
class IKzVideoPlaybackObserver;
class IKzVideoView;
class IUserPlaybackEventList;

// What the playback page asks of its bar, the child "PlayBackBar". UI thread only.
class IPlaybackBar {
  public:
    // The bar's side of the page's fan-out.
    virtual IUserPlaybackEventList* GetFollower() = 0;
    // The player all commands go to: the video engine, or the black-box player of an opened GPS file.
    virtual IKzVideoPlayback* GetCurrentPlayer() = 0;
    // Clip mode is on or the clip configuration is open: a clip must not be disturbed.
    virtual int IsClipBusy() = 0;
    // 1 the video side checked, 0 the calendar side.
    virtual void SetShowChecks(int video) = 0;
    virtual int GetVolume() = 0;
    virtual void SetVolume(int volume) = 0;
    // Switches the current player's sound and shows the same state on the sound button.
    virtual void StartSound(int on) = 0;
    virtual void AttachVideoView(IKzVideoPlaybackObserver* pageObserver, IKzVideoView* view) = 0;
    virtual void SetSnapshotClass(CString className) = 0;
    virtual void CaptureChannel(int channel) = 0;
    virtual void RestartPlay() = 0;
    virtual void StopPlay() = 0;
    virtual void SeekTo(COleDateTime time) = 0;
    virtual void ClipRange(COleDateTime start, COleDateTime end, const std::vector<int>& channels) = 0;
    virtual void ShowBottomArea(int show) = 0;
    // Makes the black-box player current with the data of an opened GPS file.
    virtual void SetBlackBoxData(CBlackBoxData* data, CString name, CString id) = 0;
    virtual void SetBufferingOff() = 0;

  protected:
    ~IPlaybackBar() = default;
};
