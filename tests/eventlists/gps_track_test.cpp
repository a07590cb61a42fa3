#include <gtest/gtest.h>

#include <string>

#include "eventlists/gps_track.h"

namespace {

COleDateTime At(int second) {
    return COleDateTime(2026, 3, 2, 8, 0, 0) + COleDateTimeSpan(0, 0, 0, second);
}

TEST(GpsTrack, StandingStillKeepsAPointEveryTwoMinutes) {
    CGpsTrackThinner thinner;
    thinner.Add(116.4, 39.9, 0, At(0));
    thinner.Add(116.4, 39.9, 0, At(119));
    thinner.Add(116.4, 39.9, 0, At(120));
    thinner.Add(116.401, 39.9, 0, At(130));  // moves in x only
    ASSERT_EQ(thinner.Segment().points.size(), 2u);
    EXPECT_EQ(thinner.Segment().points[1].time, At(120));
}

TEST(GpsTrack, SmallMovesAreKeptAndJumpsAreDroppedUntilTwoMinutesPass) {
    CGpsTrackThinner thinner;
    thinner.Add(116.4, 39.9, 90.7, At(0));
    thinner.Add(116.401, 39.901, 0, At(1));
    thinner.Add(126.401, 39.902, 0, At(2));  // a jump of 10 in x
    thinner.Add(126.402, 39.903, 0, At(3));  // near the jump, far from the last kept point
    thinner.Add(126.402, 39.903, 0, At(121));
    const auto& points = thinner.Segment().points;
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[0].angle, 90);
    EXPECT_EQ(points[1].time, At(1));
    EXPECT_EQ(points[2].time, At(121));
}

TEST(GpsTrack, NoAngleSamplesGiveNoTrack) {
    CBlackBoxData empty;
    EXPECT_TRUE(BuildGpsTrack(empty).points.empty());
}

TEST(GpsTrack, FramePositionIgnoresEveryMalformedText) {
    const std::string deep = std::string(5000, '[') + std::string(5000, ']');
    const char* bad[] = {
        nullptr,
        "",
        "not json",
        "[1,2,3]",
        "{\"PARAM\": [1]}",
        "{\"PARAM\": \"text\"}",
        "{\"OTHER\": {}}",
        "{\"PARAM\": {\"GPSY\": \"39.9\"}}",
        "{\"PARAM\": {\"GPSX\": {\"a\": 1}, \"GPSY\": \"39.9\"}}",
        "{\"PARAM\": {\"GPSX\": \"0\", \"GPSY\": \"39.9\"}}",
        "{\"PARAM\": {\"GPSX\": \"116.4\", \"GPSY\": \"\"}}",
        deep.c_str(),
    };
    for (const char* text : bad) {
        EXPECT_FALSE(ReadFramePosition(text).has_value())
            << (text != nullptr ? std::string(text).substr(0, 40) : "null");
    }
}

TEST(GpsTrack, FramePositionReadsTextsAndNumbers) {
    const auto position =
        ReadFramePosition("{\"PARAM\": {\"GPSX\": \"116.5\", \"GPSY\": 39.5, \"ANGLE\": \"270\"}}");
    ASSERT_TRUE(position.has_value());
    EXPECT_DOUBLE_EQ(position->x, 116.5);
    EXPECT_DOUBLE_EQ(position->y, 39.5);
    EXPECT_EQ(position->angle, 270);
}

}  // namespace

namespace {

TEST(GpsTrack, SamplesWithoutBothCoordinatesArePassedOver) {
    CBlackBoxData data;
    const int x = data.AddField("gpsx", 0);
    const int y = data.AddField("gpsy", 0);
    const int angle = data.AddField("angle", 0);
    const int second = 8 * 3600;
    for (int i = 0; i < 3; ++i) {
        data.SetSample(2026, 3, 2, second + i, angle, 45);
        data.SetSample(2026, 3, 2, second + i, y, 39.9 + i * 0.001);
    }
    data.SetSample(2026, 3, 2, second, x, 116.4);
    data.SetSample(2026, 3, 2, second + 2, x, 116.402);  // the middle sample has no x
    const SGpsTrackSegment track = BuildGpsTrack(data);
    ASSERT_EQ(track.points.size(), 2u);
    EXPECT_EQ(track.points[1].time, COleDateTime(2026, 3, 2, 8, 0, 2));
    EXPECT_EQ(track.points[1].angle, 45);
}

}  // namespace
