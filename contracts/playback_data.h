#pragma once
#include "platform/window/cstring.h"

class IKzCtrlSlider;
class CKzSearchDay;
class IKzMapView;
class IKzPlayBackMain;
struct SPlaybackDevice;

// What a follower reads from the playback page. Every pointer is the page's and stays valid for the
// page's life. UI thread only.
class IPlaybackData {
  public:
    virtual IKzCtrlSlider* GetSlider() = 0;
    // The page's search object, from which the lists fetch their rows.
    virtual CKzSearchDay* GetSearchDay() = 0;
    // The map view of the client's map object, or null before the client gave one.
    virtual IKzMapView* GetMapView() = 0;
    // Display name of the current source.
    virtual CString GetDeviceName() = 0;
    virtual SPlaybackDevice* GetDeviceInfo() = 0;
    virtual IKzPlayBackMain* GetOwner() = 0;

  protected:
    ~IPlaybackData() = default;
};
