#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>

#include "frame/model/theme_element.h"
#include "platform/window/win32.h"

class CThemeDispatcherTimer;

// The one road from any thread to the UI thread: posted events wait here until the UI thread's message
// loop, any loop, a modal one included, dispatches the wake-up message of a hidden window. The queue
// knows which elements are alive, so an event for an element that went meanwhile is deleted unread.
class CThemeEventQueue {
  public:
    static CThemeEventQueue& Instance();

    // Elements tell the queue when they come and go; UI thread.
    void ElementBorn(IThemeElement* element);
    void ElementGone(IThemeElement* element);
    // Tells one life of an element from a later element at the same address: 0 when none is alive there.
    std::uint64_t SerialOf(IThemeElement* element);

    // Any thread. Takes the event; 0 when the target is not alive (the event is deleted).
    int Post(IThemeEvent* event, IThemeElement* target);
    // Delivers what is queued now, one event at a time, on the UI thread; returns how many reached
    // their element.
    int DeliverPending();

    // Timers tick through the hidden window as well.
    UINT_PTR StartTimer(CThemeDispatcherTimer* timer, UINT intervalMs);
    void StopTimer(UINT_PTR cookie);

  private:
    struct SPosted {
        IThemeEvent* event;
        IThemeElement* target;
        std::uint64_t serial;
    };

    CThemeEventQueue() = default;
    // Events still queued when the process ends are freed unread.
    ~CThemeEventQueue();
    // Made on the UI thread when its first element is born.
    void EnsureWindow();
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    std::mutex m_mutex;
    std::map<IThemeElement*, std::uint64_t> m_alive;
    std::uint64_t m_nextSerial = 1;
    std::deque<SPosted> m_posted;
    HWND m_window = nullptr;
    // UI thread only.
    std::map<UINT_PTR, CThemeDispatcherTimer*> m_timers;
    UINT_PTR m_nextTimer = 1;
};
