#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "contracts/thread_events.h"
#include "playback/search/black_file_auto_time.h"
#include "platform/data/black_file_download_msg.h"
#include "tests/playback/support/event_collector.h"
#include "tests/playback/support/recording_slider.h"
#include "tests/playback/support/scripted_search.h"
#include "tests/support/message_pump.h"

using playback_test::CEventCollector;
using playback_test::CRecordingSlider;
using playback_test::CScriptedSearch;

namespace {

COleDateTime At(int hour, int minute, int second = 0) {
    return COleDateTime(2024, 5, 6, hour, minute, second);
}

TEST(QuarterHourSlots, SlotsOfTimesAndTimesOfSlots) {
    EXPECT_EQ(SlotOfTime(At(0, 14, 59)), 0);
    EXPECT_EQ(SlotOfTime(At(0, 15, 0)), 1);
    EXPECT_EQ(SlotOfTime(At(23, 59, 59)), 95);
    COleDateTime invalid;
    invalid.SetStatus(COleDateTime::invalid);
    EXPECT_EQ(SlotOfTime(invalid), -1);

    COleDateTime start;
    COleDateTime end;
    GetSlotRange(33, 2024, 5, 6, start, end);
    EXPECT_EQ(start, At(8, 15));
    EXPECT_EQ(end, At(8, 29, 59));
    GetSlotRange(95, 2024, 5, 6, start, end);
    EXPECT_EQ(end, At(23, 59, 59));
}

class CEndCounter : public CBlackFileDownloadMsg {
  public:
    void OnDownloadEnd() override { ends.fetch_add(1); }
    std::atomic<int> ends{0};
};

class QuarterHourScheduler : public ::testing::Test {
  protected:
    static constexpr int kDaySerial = 7;
    QuarterHourScheduler() { m_scheduler.Wire(&m_search, &m_page, &m_slider, nullptr, &m_ends); }

    void StartWholeDay() { m_scheduler.Start(At(0, 0), At(0, 0), At(23, 59, 59), kDaySerial); }
    std::vector<int> DownloadedSlots() const {
        std::vector<int> slots;
        for (const COleDateTime& start : m_search.Downloads()) {
            slots.push_back(SlotOfTime(start));
        }
        return slots;
    }
    bool PumpUntilEnded() {
        return test_support::PumpUntil([&] { return m_page.Count(kThreadInitBlackFileAllEnd) > 0; });
    }
    // Lets downloads go one at a time until `count` have begun.
    bool ReleaseUntilStarted(size_t count) {
        return test_support::PumpUntil([&] {
            if (m_search.Downloads().size() >= count) {
                return m_search.Waiting() == 1;
            }
            if (m_search.Waiting() == 1) {
                m_search.Release();
            }
            return false;
        });
    }

