#pragma once
#include <vector>

#include "platform/window/cstring.h"

class IKzVideoPlaybackObserver;

// The observers of a player, in the order they were registered. They are borrowed: the list lives and
// dies with the player and nobody removes an entry.
class IKzVideoPlaybackSubject {
  public:
    // Appends without looking for a null or repeated pointer: an observer registered twice hears twice.
    void AddObserver(IKzVideoPlaybackObserver* observer) { m_observers.push_back(observer); }
    const std::vector<IKzVideoPlaybackObserver*>& GetObservers() const { return m_observers; }

  protected:
    ~IKzVideoPlaybackSubject() = default;

  private:
    std::vector<IKzVideoPlaybackObserver*> m_observers;
};

// The module's players report through these; the video engine has its own. Each calls every observer
// in list order and returns 1.
int SendPlayMessage(IKzVideoPlaybackSubject& subject, const CString& text);
int NotifyPlayStateChange(IKzVideoPlaybackSubject& subject, int oldState, int newState);
