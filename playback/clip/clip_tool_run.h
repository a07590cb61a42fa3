#pragma once
#include <atomic>
#include <memory>

#include "frame/owned_thread.h"
#include "platform/window/cstring.h"
#include "platform/window/win32.h"

class IThemeElement;

// One run of a sibling program for one clip: the program is started hidden on the UI thread, and a
// worker of this object waits for it to end and posts its end to the element (Event_Thread_End with the
// run's thread name, kThreadSucceeded only for exit code 0, and the clip's number as borrowed data), so
// that the end can be matched to the clip it belongs to. The object owns the worker: destroying it
// stops the wait (ending the program first when it was cancelled) and joins the worker at once.
class CClipToolRun {
  public:
    // Null when the program could not be started.
    static std::unique_ptr<CClipToolRun> Start(const CString& program, const CString& parameters,
                                               const char* threadName, IThemeElement* element,
                                               int clipNumber);
    CClipToolRun(const CClipToolRun&) = delete;
    CClipToolRun& operator=(const CClipToolRun&) = delete;
    // Leaves a program that was not cancelled running to its end; nobody is told of it then.
    ~CClipToolRun();

    // Ends the program, also when the run is destroyed before the worker woke; an end that is still
    // told is a failure.
    void Cancel();
    bool IsCancelled() const { return m_cancelled; }
    int ClipNumber() const { return m_clipNumber; }

  private:
    CClipToolRun(HANDLE process, const char* threadName, IThemeElement* element, int clipNumber);
    static UINT Wait(LPVOID self);

    HANDLE m_process;
    // Set to stop the wait: by Cancel, or by the destructor.
    HANDLE m_stopWaiting;
    const CString m_threadName;
    IThemeElement* const m_element;
    const int m_clipNumber;
    std::atomic<bool> m_cancelled{false};
    std::atomic<bool> m_tellEnd{true};
    std::unique_ptr<COwnedThread> m_worker;
};
