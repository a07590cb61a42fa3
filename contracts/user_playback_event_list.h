#pragma once
#include "platform/window/ole_date_time.h"

class IThemeElement;
class IPlaybackData;
class IUserPlaybackEventMsg;

// What the playback page tells each of its followers: the six lists, the playback bar, the vehicle
// information panel and the client's pane. Called on the UI thread only, one operation on every
// follower in registration order before the page goes on. The slot order is shared with the client's
// pane, which is built elsewhere; the reserved slots keep their places.
class IUserPlaybackEventList {
  public:
    // The follower's theme element; followers that are no element answer null.
    virtual IThemeElement* GetElement() = 0;
    // The page's data access, valid for the page's life; never released by the follower.
    virtual void SetPlaybackData(IPlaybackData* data) = 0;
    // Everything of the previous source is gone (device changed, file opened, device removed).
    virtual void Clear() = 0;
    // The loaded day is being cleared; comes before anything else of that clearing.
    virtual void ClearOneDay() {}
    // The page's request sink, given before SetPlaybackData; never released by the follower.
    virtual void SetEventMsg(IUserPlaybackEventMsg* msg) { (void)msg; }
    virtual void OnCalendarNotify() {}
    // The day's recordings and channels are known; each part is -1 when the date it came from is invalid.
    virtual void OnDayLoaded(int year, int month, int day) {
        (void)year;
        (void)month;
        (void)day;
    }
    // The day's event log and user log were searched with success.
    virtual void OnLogLoaded() {}
    virtual void ReservedA() {}
    // The day's black-box data is complete.
    virtual void OnBlackFileLoaded() {}
    // The player left its transitional state for a state other than closed or finished.
    virtual void OnPlayStateLeft() {}
    virtual void ReservedB() {}
    virtual void SetPlayTime(COleDateTime time) { (void)time; }
    // The player's information text of the current frame, a JSON object, passed on unchanged.
    virtual void OnFrameInfo(const char* text) { (void)text; }
    virtual void ReservedC() {}
    virtual void OnPlayStopped() {}
    // The page is closing; an exception thrown here is swallowed by the page.
    virtual void Close() {}

  protected:
    // Followers are never deleted through this interface.
    ~IUserPlaybackEventList() = default;
};
