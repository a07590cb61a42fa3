#pragma once
#include <vector>

#include "platform/window/ole_date_time.h"

struct SSearchEventDataIo;
class IUserPlaybackEventList;

// What a follower asks of the playback page. UI thread only.
class IUserPlaybackEventMsg {
  public:
    // Play from this time (a row of a list was chosen); refused while a clip is being set up.
    virtual void PlayAt(COleDateTime time) = 0;
    // Replaces the marks of the time-line's event tab by one mark at the time of each record, then
    // refreshes the time-line. The caller is not used. Always 0.
    virtual int SetEventMarks(std::vector<SSearchEventDataIo>* events, IUserPlaybackEventList* caller) = 0;

  protected:
    ~IUserPlaybackEventMsg() = default;
};
