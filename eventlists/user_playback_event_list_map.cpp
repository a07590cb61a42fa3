/*
 * Passes the day's track and the play position to the client's map, and starts playback at a track
 * point picked there. OnBlackFileLoaded chooses the mode: with track points the map follows
 * SetPlayTime, and without them m_framePositionMode becomes 1 and OnFrameInfo also places the
 * device from the text that comes with the frames. Either map pointer may be null, in which case
 * the steps that need it are skipped.
 */
#include "eventlists/user_playback_event_list_map.h"

#include "contracts/playback_data.h"
#include "contracts/user_playback_event_msg.h"
#include "eventlists/gps_track.h"
#include "platform/data/kz_search_day.h"
#include "platform/data/test_time.h"

IThemeElement* CUserPlaybackEventList_Map::GetElement() {
    return m_mapMain != nullptr ? m_mapMain->GetElement() : nullptr;
}

void CUserPlaybackEventList_Map::Clear() {
    m_framePositionMode = 0;
    if (m_mapView != nullptr) {
        m_mapView->ClearObjects();
        m_mapView->ClearMarks();
        m_mapView->ClearTrack();
    }
}

void CUserPlaybackEventList_Map::OnDayLoaded(int, int, int) {
    if (m_mapView != nullptr) {
        m_mapView->ClearTrack();
    }
    if (m_data != nullptr) {
        m_name = m_data->GetDeviceName();
    }
}

void CUserPlaybackEventList_Map::OnBlackFileLoaded() {
    CKzSearchDay* search = m_data != nullptr ? m_data->GetSearchDay() : nullptr;
    CBlackBoxData* data = search != nullptr ? search->GetBlackBoxData() : nullptr;
    if (data == nullptr || m_mapView == nullptr) {
        return;
    }
    CFTestTime stopwatch;
    stopwatch.Start();
    SGpsTrackSegment track = BuildGpsTrack(*data);
    stopwatch.TraceTime("QD_Playback: 过滤时间 ");
    if (!track.points.empty()) {
        m_framePositionMode = 0;
        // The track is filed under the name that OnDayLoaded took, and SetPlayTime uses the same
        // name to move along it.
        m_mapView->SetTrack(0, m_name, &track);
        stopwatch.TraceTime("QD_Playback: 地图执行时间 ");
    } else {
        m_framePositionMode = 1;
        // m_data cannot be null here, because the black-box data was reached through it.
        m_name = m_data->GetDeviceName();
        m_mapView->SetNoTrack(m_name);
    }
    if (m_mapMain != nullptr) {
        m_mapMain->ShowDevice(m_name);
    }
}

void CUserPlaybackEventList_Map::SetPlayTime(COleDateTime time) {
    if (m_mapView != nullptr) {
        m_mapView->MoveToTime(m_name, time);
    }
}

void CUserPlaybackEventList_Map::OnFrameInfo(const char* text) {
    if (m_framePositionMode != 1 || m_mapView == nullptr) {
        return;
    }
    if (const auto position = ReadFramePosition(text)) {
        m_mapView->MoveToPosition(m_name, position->x, position->y, position->angle);
    }
}

int CUserPlaybackEventList_Map::OnMapEvent(int code, void* data) {
    // Only for this code is the data read as a COleDateTime; other codes are answered with 1 and
    // otherwise ignored.
    if (code == kMapEventTrackPointPicked && data != nullptr && m_eventMsg != nullptr) {
        m_eventMsg->PlayAt(*static_cast<COleDateTime*>(data));
    }
    return 1;
}
