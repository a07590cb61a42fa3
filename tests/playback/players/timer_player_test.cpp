#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "contracts/kz_video_playback_observer.h"
#include "contracts/thread_events.h"
#include "frame/theme_templates.h"
#include "platform/data/black_box_data.h"
#include "playback/players/kz_playback_timer.h"
#include "tests/support/message_pump.h"

namespace {

// The element a creator hands the player: it counts the ticks that reach it.
class CTickCounter : public CThemeControlUserImp<CTickCounter> {
  public:
    int OnEvent(IThemeEvent* event) override {
        auto* tick = dynamic_cast<Event_Thread_Info*>(event);
        if (tick != nullptr && tick->GetSourceName() == "CKzPlaybackTimer") {
            ++ticks;
        }
        return 1;
    }
    int ticks = 0;
};

class CStateRecorder : public IKzVideoPlaybackObserver {
  public:
    int PlayStateChange(int oldState, int newState) override {
        changes.emplace_back(oldState, newState);
        return 0;
    }
    std::vector<std::pair<int, int>> changes;
};

using Changes = std::vector<std::pair<int, int>>;

class TimerPlayer : public ::testing::Test {
  protected:
    TimerPlayer() {
        m_player.AddObserver(&m_states);
        m_player.SetTimerData(&m_data);
        m_player.SetTimerTarget(&m_target);
    }

    CBlackBoxData m_data;
    CTickCounter m_target;
    CStateRecorder m_states;
    CKzPlaybackTimer m_player;
};

TEST_F(TimerPlayer, PlaysOnlyWithData) {
    CKzPlaybackTimer empty;
    EXPECT_EQ(empty.Play(), 0);
    EXPECT_EQ(empty.GetState(), EPlayState::Closed);
    EXPECT_EQ(empty.SeekTo(COleDateTime(2026, 1, 1, 0, 0, 0)), 1) << "no data, nothing to seek in";
}

TEST_F(TimerPlayer, TicksReachTheTargetWhilePlaying) {
    ASSERT_EQ(m_player.Play(), 1);
    EXPECT_EQ(m_player.GetState(), EPlayState::Playing);
    EXPECT_TRUE(test_support::PumpUntil([this] { return m_target.ticks >= 1; }));
    m_player.SetSpeed(16);
    EXPECT_TRUE(test_support::PumpUntil([this] { return m_target.ticks >= 3; }));
}

TEST_F(TimerPlayer, CloseAlwaysPassesThroughStoppedAndEndsTheWorkerAtOnce) {
    m_player.SetSpeed(-16);  // a 16 s interval: closing must not wait it out
    m_player.Play();
    m_player.Pause(0);
    const ULONGLONG before = GetTickCount64();
    m_player.Close();
    EXPECT_LT(GetTickCount64() - before, 5000u);
    m_player.Close();
    const Changes expected{{0, 3}, {3, 5}, {5, 1}, {1, 0}, {0, 1}, {1, 0}};
    EXPECT_EQ(m_states.changes, expected);
}

TEST_F(TimerPlayer, UnknownSpeedsKeepTheInterval) {
    for (int speed : {16, 32, 0, -1}) {
        EXPECT_EQ(m_player.SetSpeed(speed), 1);
        EXPECT_EQ(m_player.GetSpeed(), speed);
    }
}

TEST_F(TimerPlayer, ACloneSharesNoWorker) {
    m_player.Play();
    IDVRObject* clone = m_player.Clone();
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->GetRefCount(), 1);
    clone->Release();
    const int ticks = m_target.ticks;
    EXPECT_TRUE(test_support::PumpUntil([&] { return m_target.ticks > ticks; }))
        << "the player it was cloned from still ticks";
}

}  // namespace
