#include <gtest/gtest.h>

#include "contracts/kz_video_playback.h"
#include "host/video/channel_picture.h"
#include "host/video/clip_cutter.h"
#include "host/video/play_clock.h"
#include "host/video/playable_ranges.h"

namespace {

constexpr double kSecond = 1.0 / 86400.0;

double SecondsBetween(const COleDateTime& later, const COleDateTime& earlier) {
    return (later.m_dt - earlier.m_dt) / kSecond;
}

struct SClockCase {
    int speed;
    uint64_t runMs;
    double expectedSeconds;
};

TEST(PlayClock, MovesWithRealTimeAtTheRateOfEverySpeed) {
    const SClockCase cases[] = {
        {1, 1000, 1.0},   {2, 1000, 2.0},   {4, 500, 2.0},    {8, 250, 2.0},
        {16, 1000, 16.0}, {32, 1000, 32.0}, {-2, 1000, 0.5},  {-4, 2000, 0.5},
        {-8, 8000, 1.0},  {-16, 1600, 0.1}, {-32, 3200, 0.1},
    };
    const COleDateTime start(2024, 5, 6, 8, 0, 0);
    for (const SClockCase& item : cases) {
        CPlayClock clock;
        clock.SetPosition(start, 1000);
        ASSERT_TRUE(clock.SetSpeed(item.speed, 1000)) << item.speed;
        clock.Run(1000);
        EXPECT_NEAR(SecondsBetween(clock.PositionAt(1000 + item.runMs), start), item.expectedSeconds, 1e-4)
            << "speed " << item.speed;
    }
}

TEST(PlayClock, RefusesUnknownSpeedsAndKeepsThePositionAcrossChanges) {
    CPlayClock clock;
    const COleDateTime start(2024, 5, 6, 8, 0, 0);
    clock.SetPosition(start, 0);
    clock.Run(0);
    for (int refused : {0, -1, 3, 64, -64}) {
        EXPECT_FALSE(clock.SetSpeed(refused, 0)) << refused;
    }
    EXPECT_EQ(clock.GetSpeed(), kNormalSpeed);
    // One second at normal speed, then one at 4 times: five seconds in all.
    ASSERT_TRUE(clock.SetSpeed(4, 1000));
    EXPECT_NEAR(SecondsBetween(clock.PositionAt(2000), start), 5.0, 1e-4);
    clock.Hold(2000);
    EXPECT_NEAR(SecondsBetween(clock.PositionAt(9000), start), 5.0, 1e-4);
    clock.Step(-1, 9000);
    EXPECT_NEAR(SecondsBetween(clock.PositionAt(9000), start), 5.0 - 1.0 / CPlayClock::kFramesPerSecond,
                1e-4);
}

TEST(PlayableRanges, PlaysInsideRangesJumpsGapsAndEndsAfterTheLast) {
    CPlayableRanges ranges;
    ranges.Assign({{COleDateTime(2024, 5, 6, 8, 0, 0), COleDateTime(2024, 5, 6, 8, 10, 0)},
                   {COleDateTime(2024, 5, 6, 8, 20, 0), COleDateTime(2024, 5, 6, 8, 30, 0)}});
    EXPECT_EQ(ranges.Resolve(COleDateTime(2024, 5, 6, 7, 0, 0)), COleDateTime(2024, 5, 6, 8, 0, 0));
    EXPECT_EQ(ranges.Resolve(COleDateTime(2024, 5, 6, 8, 5, 0)), COleDateTime(2024, 5, 6, 8, 5, 0));
    EXPECT_EQ(ranges.Resolve(COleDateTime(2024, 5, 6, 8, 10, 0)), COleDateTime(2024, 5, 6, 8, 20, 0));
    EXPECT_EQ(ranges.Resolve(COleDateTime(2024, 5, 6, 8, 30, 0)).GetStatus(), COleDateTime::null);
    EXPECT_EQ(CPlayableRanges().Resolve(COleDateTime(2024, 5, 6, 8, 0, 0)).GetStatus(), COleDateTime::null);
}

TEST(ClipRange, TakesOverlappingRecordingsOfTheChosenChannelsCutToTheRange) {
    auto recording = [](int channel, int fromMinute, int toMinute) {
        SKzSearchFile file;
        file.m_channel = channel;
        file.m_start = COleDateTime(2024, 5, 6, 8, fromMinute, 0);
        file.m_end = COleDateTime(2024, 5, 6, 8, toMinute, 0);
        return file;
    };
    const std::vector<SKzSearchFile> day{recording(0, 0, 10), recording(1, 0, 5), recording(0, 20, 30)};
    const COleDateTime start(2024, 5, 6, 8, 5, 0);
    const COleDateTime end(2024, 5, 6, 8, 25, 0);
    const auto all = RecordingsInRange(day, start, end, {});
    ASSERT_EQ(all.size(), 2u);  // channel 1 ends where the range starts
    EXPECT_EQ(all[0].m_start, start);
    EXPECT_EQ(all[1].m_end, end);
    EXPECT_TRUE(RecordingsInRange(day, start, end, {1}).empty());
}

TEST(ChannelPicture, ShownMaskPixelatesItsRegionOnlyAndHiddenMaskLeavesThePicture) {
    SPictureContent content;
    content.channel = 0;
    content.time = COleDateTime(2024, 5, 6, 8, 0, 1);
    content.hasVideo = true;
    SChannelMask mask;
    mask.regions = {RECT{0, 0, 50, 50}};  // the top-left quarter, where the channel number is written
    mask.blockWidth = mask.blockHeight = 20;
    CChannelPicture clear;
    ASSERT_TRUE(clear.Render(400, 300, content, SChannelMask()));

    CChannelPicture hidden;
    mask.state = kMosaicHidden;
    ASSERT_TRUE(hidden.Render(400, 300, content, mask));
    CChannelPicture shown;
    mask.state = kMosaicShown;
    ASSERT_TRUE(shown.Render(400, 300, content, mask));

    int changed = 0;
    for (int y = 0; y < 150; ++y) {
        for (int x = 0; x < 200; ++x) {
            EXPECT_EQ(hidden.GetPixel(x, y), clear.GetPixel(x, y));
            // Every 20-pixel block of the region has one colour.
            ASSERT_EQ(shown.GetPixel(x, y), shown.GetPixel(x / 20 * 20, y / 20 * 20)) << x << "," << y;
            changed += shown.GetPixel(x, y) != clear.GetPixel(x, y) ? 1 : 0;
        }
    }
    EXPECT_GT(changed, 0);  // the text of the channel number was blurred away
    for (int y = 150; y < 300; y += 7) {
        for (int x = 200; x < 400; x += 7) {
            EXPECT_EQ(shown.GetPixel(x, y), clear.GetPixel(x, y));
        }
    }
}

// A window without video says so in its middle and shows its channel number in the corner, as one with
// video does: the top band right of the number, where the video wall puts its window tools, stays bare.
TEST(ChannelPicture, WithoutVideoTheNumberStaysInTheCornerAndTheNoticeInTheMiddle) {
    constexpr int kWidth = 400;
    constexpr int kHeight = 300;
    SPictureContent content;
    content.channel = 0;
    content.hasVideo = false;
    CChannelPicture picture;
    ASSERT_TRUE(picture.Render(kWidth, kHeight, content, SChannelMask()));
    const COLORREF background = picture.GetPixel(kWidth - 1, kHeight - 1);
    const auto drawnIn = [&](int left, int top, int right, int bottom) {
        int drawn = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                drawn += picture.GetPixel(x, y) != background ? 1 : 0;
            }
        }
        return drawn;
    };
    const int numberHeight = kHeight / 9;
    EXPECT_GT(drawnIn(0, 0, kWidth / 4, numberHeight + numberHeight / 2), 0);
    EXPECT_EQ(drawnIn(kWidth / 4, 0, kWidth, kHeight / 3), 0);
    EXPECT_GT(drawnIn(0, kHeight / 3, kWidth, kHeight * 2 / 3), 0);
}

TEST(ChannelPicture, MaskRegionsInPercentAreClampedAndOrdered) {
    const RECT reversed = MaskRegionToPixels(RECT{80, 90, 20, -10}, 200, 100);
    EXPECT_EQ(reversed.left, 40);
    EXPECT_EQ(reversed.top, 0);
    EXPECT_EQ(reversed.right, 160);
    EXPECT_EQ(reversed.bottom, 90);
    const RECT outside = MaskRegionToPixels(RECT{150, 0, 300, 200}, 200, 100);
    EXPECT_EQ(outside.left, outside.right);  // nothing left to mask
}

}  // namespace