    CEventCollector m_page;
    CRecordingSlider m_slider;
    CScriptedSearch m_search;
    CEndCounter m_ends;
    CBlackFileAutoTime m_scheduler;
};

TEST_F(QuarterHourScheduler, AWholeDayRunFetchesEverySlotInOrderAndEndsOnce) {
    StartWholeDay();
    ASSERT_TRUE(PumpUntilEnded());
    m_scheduler.Shutdown();

    std::vector<int> expected;
    for (int slot = 0; slot < kSlotsPerDay; ++slot) {
        expected.push_back(slot);
    }
    EXPECT_EQ(DownloadedSlots(), expected);
    EXPECT_EQ(m_page.Count(kThreadInitBlackFileAllEnd), 1);
    EXPECT_EQ(m_ends.ends.load(), 1);
    EXPECT_EQ(m_slider.Loadings(), 2) << "the first slot at once, the rest at the end";
    EXPECT_EQ(m_page.events.back().daySerial, kDaySerial) << "the end belongs to the day of its run";
    EXPECT_EQ(m_scheduler.GetSlotState(50), EBlackFileSlotState::Applied);
}

TEST_F(QuarterHourScheduler, AnOpenedFileFetchesOnlyItsSlotsItsFirstFirst) {
    m_search.HoldDownloads(true);
    m_scheduler.Start(At(8, 10), At(8, 10), At(9, 20), kDaySerial);
    ASSERT_TRUE(test_support::PumpUntil([&] { return m_search.Waiting() == 1; }));
    EXPECT_EQ(m_scheduler.GetSlotState(31), EBlackFileSlotState::Applied) << "not needed";
    EXPECT_EQ(m_scheduler.GetSlotState(37), EBlackFileSlotState::Pending);
    EXPECT_EQ(m_scheduler.GetSlotState(38), EBlackFileSlotState::Applied);
    EXPECT_EQ(m_scheduler.GetSlotInWork(), 32);
    m_search.HoldDownloads(false);
    ASSERT_TRUE(PumpUntilEnded());
    EXPECT_EQ(DownloadedSlots(), (std::vector<int>{32, 33, 34, 35, 36, 37}));
}

TEST_F(QuarterHourScheduler, APlayTimeElsewhereInterruptsTheSlotInWorkAndIsFetchedNext) {
    m_search.HoldDownloads(true);
    StartWholeDay();
    ASSERT_TRUE(ReleaseUntilStarted(11));
    ASSERT_EQ(m_scheduler.GetSlotInWork(), 10);

    m_scheduler.PrioritizeTime(At(15, 5));
    ASSERT_TRUE(test_support::PumpUntil([&] { return m_search.Downloads().size() == 12; }));
    EXPECT_EQ(m_scheduler.GetPrioritySlot(), 60);
    m_search.HoldDownloads(false);
    ASSERT_TRUE(PumpUntilEnded());

    const std::vector<int> slots = DownloadedSlots();
    ASSERT_EQ(slots.size(), 97u) << "slot 10 twice";
    EXPECT_EQ(slots[11], 60);
    EXPECT_EQ(slots[12], 61);
    EXPECT_EQ(slots[46], 95);
    EXPECT_EQ(slots[47], 10) << "the interrupted slot comes back after the end of the day";
    EXPECT_EQ(slots[96], 59);
}

TEST_F(QuarterHourScheduler, FailedSlotsStillEndTheRunWithSuccess) {
    m_search.SetDownloadResult(kDownloadFailed);
    StartWholeDay();
    ASSERT_TRUE(PumpUntilEnded());
    EXPECT_EQ(m_page.events.back().result, kThreadSucceeded);
    EXPECT_EQ(m_scheduler.GetSlotState(7), EBlackFileSlotState::Failed);
}

TEST_F(QuarterHourScheduler, AStoppedRunPostsNothingAndStartsOver) {
    m_search.HoldDownloads(true);
    StartWholeDay();
    ASSERT_TRUE(ReleaseUntilStarted(3));
    m_scheduler.StopAndReset();
    EXPECT_FALSE(m_scheduler.IsRunning());
    for (int slot = 0; slot < kSlotsPerDay; ++slot) {
        ASSERT_EQ(m_scheduler.GetSlotState(slot), EBlackFileSlotState::Pending) << slot;
    }
    EXPECT_EQ(m_scheduler.GetPrioritySlot(), 0);
    EXPECT_EQ(m_scheduler.GetSlotInWork(), -1);
    test_support::PumpUntil([] { return false; }, 100);
    EXPECT_EQ(m_page.Count(kThreadInitBlackFileAllEnd), 0);
    EXPECT_EQ(m_ends.ends.load(), 0);
}

TEST_F(QuarterHourScheduler, StartingWhileRunningLeavesOneRunAndOneEnd) {
    m_search.HoldDownloads(true);
    StartWholeDay();
    ASSERT_TRUE(ReleaseUntilStarted(2));
    m_scheduler.Start(At(8, 10), At(8, 10), At(8, 20), kDaySerial);
    m_search.HoldDownloads(false);
    ASSERT_TRUE(PumpUntilEnded());
    m_scheduler.Shutdown();
    test_support::PumpUntil([] { return false; }, 100);
    EXPECT_EQ(m_page.Count(kThreadInitBlackFileAllEnd), 1);
    const std::vector<int> slots = DownloadedSlots();
    EXPECT_EQ(std::vector<int>(slots.end() - 2, slots.end()), (std::vector<int>{32, 33}));
}

// A time-line that holds the run's final apply (the slow part of a heavy day) until the run is stopped,
// as a day change stops it.
class CStoppedDuringApplySlider : public CRecordingSlider {
  public:
    explicit CStoppedDuringApplySlider(const CScriptedSearch& search) : m_search(search) {}
    int EndLoading() override {
        if (++m_applies == kFinalApply) {
            m_inFinalApply.store(true);
            const ULONGLONG giveUp = GetTickCount64() + kHoldLimitMs;
            while (m_search.Stops() == 0 && GetTickCount64() < giveUp) {
                Sleep(1);
            }
        }
        return CRecordingSlider::EndLoading();
    }
    bool InFinalApply() const { return m_inFinalApply.load(); }

  private:
    static constexpr int kFinalApply = 2;  // the first applies the first slot at once
    static constexpr ULONGLONG kHoldLimitMs = 5000;
    const CScriptedSearch& m_search;
    std::atomic<int> m_applies{0};
    std::atomic<bool> m_inFinalApply{false};
};

TEST_F(QuarterHourScheduler, AStopDuringTheFinalApplyLeavesTheNextDayUntold) {
    CStoppedDuringApplySlider slider(m_search);
    CBlackFileAutoTime scheduler;
    scheduler.Wire(&m_search, &m_page, &slider, nullptr, &m_ends);
    scheduler.Start(At(0, 0), At(0, 0), At(23, 59, 59), kDaySerial);
    ASSERT_TRUE(test_support::PumpUntil([&] { return slider.InFinalApply(); }));
    scheduler.StopAndReset();
    scheduler.Shutdown();
    test_support::PumpUntil([] { return false; }, 100);
    EXPECT_EQ(m_page.Count(kThreadInitBlackFileAllEnd), 0);
    EXPECT_EQ(m_ends.ends.load(), 0);
}

// The library ignores the stop; the late worker must still find its run stopped and leave the next
// run's slots alone.
TEST_F(QuarterHourScheduler, AWorkerThatOutlastsTheStopWaitDoesNotTouchTheNextRun) {
    m_search.HoldDownloads(true);
    m_search.IgnoreStops(true);
    StartWholeDay();
    ASSERT_TRUE(test_support::PumpUntil([&] { return m_search.Waiting() == 1; }));
    m_scheduler.StopAndReset();
    m_search.IgnoreStops(false);
    m_search.Release();
    m_scheduler.Shutdown();
    test_support::PumpUntil([] { return false; }, 100);
    EXPECT_EQ(m_scheduler.GetSlotState(0), EBlackFileSlotState::Pending);
    EXPECT_EQ(m_page.Count(kThreadInitBlackFileAllEnd), 0);
    EXPECT_EQ(m_search.Downloads().size(), 1u);
}

}  // namespace
