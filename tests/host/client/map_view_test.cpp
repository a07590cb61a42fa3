#include <gtest/gtest.h>

#include <utility>

#include "host/client/client_look.h"
#include "host/client/kz_map_view.h"

namespace {

constexpr int kSize = 200;

// Pixels of a colour in the left and the right half of the view.
std::pair<int, int> CountColour(CKzMapView& map, COLORREF colour) {
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, kSize, kSize);
    ReleaseDC(nullptr, screen);
    const HGDIOBJ previous = SelectObject(memory, bitmap);
    map.Paint(memory);
    std::pair<int, int> counts{0, 0};
    for (int y = 0; y < kSize; y += 2) {
        for (int x = 0; x < kSize; x += 2) {
            if (GetPixel(memory, x, y) == colour) {
                (x < kSize / 2 ? counts.first : counts.second)++;
            }
        }
    }
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    return counts;
}

class ClientMapView : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(m_parent.CreateEx(0, nullptr, "map test", WS_OVERLAPPEDWINDOW, 0, 0, kSize, kSize,
                                      nullptr, nullptr));
        ASSERT_TRUE(m_map.Create(&m_parent, RECT{0, 0, kSize, kSize}, 1));
        // West to east along the equator, ten minutes apart.
        SGpsTrackSegment segment;
        segment.points.push_back({113.0, 22.0, 90, COleDateTime(2024, 5, 6, 8, 0, 0), ""});
        segment.points.push_back({113.1, 22.0, 90, COleDateTime(2024, 5, 6, 8, 10, 0), ""});
        m_map.SetTrack(0, "bus", &segment);
    }

    CWnd m_parent;
    CKzMapView m_map;
};

TEST_F(ClientMapView, DrawsTheTrackAndPutsTheMarkerOnThePointOfThePlayTime) {
    const auto track = CountColour(m_map, client_look::kTrack);
    EXPECT_GT(track.first, 0);
    EXPECT_GT(track.second, 0);

    m_map.MoveToTime("bus", COleDateTime(2024, 5, 6, 7, 0, 0));  // before the track: no position yet
    EXPECT_FALSE(m_map.HasMarker());

    m_map.MoveToTime("bus", COleDateTime(2024, 5, 6, 8, 5, 0));  // between the points: the earlier one
    const auto early = CountColour(m_map, client_look::kMarker);
    EXPECT_GT(early.first, 0);
    EXPECT_EQ(early.second, 0);

    m_map.MoveToTime("bus", COleDateTime(2024, 5, 6, 9, 0, 0));  // after the track: its last point
    const auto late = CountColour(m_map, client_look::kMarker);
    EXPECT_EQ(late.first, 0);
    EXPECT_GT(late.second, 0);

    m_map.ClearObjects();
    EXPECT_EQ(CountColour(m_map, client_look::kTrack), std::make_pair(0, 0));
    EXPECT_EQ(CountColour(m_map, client_look::kMarker), std::make_pair(0, 0));
}

}  // namespace
