#pragma once
#include "platform/window/ole_date_time.h"

class CBlackBoxData;

// The CAN-bus state panel of the playback page, the element "CanBusState". UI thread only.
class ICanStatePanel {
  public:
    // The day's data, borrowed; null forgets it until the next day's arrives.
    virtual void SetBlackBoxData(CBlackBoxData* data) = 0;
    // Shows the states at that play time; the same time twice changes nothing.
    virtual void SetTime(COleDateTime time) = 0;
    // Shows no state at all, as before any data: the states of a day left are no longer true.
    virtual void ClearStates() = 0;

  protected:
    ~ICanStatePanel() = default;
};
