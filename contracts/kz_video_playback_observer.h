#pragma once
#include "platform/window/cstring.h"

// What a player reports, on the thread that changes its state. An observer overrides what it needs;
// the defaults are what the client's video engine expects from an observer that does not care.
class IKzVideoPlaybackObserver {
  public:
    // Type 0 is the play-time record, type 2 the information text of the current frame (a JSON object);
    // other types are the video engine's.
    virtual int OnPlayMessage(int type, CString text) {
        (void)type;
        (void)text;
        return 0;
    }
    // The recorder's version record, a text table.
    virtual int OnVersionInfo(CString text) {
        (void)text;
        return 0;
    }
    virtual int PlayStateChange(int oldState, int newState) {
        (void)oldState;
        (void)newState;
        return 0;
    }
    // The video engine asks whether an existing clip file may be overwritten.
    virtual int OnAskOverwrite() { return -1; }
    // The video engine asks whether a clip should go on after a problem with its folder.
    virtual int OnAskContinue() { return -1; }
    virtual int OnPlayError(int kind, int code) {
        (void)kind;
        (void)code;
        return -1;
    }
    // 1 while the player is buffering, 0 when it stopped.
    virtual int OnBuffering(int on) {
        (void)on;
        return -1;
    }

  protected:
    ~IKzVideoPlaybackObserver() = default;
};

// Kinds of OnPlayMessage.
inline constexpr int kPlayMessagePlayTime = 0;
inline constexpr int kPlayMessageFrameInfo = 2;

// Kinds of OnPlayError.
enum class EPlayErrorKind : int {
    Disconnected = 0,
    FileCannotOpen = 1,
    RecorderBusy = 2,
    RecorderError = 3,  // the code says which
};
