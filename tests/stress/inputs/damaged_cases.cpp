#include "tests/stress/inputs/damaged_cases.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>

#include "platform/window/win32.h"

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace stress_inputs {
namespace {

constexpr DWORD kWatchdogPeriodMs = 1000;
#if defined(__SANITIZE_THREAD__)
constexpr size_t kThreadSanitizerShare = 10;
#endif

// The case in work, for the crash handler and the watchdog; the kind is a literal of the test.
std::atomic<const char*> s_kind{nullptr};
std::atomic<uint64_t> s_seed{0};
std::atomic<uint64_t> s_caseStartMs{0};

void ReportCaseInWork(const char* what) {
    const char* kind = s_kind.load();
    if (kind != nullptr) {
        std::fprintf(stderr,
                     "\ndamaged inputs: %s in case %s seed %" PRIu64 " (replay: KZ_FUZZ_SEED=%" PRIu64
                     " KZ_FUZZ_COUNT=1)\n",
                     what, kind, s_seed.load(), s_seed.load());
        std::fflush(stderr);
    }
}

LONG WINAPI OnUnhandledException(EXCEPTION_POINTERS*) {
    ReportCaseInWork("crash");
    return EXCEPTION_CONTINUE_SEARCH;
}

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
void OnSanitizerDeath() {
    ReportCaseInWork("sanitizer error");
}
#endif

DWORD WINAPI WatchCases(LPVOID) {
    for (;;) {
        Sleep(kWatchdogPeriodMs);
        const uint64_t started = s_caseStartMs.load();
        if (s_kind.load() != nullptr && started != 0 && GetTickCount64() - started > kHungCaseMs) {
            ReportCaseInWork("hang");
            std::abort();
        }
    }
}

void InstallCaseReporters() {
    static const bool installed = [] {
        SetUnhandledExceptionFilter(OnUnhandledException);
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
        __sanitizer_set_death_callback(OnSanitizerDeath);
#endif
        HANDLE watchdog = CreateThread(nullptr, 0, WatchCases, nullptr, 0, nullptr);
        if (watchdog != nullptr) {
            CloseHandle(watchdog);  // it runs until the program ends
        }
        return true;
    }();
    (void)installed;
}

}  // namespace

uint64_t RunSeed() {
    const char* text = std::getenv("KZ_FUZZ_SEED");
    return text != nullptr && *text != '\0' ? std::strtoull(text, nullptr, 0) : kDefaultRunSeed;
}

size_t RunCount(size_t defaultCount) {
    const char* text = std::getenv("KZ_FUZZ_COUNT");
    if (text != nullptr && *text != '\0') {
        return static_cast<size_t>(std::strtoull(text, nullptr, 0));
    }
#if defined(__SANITIZE_THREAD__)
    // The readers run on one thread: races show in a few cases, while each costs ten times what it
    // costs elsewhere. The address and undefined-behaviour sanitizers take every case.
    return defaultCount / kThreadSanitizerShare;
#else
    return defaultCount;
#endif
}

void RunDamagedCases(const char* kind, size_t defaultCount,
                     const std::function<void(uint64_t seed, CInputMutator& mutator)>& check) {
    InstallCaseReporters();
    const uint64_t runSeed = RunSeed();
    const size_t count = RunCount(defaultCount);
    std::printf("damaged inputs: %s, seed %" PRIu64 ", %zu cases\n", kind, runSeed, count);
    std::fflush(stdout);
    uint64_t slowestMs = 0;
    const uint64_t runStart = GetTickCount64();
    for (size_t i = 0; i < count; ++i) {
        const uint64_t seed = runSeed + i;
        s_seed = seed;
        s_caseStartMs = GetTickCount64();
        s_kind = kind;
        CInputMutator mutator(seed);
        {
            SCOPED_TRACE(testing::Message() << kind << " case seed " << seed
                                            << " (replay: KZ_FUZZ_SEED=" << seed << " KZ_FUZZ_COUNT=1)");
            check(seed, mutator);
            const uint64_t elapsed = GetTickCount64() - s_caseStartMs.load();
            slowestMs = std::max(slowestMs, elapsed);
            EXPECT_LE(elapsed, kSlowCaseMs) << "one input held the reader too long";
        }
        s_kind = nullptr;
        if (testing::Test::HasFailure()) {
            break;
        }
    }
    std::printf("damaged inputs: %s done in %" PRIu64 " ms, slowest case %" PRIu64 " ms\n", kind,
                GetTickCount64() - runStart, slowestMs);
    std::fflush(stdout);
}

}  // namespace stress_inputs
