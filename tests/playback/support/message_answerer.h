#pragma once
// Answers the themed message boxes that code under test shows modally on this thread: a timer of the
// thread, which keeps running inside the boxes' own modal loops, finds each new visible window, notes
// its caption and answers it (Enter: OK or yes; close: no). Windows that were up before are left alone,
// and so are wait dialogs, which nobody answers: on a slow run one stays up long enough to be seen.
#include <set>
#include <string>
#include <vector>

#include "host/theme/dialogs/kz_dlg_wait.h"
#include "platform/window/win32.h"

namespace playback_test {

class CMessageAnswerer {
  public:
    static constexpr UINT kPollMs = 20;

    explicit CMessageAnswerer(bool answerYes = true) : m_answerYes(answerYes) {
        s_current = this;
        EnumThreadWindows(GetCurrentThreadId(), &CMessageAnswerer::Remember, 0);
        m_timer = SetTimer(nullptr, 0, kPollMs, &CMessageAnswerer::Poll);
    }
    CMessageAnswerer(const CMessageAnswerer&) = delete;
    CMessageAnswerer& operator=(const CMessageAnswerer&) = delete;
    ~CMessageAnswerer() {
        KillTimer(nullptr, m_timer);
        s_current = nullptr;
    }

    // The captions of the boxes answered so far, in order.
    const std::vector<std::string>& Captions() const { return m_captions; }
    int Count() const { return static_cast<int>(m_captions.size()); }

  private:
    static BOOL CALLBACK Remember(HWND window, LPARAM) {
        s_current->m_known.insert(window);
        return TRUE;
    }

    static BOOL CALLBACK Answer(HWND window, LPARAM) {
        CMessageAnswerer& self = *s_current;
        if (!IsWindowVisible(window) || self.m_known.count(window) != 0) {
            return TRUE;
        }
        self.m_known.insert(window);
        if (IsWaitDialog(window)) {
            return TRUE;
        }
        char caption[256] = {};
        GetWindowTextA(window, caption, sizeof caption);
        self.m_captions.push_back(caption);
        if (self.m_answerYes) {
            PostMessageA(window, WM_KEYDOWN, VK_RETURN, 0);
        } else {
            PostMessageA(window, WM_CLOSE, 0, 0);
        }
        return TRUE;
    }

    static bool IsWaitDialog(HWND window) {
        return dynamic_cast<CKzDlgWait*>(CThemeWindowBase::FromHandle(window)) != nullptr;
    }

    static void CALLBACK Poll(HWND, UINT, UINT_PTR, DWORD) {
        if (s_current != nullptr) {
            EnumThreadWindows(GetCurrentThreadId(), &CMessageAnswerer::Answer, 0);
        }
    }

    inline static CMessageAnswerer* s_current = nullptr;
    bool m_answerYes;
    UINT_PTR m_timer = 0;
    std::set<HWND> m_known;
    std::vector<std::string> m_captions;
};

}  // namespace playback_test
