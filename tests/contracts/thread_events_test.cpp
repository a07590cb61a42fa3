#include <gtest/gtest.h>

#include <memory>

#include "contracts/day_range.h"
#include "contracts/thread_events.h"

namespace {

// Counts its own deletions, so a test sees whether a payload was freed and how often.
struct TrackedPayload {
    explicit TrackedPayload(int* deletions) : m_deletions(deletions) {}
    ~TrackedPayload() { ++*m_deletions; }
    int* m_deletions;
};

TEST(ThreadEvents, CarryTheirTypeTextNameAndValues) {
    Event_Thread_Start start(kThreadInitBlackFile, 0);
    Event_Thread_InfoStr info(kThreadInitFileRange, "searching");
    Event_Thread_End end(kThreadInitLog, kThreadFailed);

    EXPECT_STREQ(start.GetEventType(), "Event_Thread_Start");
    EXPECT_STREQ(info.GetEventType(), "Event_Thread_InfoStr");
    EXPECT_STREQ(end.GetEventType(), "Event_Thread_End");
    EXPECT_STREQ(start.GetThreadName(), "Thraed_InitBlackFile");
    EXPECT_STREQ(info.GetThreadName(), "Thraed_InitFileRange");
    EXPECT_STREQ(info.GetInfo(), "searching");
    EXPECT_STREQ(end.GetThreadName(), "Thraed_InitLog");
    EXPECT_EQ(end.GetResult(), kThreadFailed);
    EXPECT_EQ(end.GetData(), nullptr);

    // The base fields are left as every module event leaves them.
    IThemeEvent* const base = &end;
    EXPECT_EQ(base->GetSender(), 0);
    EXPECT_STREQ(base->GetName(), "");
    EXPECT_EQ(base->GetParam1(), 0);
    EXPECT_EQ(base->GetParam2(), 0);

    start.SetValue(3);
    info.SetInfo("50 %");
    end.SetResult(kThreadSucceeded);
    end.SetThreadName(kThreadOpenFileGps);
    EXPECT_EQ(start.GetValue(), 3);
    EXPECT_STREQ(info.GetInfo(), "50 %");
    EXPECT_EQ(end.GetResult(), kThreadSucceeded);
    EXPECT_STREQ(end.GetThreadName(), "Thread_OpenFileGps");
}

TEST(ThreadEvents, ReceiverTakesThePayloadOfItsType) {
    auto range = std::make_unique<SDayRange>();
    range->channelCount = 8;
    SDayRange* const sent = range.get();
    Event_Thread_End end(kThreadInitChannel, kThreadSucceeded, ThreadEventData::Own(std::move(range)));
    ASSERT_EQ(end.GetData(), sent);

    EXPECT_EQ(end.TakeData<TrackedPayload>(), nullptr);  // a wrong guess leaves the payload with the event
    const std::unique_ptr<SDayRange> received = end.TakeData<SDayRange>();

    ASSERT_EQ(received.get(), sent);
    EXPECT_EQ(received->channelCount, 8);
    EXPECT_EQ(end.GetData(), nullptr);
    EXPECT_EQ(end.TakeData<SDayRange>(), nullptr);
}

TEST(ThreadEvents, PayloadNobodyTookIsFreedOnceWithTheEvent) {
    int deletions = 0;
    {
        auto end = std::make_unique<Event_Thread_End>(kThreadOpenFileSingle, kThreadSucceeded);
        end->AttachData(std::make_unique<TrackedPayload>(&deletions));
        // Replacing an owned payload frees the one before.
        end->AttachData(std::make_unique<TrackedPayload>(&deletions));
        EXPECT_EQ(deletions, 1);
    }
    EXPECT_EQ(deletions, 2);
}

TEST(ThreadEvents, BorrowedPointerIsNeverFreed) {
    int deletions = 0;
    TrackedPayload kept(&deletions);
    {
        Event_Thread_End end(kThreadSearchMain, kThreadFailed);
        end.SetData(&kept);
        EXPECT_EQ(end.GetData(), &kept);
        EXPECT_EQ(end.TakeData<TrackedPayload>(), nullptr);
    }
    EXPECT_EQ(deletions, 0);
}

TEST(ThreadEvents, FolderBufferTravelsAsAnArray) {
    auto folder = std::make_unique<char[]>(kUnpackedFolderBufferSize);
    folder[0] = 'D';
    Event_Thread_End end(kThreadOpenFileZip, kThreadSucceeded, ThreadEventData::Own(std::move(folder)));

    const std::unique_ptr<char[]> received = end.TakeData<char[]>();

    ASSERT_NE(received, nullptr);
    EXPECT_EQ(received[0], 'D');
}

}  // namespace
