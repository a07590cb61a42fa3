#include <gtest/gtest.h>

#include <utility>

#include "host/client/client_look.h"
#include "host/client/kz_map_view.h"

namespace {

constexpr int kSize = 200;

// Pixels of a colour in the left and the right half of the view, and in its top and bottom quarter.
struct SCounts {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

SCounts CountColourParts(CKzMapView& map, COLORREF colour) {
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, kSize, kSize);
    ReleaseDC(nullptr, screen);
    const HGDIOBJ previous = SelectObject(memory, bitmap);
    map.Paint(memory);
    SCounts counts;
    for (int y = 0; y < kSize; y += 2) {
        for (int x = 0; x < kSize; x += 2) {
            if (GetPixel(memory, x, y) == colour) {
                (x < kSize / 2 ? counts.left : counts.right)++;
                counts.top += y < kSize / 4 ? 1 : 0;
                counts.bottom += y >= kSize * 3 / 4 ? 1 : 0;
            }
        }
    }
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    return counts;
}

std::pair<int, int> CountColour(CKzMapView& map, COLORREF colour) {
    const SCounts counts = CountColourParts(map, colour);
    return {counts.left, counts.right};
}

// West to east along the equator, ten minutes apart, or south to north.
SGpsTrackSegment Track(bool northwards) {
    SGpsTrackSegment segment;
    segment.points.push_back({113.0, 22.0, 90, COleDateTime(2024, 5, 6, 8, 0, 0), ""});
    segment.points.push_back(
        {northwards ? 113.0 : 113.1, northwards ? 22.1 : 22.0, 90, COleDateTime(2024, 5, 6, 8, 10, 0), ""});
    return segment;
}

class ClientMapView : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(m_parent.CreateEx(0, nullptr, "map test", WS_OVERLAPPEDWINDOW, 0, 0, kSize, kSize,
                                      nullptr, nullptr));
        ASSERT_TRUE(m_map.Create(&m_parent, RECT{0, 0, kSize, kSize}, 1));
        SGpsTrackSegment eastwards = Track(false);
        m_map.SetTrack(0, "bus", &eastwards);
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

// The track is kept drawn between paints: a new track, a new size and a marker off the track each
// draw it again.
TEST_F(ClientMapView, ANewTrackSizeOrFarMarkerDrawsTheTrackAgain) {
    EXPECT_EQ(CountColourParts(m_map, client_look::kTrack).top, 0) << "an east-west track lies lower down";
    SGpsTrackSegment northwards = Track(true);
    m_map.SetTrack(0, "bus", &northwards);
    EXPECT_GT(CountColourParts(m_map, client_look::kTrack).top, 0) << "a south-north track reaches the top";
    SGpsTrackSegment eastwards = Track(false);
    m_map.SetTrack(0, "bus", &eastwards);
    EXPECT_EQ(CountColourParts(m_map, client_look::kTrack).top, 0);

    m_map.MoveWindow(0, 0, kSize / 2, kSize);
    EXPECT_EQ(CountColour(m_map, client_look::kTrack).second, 0) << "fitted to the narrower view";
    m_map.MoveWindow(0, 0, kSize, kSize);
    EXPECT_GT(CountColour(m_map, client_look::kTrack).second, 0);

    // A position north of the track widens the view northwards: the track moves to the bottom.
    EXPECT_EQ(CountColourParts(m_map, client_look::kTrack).bottom, 0);
    m_map.MoveToPosition("", 113.05, 22.2, 0);
    EXPECT_GT(CountColourParts(m_map, client_look::kTrack).bottom, 0);
}

}  // namespace
