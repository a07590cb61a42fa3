#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "contracts/kz_video_playback_observer.h"
#include "platform/data/black_box_data.h"
#include "playback/players/kz_video_playback_black_file.h"
#include "tests/support/message_pump.h"

namespace {

class CPlayerWatcher : public IKzVideoPlaybackObserver {
  public:
    int OnPlayMessage(int, CString text) override {
        times.push_back(text);
        return 0;
    }
    int PlayStateChange(int oldState, int newState) override {
        changes.emplace_back(oldState, newState);
        return 0;
    }
    std::vector<CString> times;
    std::vector<std::pair<int, int>> changes;
};

class BlackFilePlayer : public ::testing::Test {
  protected:
    BlackFilePlayer() {
        const int x = m_data.AddField("gpsx", 0);
        const int y = m_data.AddField("gpsy", 0);
        for (const int second : {36000, 36001, 36002}) {
            m_data.SetSample(2024, 5, 6, second, x, 114.0);
            m_data.SetSample(2024, 5, 6, second, y, 22.5);
        }
        m_player.AddObserver(&m_watcher);
        m_player.Create(nullptr);
        m_player.SetBlackBoxData(&m_data);
    }

    CBlackBoxData m_data;
    CPlayerWatcher m_watcher;
    CKzVideoPlaybackBlackFile m_player;
};

TEST(BlackFileSpeeds, IntervalsFollowTheSpeedCode) {
    const std::vector<std::pair<int, int>> table{{1, 1000},  {2, 500},     {32, 31}, {16, 62},
                                                 {-2, 2000}, {-32, 32000}, {0, 0}};
    for (const auto& [speed, interval] : table) {
        EXPECT_EQ(BlackFileIntervalOfSpeed(speed), interval) << speed;
    }
}

// A file played to its end stops on its last sample and shows that time; the next Play starts from the
// first sample, which is shown too.
TEST_F(BlackFilePlayer, PlaysThroughTheSamplesStopsOnTheLastAndStartsOver) {
    m_player.SetSpeed(32);
    m_player.Stop();
    m_player.Play();
    ASSERT_TRUE(test_support::PumpUntil([&] { return m_player.GetState() == EPlayState::Stopped; }));
    EXPECT_EQ(m_watcher.times,
              (std::vector<CString>{"playtime;2024-05-06 10:00:00", "playtime;2024-05-06 10:00:01",
                                    "playtime;2024-05-06 10:00:02", "playtime;2024-05-06 10:00:02"}));
    const std::vector<std::pair<int, int>> expected{{0, 1}, {1, 3}, {3, 1}};
    EXPECT_EQ(m_watcher.changes, expected);
    COleDateTime time;
    m_player.GetTime(time);
    EXPECT_EQ(time, COleDateTime(2024, 5, 6, 10, 0, 2));

    m_watcher.times.clear();
    m_player.Play();
    ASSERT_TRUE(test_support::PumpUntil([&] { return m_watcher.times.size() >= 2; }));
    EXPECT_EQ(m_watcher.times[0], "playtime;2024-05-06 10:00:00");
    EXPECT_EQ(m_watcher.times[1], "playtime;2024-05-06 10:00:01");
    m_player.Stop();
}

// A file without "gpsy" is sought and stepped within its "gpsx" samples like any other.
TEST(BlackFilePlayerWithoutGpsy, SeeksAndStepsWithinItsSamples) {
    CBlackBoxData data;
    const int x = data.AddField("gpsx", 0);
    for (const int second : {36000, 36001, 36002}) {
        data.SetSample(2024, 5, 6, second, x, 114.0);
    }
    CKzVideoPlaybackBlackFile player;
    player.Create(nullptr);
    player.SetBlackBoxData(&data);
    COleDateTime time;
    player.SeekTo(COleDateTime(2024, 5, 6, 10, 0, 1));
    player.GetTime(time);
    EXPECT_EQ(time, COleDateTime(2024, 5, 6, 10, 0, 1));
    player.StepNext();
    player.GetTime(time);
    EXPECT_EQ(time, COleDateTime(2024, 5, 6, 10, 0, 2));
}

TEST_F(BlackFilePlayer, StepsStayWithinTheSamplesAndSeeksIgnoreTheDate) {
    m_player.SeekTo(COleDateTime(2020, 1, 1, 10, 0, 2));
    m_player.StepNext();
    COleDateTime time;
    m_player.GetTime(time);
    EXPECT_EQ(time, COleDateTime(2024, 5, 6, 10, 0, 2)) << "the last sample again";
    m_player.SeekTo(COleDateTime(2024, 5, 6, 9, 0, 0));
    m_player.GetTime(time);
    EXPECT_EQ(time, COleDateTime(2024, 5, 6, 10, 0, 2)) << "outside the samples: nothing changes";
    EXPECT_EQ(m_player.Pause(0), 1);
    EXPECT_EQ(m_player.GetState(), EPlayState::Closed);
}

TEST(BlackFilePlayerWithoutData, EveryOperationIsSafe) {
    CKzVideoPlaybackBlackFile player;
    player.Create(nullptr);
    EXPECT_EQ(player.Play(), 1);
    EXPECT_EQ(player.StepNext(), 1);
    EXPECT_EQ(player.StepPrev(), 1);
    EXPECT_EQ(player.SeekTo(COleDateTime(2024, 5, 6, 10, 0, 0)), 1);
    EXPECT_EQ(player.Stop(), 1);
}

}  // namespace
