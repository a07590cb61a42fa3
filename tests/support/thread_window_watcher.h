#pragma once
// Looks at the windows of this thread from a timer of the thread, which keeps running in every message
// loop the thread runs, the modal loops of dialogs and message boxes too: a test stands for the
// operator at the screen while the code under test waits modally. UI thread.

#include <functional>
#include <map>

#include "platform/window/win32.h"

namespace test_support {

class CThreadWindowWatcher {
  public:
    static constexpr UINT kLookEveryMs = 20;
    static constexpr ULONGLONG kNeverGiveUp = 0;

    // Every kLookEveryMs, `look` gets each visible window of the thread. Once, after `giveUpAfterMs`,
    // it posts a quit instead, which ends the modal loops, so that a test waiting for a window that
    // never comes fails instead of hanging; then it goes on looking.
    CThreadWindowWatcher(ULONGLONG giveUpAfterMs, std::function<void(HWND)> look)
        : m_giveUpAfterMs(giveUpAfterMs), m_look(std::move(look)) {
        m_timer = SetTimer(nullptr, 0, kLookEveryMs, &CThreadWindowWatcher::Tick);
        Watchers()[m_timer] = this;
    }
    CThreadWindowWatcher(const CThreadWindowWatcher&) = delete;
    CThreadWindowWatcher& operator=(const CThreadWindowWatcher&) = delete;
    ~CThreadWindowWatcher() {
        KillTimer(nullptr, m_timer);
        Watchers().erase(m_timer);
        // A quit that ended the modal loops while it watched, its own give-up's or one the test posted,
        // is no concern of the tests that follow.
        MSG quit;
        while (PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
        }
    }

    bool GaveUp() const { return m_gaveUp; }

  private:
    // The thread's timers carry no context: each finds its watcher by its id.
    static std::map<UINT_PTR, CThreadWindowWatcher*>& Watchers() {
        static std::map<UINT_PTR, CThreadWindowWatcher*> watchers;
        return watchers;
    }
    static void CALLBACK Tick(HWND, UINT, UINT_PTR timer, DWORD) {
        const auto found = Watchers().find(timer);
        if (found != Watchers().end()) {
            found->second->LookAround();
        }
    }
    static BOOL CALLBACK LookAtWindow(HWND window, LPARAM self) {
        if (IsWindowVisible(window)) {
            reinterpret_cast<CThreadWindowWatcher*>(self)->m_look(window);
        }
        return TRUE;
    }
    void LookAround() {
        if (!m_gaveUp && m_giveUpAfterMs != kNeverGiveUp && GetTickCount64() - m_started > m_giveUpAfterMs) {
            m_gaveUp = true;
            PostQuitMessage(1);
            return;
        }
        EnumThreadWindows(GetCurrentThreadId(), &CThreadWindowWatcher::LookAtWindow,
                          reinterpret_cast<LPARAM>(this));
    }

    const ULONGLONG m_giveUpAfterMs;
    const ULONGLONG m_started = GetTickCount64();
    std::function<void(HWND)> m_look;
    UINT_PTR m_timer = 0;
    bool m_gaveUp = false;
};

}  // namespace test_support
