#include "playback/clip/clip_tool_run.h"

#include <cstdint>
#include <string>

#include "contracts/post_thread_end.h"
#include "contracts/thread_events.h"

namespace {

constexpr DWORD kEndedWaitMs = 10000;

HANDLE StartHidden(const CString& program, const CString& parameters) {
    // The program is named on its own, quoted: the parameter text cannot choose another one.
    std::string commandLine = std::string("\"") + program.GetString() + "\" " + parameters.GetString();
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_HIDE;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(program, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process)) {
        return nullptr;
    }
    CloseHandle(process.hThread);
    return process.hProcess;
}

}  // namespace

std::unique_ptr<CClipToolRun> CClipToolRun::Start(const CString& program, const CString& parameters,
                                                  const char* threadName, IThemeElement* element,
                                                  int clipNumber) {
    const HANDLE process = StartHidden(program, parameters);
    if (process == nullptr) {
        return nullptr;
    }
    std::unique_ptr<CClipToolRun> run(new CClipToolRun(process, threadName, element, clipNumber));
    run->m_worker = BeginOwnedThread(&CClipToolRun::Wait, run.get());
    if (run->m_worker == nullptr) {
        // Nobody could wait for it, and no clip may be told that it worked.
        TerminateProcess(process, 1);
        return nullptr;
    }
    return run;
}

CClipToolRun::CClipToolRun(HANDLE process, const char* threadName, IThemeElement* element, int clipNumber)
    : m_process(process),
      m_stopWaiting(CreateEventA(nullptr, TRUE, FALSE, nullptr)),
      m_threadName(threadName),
      m_element(element),
      m_clipNumber(clipNumber) {}

CClipToolRun::~CClipToolRun() {
    m_tellEnd = false;
    SetEvent(m_stopWaiting);
    m_worker.reset();
    CloseHandle(m_stopWaiting);
    CloseHandle(m_process);
}

void CClipToolRun::Cancel() {
    m_cancelled = true;
    SetEvent(m_stopWaiting);
}

UINT CClipToolRun::Wait(LPVOID self) {
    auto& run = *static_cast<CClipToolRun*>(self);
    const HANDLE waited[] = {run.m_process, run.m_stopWaiting};
    const DWORD woken = WaitForMultipleObjects(2, waited, FALSE, INFINITE);
    DWORD exitCode = 1;
    if (woken == WAIT_OBJECT_0) {
        GetExitCodeProcess(run.m_process, &exitCode);
    } else if (run.m_cancelled) {
        // Cancelled: the program goes before its end is told, so nothing it leaves is still written.
        TerminateProcess(run.m_process, 1);
        WaitForSingleObject(run.m_process, kEndedWaitMs);
    }
    if (run.m_tellEnd && run.m_element != nullptr) {
        const int result = exitCode == 0 ? kThreadSucceeded : kThreadFailed;
        PostThreadEnd(
            result, run.m_threadName, run.m_element,
            ThreadEventData::Borrow(reinterpret_cast<void*>(static_cast<intptr_t>(run.m_clipNumber))));
    }
    return 0;
}
