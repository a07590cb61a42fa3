#include <gtest/gtest.h>

#include <vector>

#include "contracts/playback_data.h"
#include "contracts/user_playback_event_msg.h"
#include "eventlists/user_playback_event_list_map.h"
#include "platform/data/kz_search_day.h"
#include "tests/support/playback_data_stand_in.h"

namespace {

class CMapViewLog : public IKzMapView {
  public:
    void AddObserver(IKzMapObserver*) override {}
    void SetZoom(double) override {}
    void ClearMarks() override { calls.push_back("ClearMarks"); }
    void ClearTrack() override { calls.push_back("ClearTrack"); }
    void ClearObjects() override { calls.push_back("ClearObjects"); }
    void SetTrack(int, CString name, SGpsTrackSegment* segment) override {
        calls.push_back("SetTrack " + name);
        points = segment->points.size();
    }
    void SetNoTrack(CString name) override { calls.push_back("SetNoTrack " + name); }
    void MoveToTime(CString name, COleDateTime) override { calls.push_back("MoveToTime " + name); }
    void MoveToPosition(CString name, double x, double, int angle) override {
        CString call;
        call.Format("MoveToPosition %s %.1f %d", name.GetString(), x, angle);
        calls.push_back(call);
    }
    std::vector<CString> calls;
    std::size_t points = 0;
};

class CMapMainLog : public IKzMapMain {
  public:
    explicit CMapMainLog(CMapViewLog& view) : m_view(view) {}
    IKzMapView* GetMapView() override { return &m_view; }
    IThemeElement* GetElement() override { return nullptr; }
    void ShowDevice(CString name) override { m_view.calls.push_back("ShowDevice " + name); }

  private:
    CMapViewLog& m_view;
};

class CDay final : public test_support::CPlaybackDataStandIn, public IUserPlaybackEventMsg {
  public:
    CDay() : CPlaybackDataStandIn("Bus12") {}
    CKzSearchDay* GetSearchDay() override { return &search; }
    void PlayAt(COleDateTime time) override { played.push_back(time); }
    int SetEventMarks(std::vector<SSearchEventDataIo>*, IUserPlaybackEventList*) override { return 0; }

    CKzSearchDay search;
    std::vector<COleDateTime> played;
};

class MapList : public ::testing::Test {
  protected:
    MapList() {
        m_list.SetMapMain(&m_main, &m_view);
        m_list.SetPlaybackData(&m_day);
        m_list.SetEventMsg(&m_day);
    }
    CMapViewLog m_view;
    CMapMainLog m_main{m_view};
    CDay m_day;
    CUserPlaybackEventList_Map m_list;
};

TEST_F(MapList, ADayWithoutGpsFollowsTheFramesPositions) {
    m_list.OnDayLoaded(2026, 3, 2);
    m_list.OnFrameInfo("{\"PARAM\": {\"GPSX\": \"116.4\", \"GPSY\": \"39.9\", \"ANGLE\": \"90\"}}");
    m_list.OnBlackFileLoaded();
    EXPECT_TRUE(m_list.FollowsFrames());
    m_list.OnFrameInfo("{\"PARAM\": {\"GPSX\": \"0\", \"GPSY\": \"39.9\"}}");
    m_list.OnFrameInfo("[\"PARAM\"]");
    m_list.OnFrameInfo("{\"PARAM\": {\"GPSX\": \"116.4\", \"GPSY\": \"39.9\", \"ANGLE\": \"90\"}}");
    m_list.Clear();
    EXPECT_FALSE(m_list.FollowsFrames());
    const std::vector<CString> expected{
        "ClearTrack",   "SetNoTrack Bus12", "ShowDevice Bus12", "MoveToPosition Bus12 116.4 90",
        "ClearObjects", "ClearMarks",       "ClearTrack"};
    EXPECT_EQ(m_view.calls, expected);
}

TEST_F(MapList, TheDaysGpsTrackReachesTheMapAndFollowsThePlayTime) {
    CBlackBoxData& blackBox = *m_day.search.GetBlackBoxData();
    const int x = blackBox.AddField("gpsx", 0);
    const int y = blackBox.AddField("gpsy", 0);
    const int angle = blackBox.AddField("angle", 0);
    const int eight = 8 * 3600;
    for (int second = 0; second < 3; ++second) {
        blackBox.SetSample(2026, 3, 2, eight + second, x, 116.4 + second * 0.001);
        blackBox.SetSample(2026, 3, 2, eight + second, y, 39.9 + second * 0.001);
        blackBox.SetSample(2026, 3, 2, eight + second, angle, 90);
    }
    m_list.OnDayLoaded(2026, 3, 2);
    m_list.OnBlackFileLoaded();
    m_list.SetPlayTime(COleDateTime(2026, 3, 2, 8, 0, 1));
    const std::vector<CString> expected{"ClearTrack", "SetTrack Bus12", "ShowDevice Bus12",
                                        "MoveToTime Bus12"};
    EXPECT_EQ(m_view.calls, expected);
    EXPECT_EQ(m_view.points, 3u);
    EXPECT_FALSE(m_list.FollowsFrames());
}

TEST_F(MapList, APickedTrackPointPlaysFromItsTime) {
    COleDateTime picked(2026, 3, 2, 8, 0, 0);
    EXPECT_EQ(m_list.OnMapEvent(3, &picked), 1);
    EXPECT_EQ(m_list.OnMapEvent(kMapEventTrackPointPicked, &picked), 1);
    EXPECT_EQ(m_list.OnMapEvent(kMapEventTrackPointPicked, nullptr), 1);
    EXPECT_EQ(m_day.played, std::vector<COleDateTime>{picked});
}

}  // namespace
