#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/window/win32.h"
#include "tests/support/worker_thread.h"

// Watches the windows of the UI thread from a thread of its own while a test drives the client.
//
// A wait dialog is a theme window without a title, or with the one it shows when its opener gives
// none (other than the main window); the watch is made on the UI thread, where it reads that title. One that
// is still up after the limit is a hang that the operator cannot end (the dialog has no way to close):
// the watch prints the windows shown and what the run tells it (SetReport), and ends the process with
// kHangExitCode, so that a hang fails at once rather than at the test's time-out. Any other
// window that takes the thread into a loop of its own (a message box, a file chooser, a context menu,
// a modal dialog of the module) is dismissed as an operator would dismiss it, so that the driver, which
// waits on the same thread, gets its turn again. A message box without a caption looks like a wait
// dialog: it counts as one while it is up, and is told to close, which a wait ignores.
class CModalWatch {
  public:
    CModalWatch(DWORD uiThread, DWORD waitLimitMs);
    CModalWatch(const CModalWatch&) = delete;
    CModalWatch& operator=(const CModalWatch&) = delete;
    ~CModalWatch();

    static constexpr UINT kHangExitCode = 3;

    // The window that stays: the client's main window.
    void SetMainWindow(HWND window) { m_mainWindow = window; }
    // Wait dialogs that are still up.
    int OpenWaitDialogs();
    // Called on the watch's thread when it reports a hang; the text joins the report.
    void SetReport(std::function<std::string()> report) { m_report = std::move(report); }
    int DismissedWindows() const { return m_dismissed; }

  private:
    struct SWaitDialog {
        HWND window;
        ULONGLONG openedAt;
    };
    void Watch();
    // Finds the wait dialogs among the thread's windows, and dismisses the other windows in the way.
    void Look();

    DWORD m_uiThread;
    DWORD m_waitLimitMs;
    const std::string m_waitTitle;
    std::atomic<HWND> m_mainWindow{nullptr};
    std::atomic<int> m_dismissed{0};
    // Watch thread only: the window in the way, seen since m_straySince, and the last one told to close,
    // which counts as dismissed once it is gone.
    HWND m_stray = nullptr;
    ULONGLONG m_straySince = 0;
    HWND m_closed = nullptr;
    std::mutex m_mutex;  // guards the two lists below
    std::vector<SWaitDialog> m_waitDialogs;
    std::function<std::string()> m_report;
    HANDLE m_stop = nullptr;
    std::unique_ptr<test_support::WorkerThread> m_thread;
};
