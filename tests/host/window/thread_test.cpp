#include "platform/window/thread.h"

#include <gtest/gtest.h>

#include <atomic>

#include "platform/window/extension_module.h"
#include "tests/support/message_pump.h"

namespace {

struct Job {
    std::atomic<int> runs{0};
};

UINT Count(LPVOID parameter) {
    ++static_cast<Job*>(parameter)->runs;
    return 0;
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
    EXPECT_EQ(WaitForSingleObject(owned->m_hThread, INFINITE), WAIT_OBJECT_0);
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
