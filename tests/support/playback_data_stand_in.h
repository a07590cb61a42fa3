#pragma once
// The playback page as its followers read it, for tests: no slider, search, map, device or owner,
// and a recorder of the given name. A test overrides what its follower needs. UI thread.

#include "contracts/playback_data.h"

namespace test_support {

class CPlaybackDataStandIn : public IPlaybackData {
  public:
    explicit CPlaybackDataStandIn(const char* deviceName = "") : m_deviceName(deviceName) {}

    IKzCtrlSlider* GetSlider() override { return nullptr; }
    CKzSearchDay* GetSearchDay() override { return nullptr; }
    IKzMapView* GetMapView() override { return nullptr; }
    CString GetDeviceName() override { return m_deviceName; }
    SPlaybackDevice* GetDeviceInfo() override { return nullptr; }
    IKzPlayBackMain* GetOwner() override { return nullptr; }

  private:
    CString m_deviceName;
};

}  // namespace test_support
