#pragma once
#include <utility>

#include "frame/model/theme_event.h"

// The day a worker's event belongs to. The page's day changes while events of the day it left may
// still wait in the queue; their stamp no longer matches, and the page drops them unread.
class CDayStamp {
  public:
    explicit CDayStamp(int daySerial) : m_daySerial(daySerial) {}
    virtual ~CDayStamp() = default;
    int GetDaySerial() const { return m_daySerial; }

  private:
    int m_daySerial;
};

// A thread event carrying the day stamp of the work that posted it.
template <class Event>
class TDayStamped final : public Event, public CDayStamp {
  public:
    template <class... Args>
    explicit TDayStamped(int daySerial, Args&&... args)
        : Event(std::forward<Args>(args)...), CDayStamp(daySerial) {}
};

// The stamp of an event, or null for an event that carries none.
inline const CDayStamp* DayStampOf(IThemeEvent* event) {
    return dynamic_cast<const CDayStamp*>(event);
}
