/*
 * Runs COwnedThread workers and checks how they end: by returning, by throwing, and by their owner
 * going away. A Job is shared between test and worker, so it must outlive the thread.
 */
#include "frame/owned_thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

namespace {

constexpr UINT kWorkerResult = 5;

struct Job {
    std::atomic<bool> release{false};
    std::atomic<int> runs{0};
};

UINT WaitForRelease(LPVOID parameter) {
    auto* job = static_cast<Job*>(parameter);
    while (!job->release.load()) {
        SwitchToThread();
    }
    ++job->runs;
    return kWorkerResult;
}

UINT Throw(LPVOID) {
    throw std::runtime_error("worker failed");
}

TEST(COwnedThread, WaitsForItsWorkerWhoseHandleStaysValidAfterItEnds) {
    Job job;
    std::unique_ptr<COwnedThread> worker = BeginOwnedThread(&WaitForRelease, &job);
    ASSERT_NE(worker, nullptr);
    // A zero timeout only asks. The answer is surely no, since the worker spins until release is
    // set.
    EXPECT_FALSE(worker->WaitForEnd(0));
    job.release = true;
    EXPECT_TRUE(worker->WaitForEnd());
    EXPECT_EQ(worker->GetExitCode(), kWorkerResult);
    EXPECT_EQ(job.runs, 1);
}

TEST(COwnedThread, AnExceptionStopsAtTheThreadEntry) {
    std::unique_ptr<COwnedThread> worker = BeginOwnedThread(&Throw, nullptr);
    ASSERT_NE(worker, nullptr);
    EXPECT_TRUE(worker->WaitForEnd());
    EXPECT_EQ(worker->GetExitCode(), static_cast<UINT>(-1));
}

TEST(COwnedThread, ItsOwnerGoingJoinsTheWorker) {
    Job job;
    {
        std::unique_ptr<COwnedThread> worker = BeginOwnedThread(&WaitForRelease, &job);
        ASSERT_NE(worker, nullptr);
        // Must come before the scope ends: the owner's destructor waits for the worker, which
        // would otherwise never return.
        job.release = true;
    }
    EXPECT_EQ(job.runs, 1);
}

}  // namespace
