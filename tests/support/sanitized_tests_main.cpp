// The entry of the sanitizer build's one test program. The tests run on a thread of their own, started
// with CreateThread: the leak checker never sees what Wine's initial thread allocates, so tests run
// there would leak unseen.

#include "platform/window/win32.h"
#include "tests/support/own_folders.h"

#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// The shards of this program (GTEST_SHARD_INDEX set) are processes of their own.
void TakeShardFolders() {
    char index[16] = {};
    const DWORD length = GetEnvironmentVariableA("GTEST_SHARD_INDEX", index, sizeof index);
    if (length > 0 && length < sizeof index) {
        test_support::TakeFoldersOfOwn(CString("Shard") + index);
    }
}

DWORD WINAPI RunAllTests(LPVOID) {
    return static_cast<DWORD>(RUN_ALL_TESTS());
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    TakeShardFolders();
    HANDLE tests = CreateThread(nullptr, 0, RunAllTests, nullptr, 0, nullptr);
    if (tests == nullptr) {
        return 1;
    }
    WaitForSingleObject(tests, INFINITE);
    DWORD result = 1;
    GetExitCodeThread(tests, &result);
    CloseHandle(tests);
#if defined(__SANITIZE_ADDRESS__)
    // Leaks are looked for now, while the process runs: Wine kills a process whose exit takes long, and
    // the check at exit grows with the heap. A leak ends the program with the checker's error here.
    __lsan_do_leak_check();
#endif
    return static_cast<int>(result);
}
