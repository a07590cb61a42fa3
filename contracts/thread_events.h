#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "contracts/thread_event_data.h"
#include "frame/model/theme_event.h"
#include "platform/window/cstring.h"

struct SKzSearchDay;

// Names of the workers' steps, the name field of the thread events. Handlers compare them exactly, so
// the spelling "Thraed_" stays as it is.
inline constexpr const char kThreadInitFileRange[] = "Thraed_InitFileRange";
inline constexpr const char kThreadInitChannel[] = "Thraed_InitChannel";
inline constexpr const char kThreadInitLog[] = "Thraed_InitLog";
inline constexpr const char kThreadInitBlackFile[] = "Thraed_InitBlackFile";
inline constexpr const char kThreadInitBlackFileAllEnd[] = "Thraed_InitBlackFileAllEnd";
inline constexpr const char kThreadOpenFileSingle[] = "Thread_OpenFileSingle";
inline constexpr const char kThreadOpenFileZip[] = "Thread_OpenFileZip";
inline constexpr const char kThreadOpenFileGps[] = "Thread_OpenFileGps";
inline constexpr const char kThreadZipRecord[] = "Thread_ZipRecord";
inline constexpr const char kThreadSearchMain[] = "Thread_SearchMain";
inline constexpr const char kThreadCloseWaitDlg[] = "CloseWaitDlg";

// Result codes of Event_Thread_End.
inline constexpr int kThreadSucceeded = 0;
inline constexpr int kThreadFailed = 1;

// Size of the buffer in which the zip worker returns the folder it unpacked to.
inline constexpr int kUnpackedFolderBufferSize = 10240;

// What the client sends with a successful "Thread_SearchMain": the days found. The page only asks
// whether there are any.
struct SDayListBlock {
    std::vector<SKzSearchDay> days;
};

// A worker started a step.
class Event_Thread_Start : public IThemeEvent {
  public:
    Event_Thread_Start(CString threadName, int value) : m_threadName(std::move(threadName)), m_value(value) {
        SetEventType("Event_Thread_Start");
    }
    virtual CString GetThreadName() { return m_threadName; }
    virtual void SetThreadName(CString name) { m_threadName = std::move(name); }
    virtual int GetValue() { return m_value; }
    virtual void SetValue(int value) { m_value = value; }

  private:
    CString m_threadName;
    int m_value;
};

// A worker's progress text.
class Event_Thread_InfoStr : public IThemeEvent {
  public:
    Event_Thread_InfoStr(CString threadName, CString info)
        : m_threadName(std::move(threadName)), m_info(std::move(info)) {
        SetEventType("Event_Thread_InfoStr");
    }
    virtual CString GetThreadName() { return m_threadName; }
    virtual void SetThreadName(CString name) { m_threadName = std::move(name); }
    virtual CString GetInfo() { return m_info; }
    virtual void SetInfo(CString info) { m_info = std::move(info); }

  private:
    CString m_threadName;
    CString m_info;
};

// A worker finished a step. The data belongs to the event until the handler takes it with TakeData;
// whatever is left is freed with the event, also when it is never delivered.
class Event_Thread_End : public IThemeEvent {
  public:
    Event_Thread_End(CString threadName, int result, ThreadEventData data = {})
        : m_threadName(std::move(threadName)), m_result(result), m_data(std::move(data)) {
        SetEventType("Event_Thread_End");
    }
    Event_Thread_End(const Event_Thread_End&) = delete;
    Event_Thread_End& operator=(const Event_Thread_End&) = delete;

    virtual CString GetThreadName() { return m_threadName; }
    virtual void SetThreadName(CString name) { m_threadName = std::move(name); }
    virtual int GetResult() { return m_result; }
    virtual void SetResult(int result) { m_result = result; }
    // Looks at the data without taking it.
    virtual void* GetData() { return m_data.Get(); }
    // A pointer set here is borrowed: the event never frees it. An owned payload held before is freed.
    virtual void SetData(void* data) { m_data = ThreadEventData::Borrow(data); }

    template <class T>
    void AttachData(std::unique_ptr<T> payload) {
        m_data = ThreadEventData::Own(std::move(payload));
    }
    template <class T>
    std::unique_ptr<T> TakeData() {
        return m_data.template Take<T>();
    }
    // Takes what a client module set with SetData as well: such a payload is the receiver's to free.
    template <class T>
    std::unique_ptr<T> TakePassedData() {
        return m_data.template TakePassed<T>();
    }

  private:
    CString m_threadName;
    int m_result;
    ThreadEventData m_data;
};

// A tick of a timer-driven player's worker: its source name and a value.
class Event_Thread_Info : public IThemeEvent {
  public:
    Event_Thread_Info(CString sourceName, int value) : m_sourceName(std::move(sourceName)), m_value(value) {
        SetEventType("Event_Thread_Info");
    }
    virtual CString GetSourceName() { return m_sourceName; }
    virtual void SetSourceName(CString name) { m_sourceName = std::move(name); }
    virtual int GetValue() { return m_value; }
    virtual void SetValue(int value) { m_value = value; }

  private:
    CString m_sourceName;
    int m_value;
};
