#include "contracts/kz_video_playback_subject.h"

#include "contracts/kz_video_playback_observer.h"

namespace {
// An observer may register another while it is being told; the copy keeps the walk valid.
std::vector<IKzVideoPlaybackObserver*> Snapshot(const IKzVideoPlaybackSubject& subject) {
    return subject.GetObservers();
}
}  // namespace

int SendPlayMessage(IKzVideoPlaybackSubject& subject, const CString& text) {
    for (IKzVideoPlaybackObserver* observer : Snapshot(subject)) {
        if (observer != nullptr) {
            observer->OnPlayMessage(kPlayMessagePlayTime, text);
        }
    }
    return 1;
}

int NotifyPlayStateChange(IKzVideoPlaybackSubject& subject, int oldState, int newState) {
    for (IKzVideoPlaybackObserver* observer : Snapshot(subject)) {
        if (observer != nullptr) {
            observer->PlayStateChange(oldState, newState);
        }
    }
    return 1;
}
