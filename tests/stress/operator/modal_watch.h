#pragma once
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/window/win32.h"
#include "tests/support/worker_thread.h"

// Watches the windows of the UI thread from a thread of its own while a test drives the client.
//
// A wait dialog is a theme window without a title, shown while the main window is disabled. One that
// is still up after the limit is a fault: it is written down and told to close, so that the run goes
// on and reports it at the end. Any other
// window that takes the thread into a loop of its own (a message box, a file chooser, a context menu,
// a modal dialog of the module) is dismissed as an operator would dismiss it, so that the driver, which
// waits on the same thread, gets its turn again.
class CModalWatch {
  public:
    CModalWatch(DWORD uiThread, DWORD waitLimitMs);
    CModalWatch(const CModalWatch&) = delete;
    CModalWatch& operator=(const CModalWatch&) = delete;
    ~CModalWatch();

    // The window that stays: the client's main window.
    void SetMainWindow(HWND window) { m_mainWindow = window; }
    // Wait dialogs that are still up.
    int OpenWaitDialogs();
    // Wait dialogs that outlived the limit, in words; empty when there were none.
    std::vector<std::string> TakeFaults();
    int DismissedWindows() const { return m_dismissed; }

  private:
    struct SWaitDialog {
        HWND window;
        ULONGLONG openedAt;
        bool reported;
    };
    void Watch();
    // Finds the wait dialogs among the thread's windows, and dismisses the other windows in the way.
    void Look();

    DWORD m_uiThread;
    DWORD m_waitLimitMs;
    std::atomic<HWND> m_mainWindow{nullptr};
    std::atomic<int> m_dismissed{0};
    HWND m_stray = nullptr;  // the window in the way, seen since m_straySince (watch thread only)
    ULONGLONG m_straySince = 0;
    std::mutex m_mutex;  // guards the two lists below
    std::vector<SWaitDialog> m_waitDialogs;
    std::vector<std::string> m_faults;
    HANDLE m_stop = nullptr;
    std::unique_ptr<test_support::WorkerThread> m_thread;
};
