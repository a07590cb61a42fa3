#pragma once
// Worker threads. AfxBeginThread starts a thread whose object frees itself, with its handle, when the
// function returns (m_bAutoDelete): nobody may use the object or m_hThread after starting it, unless it
// was started with CREATE_SUSPENDED and m_bAutoDelete set to FALSE before ResumeThread. BeginOwnedThread
// does exactly that and hands back the owner: its handle stays valid until the owner deletes the object,
// so waiting on m_hThread or with WaitForEnd is safe. Deleting an owned object waits for the thread to
// end, so an owner stops its worker first. An exception that escapes the thread function stops at the
// thread's entry.

#include <condition_variable>
#include <memory>
#include <mutex>

#include "platform/window/export.h"
#include "platform/window/win32.h"

using AFX_THREADPROC = UINT (*)(LPVOID);

class KZ_WINDOW_API CWinThread {
  public:
    CWinThread(AFX_THREADPROC procedure, LPVOID parameter);
    CWinThread(const CWinThread&) = delete;
    CWinThread& operator=(const CWinThread&) = delete;
    virtual ~CWinThread();

    // Starts the thread; with CREATE_SUSPENDED it waits for ResumeThread.
    BOOL CreateThread(DWORD flags = 0, UINT stack_size = 0, LPSECURITY_ATTRIBUTES security = nullptr);
    DWORD ResumeThread();
    DWORD SuspendThread();
    BOOL SetThreadPriority(int priority);
    int GetThreadPriority() const;
    operator HANDLE() const { return m_hThread; }  // NOLINT: handed to wait functions

    // For an owned thread: true once the thread function has returned, within `timeout_ms`. Unlike a wait
    // on the handle this also orders the worker's writes before the owner's reads for race checkers.
    bool WaitForEnd(DWORD timeout_ms = INFINITE);
    // The thread function's result once it has ended.
    UINT GetExitCodeValue() const;

    HANDLE m_hThread = nullptr;
    DWORD m_nThreadID = 0;
    BOOL m_bAutoDelete = TRUE;
    AFX_THREADPROC m_pfnThreadProc;
    LPVOID m_pThreadParams;

  private:
    static DWORD WINAPI Entry(LPVOID self);
    void MarkEnded(UINT exit_code);

    mutable std::mutex m_endLock;
    std::condition_variable m_endChanged;
    bool m_ended = false;
    UINT m_exitCode = 0;
};

// Returns the running thread, or null when it could not be started.
KZ_WINDOW_API CWinThread* AfxBeginThread(AFX_THREADPROC procedure, LPVOID parameter,
                                         int priority = THREAD_PRIORITY_NORMAL, UINT stack_size = 0,
                                         DWORD flags = 0, LPSECURITY_ATTRIBUTES security = nullptr);

// Starts a thread that the caller owns; null when it could not be started.
KZ_WINDOW_API std::unique_ptr<CWinThread> BeginOwnedThread(AFX_THREADPROC procedure, LPVOID parameter,
                                                           int priority = THREAD_PRIORITY_NORMAL,
                                                           UINT stack_size = 0);
