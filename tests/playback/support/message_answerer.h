#pragma once
// Answers the themed message boxes that code under test shows modally on this thread: a timer of the
// thread, which keeps running inside the boxes' own modal loops, finds each new visible window, notes
// its caption and its text (empty for a window that is no message box) and answers it (Enter: OK or yes;
// close: no). Windows that were up before are left alone, and so are wait dialogs, which nobody answers: on a
// slow run one stays up long enough to be seen.
#include <set>
#include <string>
#include <vector>

#include "host/theme/dialogs/kz_dlg_wait.h"
#include "host/theme/dialogs/message_text.h"
#include "platform/window/win32.h"
#include "tests/support/thread_window_watcher.h"

namespace playback_test {

class CMessageAnswerer {
  public:
    explicit CMessageAnswerer(bool answerYes = true) : m_answerYes(answerYes) {
        EnumThreadWindows(GetCurrentThreadId(), &CMessageAnswerer::Remember, reinterpret_cast<LPARAM>(this));
    }
    CMessageAnswerer(const CMessageAnswerer&) = delete;
    CMessageAnswerer& operator=(const CMessageAnswerer&) = delete;

    // The captions of the boxes answered so far, in order.
    const std::vector<std::string>& Captions() const { return m_captions; }
    // Their texts, in the same order.
    const std::vector<std::string>& Texts() const { return m_texts; }
    int Count() const { return static_cast<int>(m_captions.size()); }

  private:
    static BOOL CALLBACK Remember(HWND window, LPARAM self) {
        reinterpret_cast<CMessageAnswerer*>(self)->m_known.insert(window);
        return TRUE;
    }

    void Answer(HWND window) {
        if (!m_known.insert(window).second || IsWaitDialog(window)) {
            return;
        }
        char caption[256] = {};
        GetWindowTextA(window, caption, sizeof caption);
        m_captions.push_back(caption);
        m_texts.push_back(MessageOf(window));
        if (m_answerYes) {
            PostMessageA(window, WM_KEYDOWN, VK_RETURN, 0);
        } else {
            PostMessageA(window, WM_CLOSE, 0, 0);
        }
    }

    static std::string MessageOf(HWND window) {
        CThemeWindowBase* themed = CThemeWindowBase::FromHandle(window);
        auto* message =
            themed != nullptr ? dynamic_cast<CMessageText*>(themed->FindElement("Message")) : nullptr;
        return message != nullptr ? message->GetText().GetString() : std::string();
    }

    static bool IsWaitDialog(HWND window) {
        return dynamic_cast<CKzDlgWait*>(CThemeWindowBase::FromHandle(window)) != nullptr;
    }

    bool m_answerYes;
    std::set<HWND> m_known;
    std::vector<std::string> m_captions;
    std::vector<std::string> m_texts;
    test_support::CThreadWindowWatcher m_watcher{test_support::CThreadWindowWatcher::kNeverGiveUp,
                                                 [this](HWND window) { Answer(window); }};
};

}  // namespace playback_test
