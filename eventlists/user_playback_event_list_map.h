#pragma once
#include "contracts/user_playback_event_list.h"
#include "platform/client/kz_map.h"
#include "platform/window/cstring.h"

// Feeds the client's map view with the day's GPS track and the device's position, and plays from a
// picked track point. Held by the page as a member; no theme element of its own. UI thread only.
class CUserPlaybackEventList_Map : public IUserPlaybackEventList, public IKzMapObserver {
  public:
    IThemeElement* GetElement() override;
    void SetPlaybackData(IPlaybackData* data) override { m_data = data; }
    void Clear() override;
    // The day left takes its marker and track with it.
    void ClearOneDay() override { Clear(); }
    void SetEventMsg(IUserPlaybackEventMsg* msg) override { m_eventMsg = msg; }
    void OnDayLoaded(int year, int month, int day) override;
    void OnBlackFileLoaded() override;
    void SetPlayTime(COleDateTime time) override;
    void OnFrameInfo(const char* text) override;

    int OnMapEvent(int code, void* data) override;

    // Set by the page when the client hands over its map.
    void SetMapMain(IKzMapMain* map, IKzMapView* view) {
        m_mapMain = map;
        m_mapView = view;
    }
    bool FollowsFrames() const { return m_framePositionMode != 0; }

  private:
    IPlaybackData* m_data = nullptr;
    IKzMapMain* m_mapMain = nullptr;
    IKzMapView* m_mapView = nullptr;
    IUserPlaybackEventMsg* m_eventMsg = nullptr;
    CString m_name = "vvk";
    int m_framePositionMode = 0;
};
