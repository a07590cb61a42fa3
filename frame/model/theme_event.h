#pragma once
#include <cstdint>

#include "platform/window/cstring.h"

// Base of every event that travels between theme elements. Each event class sets the type to its own
// class name, so a handler can tell them apart. A posted event belongs to the framework, which deletes
// it after delivery, or when its target is gone.
class IThemeEvent {
  public:
    virtual std::intptr_t GetSender() { return m_sender; }
    virtual void SetSender(std::intptr_t sender) { m_sender = sender; }
    virtual CString GetEventType() { return m_eventType; }
    virtual void SetEventType(CString type) { m_eventType = type; }
    virtual CString GetName() { return m_name; }
    virtual void SetName(CString name) { m_name = name; }
    virtual int GetParam1() { return m_param1; }
    virtual void SetParam1(int value) { m_param1 = value; }
    virtual int GetParam2() { return m_param2; }
    virtual void SetParam2(int value) { m_param2 = value; }
    virtual ~IThemeEvent() = default;

    bool IsType(const char* type) { return m_eventType == type; }

  private:
    std::intptr_t m_sender = 0;
    CString m_eventType;
    CString m_name;
    int m_param1 = 0;
    int m_param2 = 0;
};

// The framework's timer events carry this name and their timer's id in the first integer.
inline constexpr const char kTimerEventName[] = "Timer";
