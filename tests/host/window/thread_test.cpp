#include "platform/window/thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

#include "platform/window/extension_module.h"
#include "tests/support/message_pump.h"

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

UINT Count(LPVOID parameter) {
    ++static_cast<Job*>(parameter)->runs;
    return 0;
}

TEST(CWinThread, AnOwnedThreadsHandleStaysValidAfterItEnds) {
    Job job;
    std::unique_ptr<CWinThread> worker = BeginOwnedThread(&WaitForRelease, &job);
    ASSERT_NE(worker, nullptr);
    EXPECT_FALSE(worker->WaitForEnd(0));
    job.release = true;
    EXPECT_EQ(WaitForSingleObject(worker->m_hThread, INFINITE), WAIT_OBJECT_0);
    EXPECT_TRUE(worker->WaitForEnd());
    // Still the same thread's handle, long after it ended.
    EXPECT_EQ(WaitForSingleObject(worker->m_hThread, 0), WAIT_OBJECT_0);
    DWORD exit_code = 0;
    EXPECT_TRUE(GetExitCodeThread(worker->m_hThread, &exit_code));
    EXPECT_EQ(exit_code, kWorkerResult);
    EXPECT_EQ(worker->GetExitCodeValue(), kWorkerResult);
    EXPECT_EQ(job.runs, 1);
}

TEST(CWinThread, AnExceptionStopsAtTheThreadEntry) {
    std::unique_ptr<CWinThread> worker = BeginOwnedThread(&Throw, nullptr);
    ASSERT_NE(worker, nullptr);
    EXPECT_TRUE(worker->WaitForEnd());
    EXPECT_EQ(worker->GetExitCodeValue(), static_cast<UINT>(-1));
}

TEST(CWinThread, AnAutoDeletingThreadRunsAndFreesItself) {
    Job job;
    ASSERT_NE(AfxBeginThread(&Count, &job), nullptr);
    EXPECT_TRUE(test_support::PumpUntil([&] { return job.runs.load() == 1; }));

    // Started suspended, it may still be made owned.
    CWinThread* suspended = AfxBeginThread(&Count, &job, THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
    ASSERT_NE(suspended, nullptr);
    suspended->m_bAutoDelete = FALSE;
    const std::unique_ptr<CWinThread> owned(suspended);
    owned->ResumeThread();
    EXPECT_TRUE(owned->WaitForEnd());
    EXPECT_EQ(job.runs, 2);
}

TEST(ExtensionModule, LinkObjectsAreListedAndFreedWithTheirModule) {
    AFX_EXTENSION_MODULE state = {};
    EXPECT_FALSE(AfxInitExtensionModule(state, nullptr));
    HMODULE self = GetModuleHandleA(nullptr);
    ASSERT_TRUE(AfxInitExtensionModule(state, self));
    EXPECT_EQ(state.hModule, self);
    const int before = AfxGetLinkedModuleCount();
    new CDynLinkLibrary(state);
    EXPECT_EQ(AfxGetLinkedModuleCount(), before + 1);
    AfxTermExtensionModule(state, FALSE);
    EXPECT_EQ(AfxGetLinkedModuleCount(), before);
    EXPECT_EQ(AfxGetInstanceHandle(), self);
}

}  // namespace
