/*
 * Supplies do-nothing bodies for the IKzVideoPlayback operations, so that a derived class writes
 * just those its test is about. It has no fields: no call changes what a later one answers, and
 * the order of calls does not matter. Pointers and references handed in are neither read nor
 * written.
 */
#pragma once
// A video engine for tests that plays nothing: every operation does nothing and answers 0, the
// speed is normal and the engine is closed. A test derives from it and scripts only the operations
// it is about. UI thread.

#include <vector>

#include "contracts/kz_video_playback.h"

namespace test_support {

class CVideoPlaybackStandIn : public IKzVideoPlayback {
  public:
    int Reserved1(int) override { return 0; }
    int GetChannelCount() override { return 0; }
    void SetPlayChannels(std::vector<int>*) override {}
    int Create(IKzVideoView*) override { return 0; }
    int OpenNetDevice(CString, int, CString) override { return 0; }
    int OpenLocalSource(CString, CString, CString, int) override { return 0; }
    void SetChannelCount(int) override {}
    void SetCodeType(int) override {}
    int Start() override { return 0; }
    int Play() override { return 0; }
    int Stop() override { return 0; }
    int Pause(int) override { return 0; }
    int Reserved3() override { return 0; }
    void Close() override {}
    void Reserved4() override {}
    int PlayPause() override { return 0; }
    // Stays Closed even after Start or Play; a test whose code waits for another state has to
    // override this along with them.
    EPlayState GetState() override { return EPlayState::Closed; }
    int SeekTo(COleDateTime) override { return 0; }
    // Answers 0 but leaves the caller's time as it was, so a test that reads the time must
    // override it.
    int GetTime(COleDateTime&) override { return 0; }
    int SetSpeed(int) override { return 0; }
    // The speed is a fixed 1: after SetSpeed(4) it still answers 1.
    int GetSpeed() override { return 1; }
    int StepNext() override { return 0; }
    int StepPrev() override { return 0; }
    int SetSound(int) override { return 0; }
    int GetSound() override { return 0; }
    int SetCurrentChannel(int) override { return 0; }
    int SetVolume(int) override { return 0; }
    int Reserved5() override { return 0; }
    int Reconnect() override { return 0; }
    int Reserved6(int, int, int, int) override { return 0; }
    int Reserved7(int, int, int, int) override { return 0; }
    int CaptureImage(int, CString) override { return 0; }
    int CaptureImageEx(int, CString, int) override { return 0; }
    int StartClip(CString, COleDateTime, COleDateTime, int) override { return 0; }
    int StopClip() override { return 0; }
    // Neither number is filled in; the caller keeps the values it set beforehand.
    int GetClipProgress(int*, int*) override { return 0; }
    int SetMosaicsPara(int, std::vector<RECT>*, int, int, int) override { return 0; }
    int GetMosaicsPara(int, std::vector<RECT>*, int*, int*, int*) override { return 0; }
    int SetMosaicsMode(int, int) override { return 0; }
};

}  // namespace test_support
