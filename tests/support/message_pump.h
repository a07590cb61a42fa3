#pragma once
// Waiting in tests: handle this thread's messages until a condition holds or a time runs out. The wait
// wakes on every message, and at least every few milliseconds for conditions set by other threads.

#include <algorithm>
#include <functional>

#include "platform/window/message_loop.h"
#include "platform/window/win32.h"

namespace test_support {

constexpr DWORD kDefaultPumpTimeoutMs = 5000;
constexpr DWORD kConditionPollMs = 5;

inline bool PumpUntil(const std::function<bool()>& condition, DWORD timeout_ms = kDefaultPumpTimeoutMs) {
    const ULONGLONG deadline = GetTickCount64() + timeout_ms;
    for (;;) {
        PumpMessages();
        if (condition()) {
            return true;
        }
        const ULONGLONG now = GetTickCount64();
        if (now >= deadline) {
            return false;
        }
        const auto remaining = static_cast<DWORD>(std::min<ULONGLONG>(deadline - now, kConditionPollMs));
        MsgWaitForMultipleObjects(0, nullptr, FALSE, remaining, QS_ALLINPUT);
    }
}

// Handles one message at a time until the condition holds: a timer whose handler outlasts its period
// (a slow build) keeps the queue busy for ever, so a wait that empties the queue first would not return.
inline bool HandleMessagesUntil(const std::function<bool()>& condition,
                                DWORD timeout_ms = kDefaultPumpTimeoutMs) {
    const ULONGLONG deadline = GetTickCount64() + timeout_ms;
    while (!condition()) {
        if (GetTickCount64() >= deadline) {
            return false;
        }
        MSG message;
        if (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        } else {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, kConditionPollMs, QS_ALLINPUT);
        }
    }
    return true;
}

}  // namespace test_support
