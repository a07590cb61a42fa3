#include "tests/stress/operator/modal_watch.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "host/theme/framework_texts.h"
#include "host/theme/theme_string.h"

namespace {

// How often the watch looks at the windows.
constexpr DWORD kWatchPeriodMs = 50;
// A window in the way gets this long to come up whole before it is dismissed.
constexpr ULONGLONG kStrayGraceMs = 200;
constexpr char kMenuClass[] = "#32768";
constexpr char kDialogClass[] = "#32770";
constexpr char kThemeWindowClass[] = "KzThemeWindow";

bool HasClass(HWND window, const char* name) {
    char className[64] = {};
    GetClassNameA(window, className, sizeof className);
    return std::strcmp(className, name) == 0;
}

// A wait dialog, or what looks like one from outside: a message box without a caption, or the wait
// dialog itself, with no title or the one of its own (waitTitle) that it shows when its opener gives none.
bool LooksLikeAWait(HWND window, const std::string& waitTitle) {
    char title[128] = {};
    GetWindowTextA(window, title, sizeof title);
    return title[0] == '\0' || waitTitle == title;
}

BOOL CALLBACK CollectShown(HWND window, LPARAM context) {
    if (IsWindowVisible(window)) {
        reinterpret_cast<std::vector<HWND>*>(context)->push_back(window);
    }
    return TRUE;
}

BOOL CALLBACK CollectProcessWindows(HWND window, LPARAM context) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == GetCurrentProcessId() && IsWindowVisible(window)) {
        reinterpret_cast<std::vector<HWND>*>(context)->push_back(window);
    }
    return TRUE;
}

// The process's shown windows, for a report: class, title, place and whether the window is enabled.
std::string DescribeShownWindows() {
    std::vector<HWND> shown;
    EnumWindows(&CollectProcessWindows, reinterpret_cast<LPARAM>(&shown));
    std::string text;
    for (HWND window : shown) {
        char className[64] = {};
        char title[128] = {};
        GetClassNameA(window, className, sizeof className);
        GetWindowTextA(window, title, sizeof title);
        RECT rect{};
        GetWindowRect(window, &rect);
        text += "\n  " + std::string(className) + " \"" + title + "\" at " + std::to_string(rect.left) + "," +
                std::to_string(rect.top) + " " + std::to_string(rect.right - rect.left) + "x" +
                std::to_string(rect.bottom - rect.top) + (IsWindowEnabled(window) ? "" : " (disabled)") +
                " thread " + std::to_string(GetWindowThreadProcessId(window, nullptr));
    }
    return text;
}

}  // namespace

CModalWatch::CModalWatch(DWORD uiThread, DWORD waitLimitMs)
    : m_uiThread(uiThread),
      m_waitLimitMs(waitLimitMs),
      m_waitTitle(HostLanguageText(framework_texts::kWaitTitle.key, framework_texts::kWaitTitle.fallback)
                      .GetString()) {
    m_stop = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    m_thread = std::make_unique<test_support::WorkerThread>([this] { Watch(); });
}

CModalWatch::~CModalWatch() {
    SetEvent(m_stop);
    m_thread.reset();
    CloseHandle(m_stop);
}

int CModalWatch::OpenWaitDialogs() {
    const std::lock_guard lock(m_mutex);
    std::erase_if(m_waitDialogs, [](const SWaitDialog& dialog) { return !IsWindowVisible(dialog.window); });
    return static_cast<int>(m_waitDialogs.size());
}

void CModalWatch::Watch() {
    while (WaitForSingleObject(m_stop, kWatchPeriodMs) == WAIT_TIMEOUT) {
        Look();
    }
}

void CModalWatch::Look() {
    std::vector<HWND> shown;
    EnumThreadWindows(m_uiThread, &CollectShown, reinterpret_cast<LPARAM>(&shown));
    const HWND main = m_mainWindow.load();
    // Only a window that holds the thread in a loop of its own is in the way: a menu, a theme window
    // other than the main one (each is a dialog), or any window shown while the main window is
    // disabled. A dialog does not always disable the main window: it blocks the window that was active
    // when it came, and under Wine that may be none. The page's own pop-ups (the speed and volume
    // panels) are no theme windows, and stay.
    const bool modal = main != nullptr && !IsWindowEnabled(main);
    const ULONGLONG now = GetTickCount64();
    if (m_closed != nullptr && !IsWindowVisible(m_closed)) {
        ++m_dismissed;
        m_closed = nullptr;
    }
    HWND stray = nullptr;
    {
        const std::lock_guard lock(m_mutex);
        for (HWND window : shown) {
            if (window == main) {
                continue;
            }
            // From outside, a message box without a caption looks like a wait dialog. Each counts
            // towards a hang while it is up, and each that takes input (a message box shown over a
            // wait, say) is told to close after the grace time: a message box closes, a wait takes no
            // notice.
            const bool themeDialog = HasClass(window, kThemeWindowClass);
            if (themeDialog && LooksLikeAWait(window, m_waitTitle)) {
                auto known = std::find_if(m_waitDialogs.begin(), m_waitDialogs.end(),
                                          [&](const SWaitDialog& dialog) { return dialog.window == window; });
                if (known == m_waitDialogs.end()) {
                    m_waitDialogs.push_back({window, now});
                    continue;
                }
                if (IsWindowEnabled(window) && now - known->openedAt >= kStrayGraceMs) {
                    PostMessageA(window, WM_CLOSE, 0, 0);
                }
                if (now - known->openedAt >= m_waitLimitMs) {
                    const std::string report = m_report ? m_report() : std::string();
                    std::printf("FAILED: a wait dialog was still up after %u ms; shown windows:%s\n%s\n",
                                static_cast<unsigned>(m_waitLimitMs), DescribeShownWindows().c_str(),
                                report.c_str());
                    std::fflush(stdout);
                    ExitProcess(kHangExitCode);
                }
            } else if (themeDialog || modal || HasClass(window, kMenuClass)) {
                stray = window;
            }
        }
    }
    if (stray != m_stray) {
        m_stray = stray;
        m_straySince = now;
        return;
    }
    if (stray == nullptr || now - m_straySince < kStrayGraceMs) {
        return;
    }
    m_stray = nullptr;
    m_closed = stray;
    if (HasClass(stray, kMenuClass)) {
        PostMessageA(stray, WM_KEYDOWN, VK_ESCAPE, 0);
        PostMessageA(main, WM_CANCELMODE, 0, 0);
    } else if (HasClass(stray, kDialogClass)) {
        PostMessageA(stray, WM_COMMAND, IDCANCEL, 0);
    } else {
        PostMessageA(stray, WM_CLOSE, 0, 0);
    }
}
