#pragma once
// A worker thread that its owner joins. AfxBeginThread hands back a thread object that frees itself,
// with its handle, when the function returns; started suspended with m_bAutoDelete off, object and
// handle stay valid until the owner lets them go. The end is also told through a standard condition
// variable: race checkers see that order, which they do not see in a wait on the thread's handle.
// An exception that escapes the thread function stops at the thread's entry. Inline, with no static
// state, so that every library of the client may use it.

#include <chrono>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>

#include "platform/window/thread.h"

class COwnedThread {
  public:
    COwnedThread(AFX_THREADPROC procedure, LPVOID parameter)
        : m_procedure(procedure), m_parameter(parameter) {}
    COwnedThread(const COwnedThread&) = delete;
    COwnedThread& operator=(const COwnedThread&) = delete;
    // Waits for the thread to end: an owner stops its worker first.
    ~COwnedThread() {
        if (m_thread == nullptr) {
            return;
        }
        WaitForEnd(INFINITE);
        // The thread still returns through the framework's entry after it has told its end.
        WaitForSingleObject(m_thread->m_hThread, INFINITE);
    }

    // Starts the thread; false when it could not be started.
    bool Start() {
        CWinThread* thread =
            AfxBeginThread(&COwnedThread::Run, this, THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
        if (thread == nullptr) {
            return false;
        }
        thread->m_bAutoDelete = FALSE;
        m_thread.reset(thread);
        m_thread->ResumeThread();
        return true;
    }

    // True once the thread function has returned, within `timeoutMs`.
    bool WaitForEnd(DWORD timeoutMs = INFINITE) {
        std::unique_lock lock(m_endLock);
        if (timeoutMs == INFINITE) {
            m_endChanged.wait(lock, [this] { return m_ended; });
            return true;
        }
        return m_endChanged.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return m_ended; });
    }

    // The thread function's result once it has ended; -1 when it threw.
    UINT GetExitCode() {
        const std::lock_guard lock(m_endLock);
        return m_exitCode;
    }

  private:
    static UINT Run(LPVOID self) {
        auto* owned = static_cast<COwnedThread*>(self);
        UINT exitCode = kExitCodeAfterException;
        try {
            exitCode = owned->m_procedure(owned->m_parameter);
        } catch (const std::exception& error) {
            OutputDebugStringA("Worker thread: exception stopped at the thread entry: ");
            OutputDebugStringA(error.what());
            OutputDebugStringA("\n");
        } catch (...) {
            OutputDebugStringA("Worker thread: exception stopped at the thread entry\n");
        }
        const std::lock_guard lock(owned->m_endLock);
        owned->m_exitCode = exitCode;
        owned->m_ended = true;
        owned->m_endChanged.notify_all();
        return exitCode;
    }

    static constexpr UINT kExitCodeAfterException = static_cast<UINT>(-1);

    AFX_THREADPROC m_procedure;
    LPVOID m_parameter;
    std::unique_ptr<CWinThread> m_thread;
    std::mutex m_endLock;
    std::condition_variable m_endChanged;
    bool m_ended = false;
    UINT m_exitCode = 0;
};

// Starts procedure(parameter) on a thread that the caller owns; null when it could not be started.
inline std::unique_ptr<COwnedThread> BeginOwnedThread(AFX_THREADPROC procedure, LPVOID parameter) {
    auto owned = std::make_unique<COwnedThread>(procedure, parameter);
    if (!owned->Start()) {
        return nullptr;
    }
    return owned;
}
