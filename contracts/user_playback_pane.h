#pragma once
#include "contracts/user_playback_event_list.h"
#include "platform/window/cstring.h"

class IThemeEvent;

// The client's pane beside the playback page: it switches between the calendar and the video side and
// follows the page like a list does.
class IUserPlaybackPane : public virtual IUserPlaybackEventList {
  public:
    // 1 the video side, 0 the calendar side.
    virtual void ShowVideoSide(int video) = 0;
    // A click on an element whose name holds "PBMsg_".
    virtual void OnPaneClick(CString name, IThemeEvent* event) = 0;
    virtual void SetOpenedFile(int opened) = 0;
    virtual void SetBottomArea(int shown) = 0;
    virtual void SetChannelWindow(int channel, int open) = 0;
    virtual void SetShown(int on) = 0;

  protected:
    ~IUserPlaybackPane() = default;
};
