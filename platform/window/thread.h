#pragma once
// Worker threads. AfxBeginThread starts a thread whose object frees itself, with its handle, when the
// function returns (m_bAutoDelete): nobody may use the object or m_hThread after starting it, unless it
// was started with CREATE_SUSPENDED and m_bAutoDelete set to FALSE before ResumeThread; its handle then
// stays valid until the owner deletes the object. An exception that escapes the thread function stops
// at the thread's entry.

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
    // Resume through this member, not the system call: the thread waits for it before it runs.
    DWORD ResumeThread();
    DWORD SuspendThread();
    BOOL SetThreadPriority(int priority);
    int GetThreadPriority() const;
    operator HANDLE() const { return m_hThread; }  // NOLINT: handed to wait functions

    HANDLE m_hThread = nullptr;
    DWORD m_nThreadID = 0;
    BOOL m_bAutoDelete = TRUE;
    AFX_THREADPROC m_pfnThreadProc;
    LPVOID m_pThreadParams;

  private:
    static DWORD WINAPI Entry(LPVOID self);
    void MarkEnded();
    // True once the thread function of an object that does not free itself has returned.
    bool WaitForEnd(DWORD timeout_ms);

    mutable std::mutex m_endLock;
    std::condition_variable m_endChanged;
    bool m_released = false;
    bool m_ended = false;
};

// Returns the running thread, or null when it could not be started.
KZ_WINDOW_API CWinThread* AfxBeginThread(AFX_THREADPROC procedure, LPVOID parameter,
                                         int priority = THREAD_PRIORITY_NORMAL, UINT stack_size = 0,
                                         DWORD flags = 0, LPSECURITY_ATTRIBUTES security = nullptr);
