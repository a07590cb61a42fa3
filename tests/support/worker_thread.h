#pragma once
// A worker for tests, started with CreateThread as the module's workers are: in the sanitizer build a
// thread that Wine did not make cannot call Windows, and the thread sanitizer sees CreateThread's
// threads. Used like std::thread.

#include <functional>
#include <memory>
#include <utility>

#include "platform/window/win32.h"

namespace test_support {

class WorkerThread {
  public:
    explicit WorkerThread(std::function<void()> work)
        : m_work(std::make_unique<std::function<void()>>(std::move(work))) {
        m_handle = CreateThread(nullptr, 0, &WorkerThread::Run, m_work.get(), 0, nullptr);
    }
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;
    ~WorkerThread() { join(); }

    void join() {
        if (m_handle != nullptr) {
            WaitForSingleObject(m_handle, INFINITE);
            CloseHandle(m_handle);
            m_handle = nullptr;
        }
    }

  private:
    static DWORD WINAPI Run(LPVOID work) {
        (*static_cast<std::function<void()>*>(work))();
        return 0;
    }

    std::unique_ptr<std::function<void()>> m_work;
    HANDLE m_handle = nullptr;
};

}  // namespace test_support
