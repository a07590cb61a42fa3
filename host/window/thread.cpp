#include "platform/window/thread.h"

#include <exception>

namespace {

// What a thread whose function threw returns.
constexpr UINT kExitCodeAfterException = static_cast<UINT>(-1);

}  // namespace

CWinThread::CWinThread(AFX_THREADPROC procedure, LPVOID parameter)
    : m_pfnThreadProc(procedure), m_pThreadParams(parameter) {}

CWinThread::~CWinThread() {
    if (m_hThread == nullptr) {
        return;
    }
    // An owned thread still uses this object until it ends; the thread of an auto-deleting object is
    // the one deleting it.
    if (!m_bAutoDelete && m_nThreadID != GetCurrentThreadId()) {
        WaitForEnd(INFINITE);
        WaitForSingleObject(m_hThread, INFINITE);
    }
    CloseHandle(m_hThread);
}

BOOL CWinThread::CreateThread(DWORD flags, UINT stack_size, LPSECURITY_ATTRIBUTES security) {
    if (m_hThread != nullptr || m_pfnThreadProc == nullptr) {
        return FALSE;
    }
    // Suspended first, so that m_hThread and m_nThreadID are set before the thread can end.
    DWORD id = 0;
    m_hThread = ::CreateThread(security, stack_size, &CWinThread::Entry, this, CREATE_SUSPENDED, &id);
    if (m_hThread == nullptr) {
        return FALSE;
    }
    m_nThreadID = id;
    if ((flags & CREATE_SUSPENDED) == 0) {
        ResumeThread();
    }
    return TRUE;
}

DWORD CWinThread::ResumeThread() {
    // Nothing of this object is touched after the lock is let go: an auto-deleting thread may end and free
    // it as soon as it runs.
    HANDLE thread = nullptr;
    {
        const std::lock_guard lock(m_endLock);
        m_released = true;
        thread = m_hThread;
        m_endChanged.notify_all();
    }
    return ::ResumeThread(thread);
}

DWORD CWinThread::SuspendThread() {
    return ::SuspendThread(m_hThread);
}

BOOL CWinThread::SetThreadPriority(int priority) {
    return ::SetThreadPriority(m_hThread, priority);
}

int CWinThread::GetThreadPriority() const {
    return ::GetThreadPriority(m_hThread);
}

bool CWinThread::WaitForEnd(DWORD timeout_ms) {
    std::unique_lock lock(m_endLock);
    if (timeout_ms == INFINITE) {
        m_endChanged.wait(lock, [this] { return m_ended; });
        return true;
    }
    return m_endChanged.wait_for(lock, std::chrono::milliseconds(timeout_ms), [this] { return m_ended; });
}

void CWinThread::MarkEnded() {
    const std::lock_guard lock(m_endLock);
    m_ended = true;
    m_endChanged.notify_all();
}

DWORD WINAPI CWinThread::Entry(LPVOID self) {
    auto* thread = static_cast<CWinThread*>(self);
    {
        // The thread is resumed only after this is set; taking the lock orders what the starter wrote
        // before (handle, id, m_bAutoDelete) for race checkers, which do not see ResumeThread.
        std::unique_lock lock(thread->m_endLock);
        thread->m_endChanged.wait(lock, [thread] { return thread->m_released; });
    }
    UINT exit_code = kExitCodeAfterException;
    try {
        exit_code = thread->m_pfnThreadProc(thread->m_pThreadParams);
    } catch (const std::exception& error) {
        OutputDebugStringA("Worker thread: exception stopped at the thread entry: ");
        OutputDebugStringA(error.what());
        OutputDebugStringA("\n");
    } catch (...) {
        OutputDebugStringA("Worker thread: exception stopped at the thread entry\n");
    }
    if (thread->m_bAutoDelete) {
        delete thread;
    } else {
        thread->MarkEnded();
    }
    return exit_code;
}

CWinThread* AfxBeginThread(AFX_THREADPROC procedure, LPVOID parameter, int priority, UINT stack_size,
                           DWORD flags, LPSECURITY_ATTRIBUTES security) {
    auto thread = std::make_unique<CWinThread>(procedure, parameter);
    if (!thread->CreateThread(flags | CREATE_SUSPENDED, stack_size, security)) {
        return nullptr;
    }
    thread->SetThreadPriority(priority);
    CWinThread* running = thread.release();
    if ((flags & CREATE_SUSPENDED) == 0) {
        running->ResumeThread();
    }
    return running;
}
