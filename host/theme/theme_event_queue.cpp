#include "host/theme/theme_event_queue.h"

#include "platform/theme/theme_dispatch.h"
#include "platform/theme/theme_dispatcher_timer.h"

namespace {
constexpr char kQueueWindowClass[] = "KzThemeEventQueue";
constexpr UINT kDeliverMessage = WM_APP + 1;
}  // namespace

CThemeEventQueue& CThemeEventQueue::Instance() {
    static CThemeEventQueue queue;
    return queue;
}

CThemeEventQueue::~CThemeEventQueue() {
    for (const SPosted& posted : m_posted) {
        delete posted.event;
    }
}

void CThemeEventQueue::EnsureWindow() {
    if (m_window != nullptr) {
        return;
    }
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = kQueueWindowClass;
    RegisterClassA(&windowClass);
    m_window = CreateWindowExA(0, kQueueWindowClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                               windowClass.hInstance, nullptr);
}

void CThemeEventQueue::ElementBorn(IThemeElement* element) {
    const std::lock_guard lock(m_mutex);
    EnsureWindow();
    m_alive[element] = m_nextSerial++;
}

void CThemeEventQueue::ElementGone(IThemeElement* element) {
    const std::lock_guard lock(m_mutex);
    m_alive.erase(element);
}

std::uint64_t CThemeEventQueue::SerialOf(IThemeElement* element) {
    const std::lock_guard lock(m_mutex);
    const auto alive = m_alive.find(element);
    return alive != m_alive.end() ? alive->second : 0;
}

int CThemeEventQueue::Post(IThemeEvent* event, IThemeElement* target) {
    if (event == nullptr) {
        return 0;
    }
    HWND window = nullptr;
    {
        const std::lock_guard lock(m_mutex);
        const auto alive = m_alive.find(target);
        if (alive != m_alive.end()) {
            m_posted.push_back({event, target, alive->second});
            window = m_window;
        }
    }
    if (window == nullptr) {
        delete event;
        return 0;
    }
    PostMessageA(window, kDeliverMessage, 0, 0);
    return 1;
}

int CThemeEventQueue::DeliverPending() {
    int delivered = 0;
    for (;;) {
        SPosted next{};
        bool targetAlive = false;
        {
            const std::lock_guard lock(m_mutex);
            if (m_posted.empty()) {
                return delivered;
            }
            next = m_posted.front();
            m_posted.pop_front();
            const auto alive = m_alive.find(next.target);
            // The same address may belong to a newer element by now; the serial tells them apart.
            targetAlive = alive != m_alive.end() && alive->second == next.serial;
        }
        // Outside the lock: the handler may post, or open a modal loop that delivers further events.
        if (targetAlive) {
            try {
                next.target->OnEvent(next.event);
                ++delivered;
            } catch (...) {
                OutputDebugStringA("\nDVRLoomkit: an event handler threw; the event is dropped");
            }
        }
        delete next.event;
    }
}

UINT_PTR CThemeEventQueue::StartTimer(CThemeDispatcherTimer* timer, UINT intervalMs) {
    EnsureWindow();
    const UINT_PTR cookie = m_nextTimer++;
    m_timers[cookie] = timer;
    SetTimer(m_window, cookie, intervalMs, nullptr);
    return cookie;
}

void CThemeEventQueue::StopTimer(UINT_PTR cookie) {
    if (m_window != nullptr) {
        KillTimer(m_window, cookie);
    }
    m_timers.erase(cookie);
}

LRESULT CALLBACK CThemeEventQueue::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    CThemeEventQueue& queue = Instance();
    if (message == kDeliverMessage) {
        queue.DeliverPending();
        return 0;
    }
    if (message == WM_TIMER) {
        const auto timer = queue.m_timers.find(wParam);
        if (timer != queue.m_timers.end()) {
            timer->second->Tick();
        }
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

int PostThemeEvent(IThemeEvent* event, IThemeElement* target) {
    return CThemeEventQueue::Instance().Post(event, target);
}

CThemeDispatcherTimer::CThemeDispatcherTimer() = default;

CThemeDispatcherTimer::~CThemeDispatcherTimer() {
    Stop();
}

void CThemeDispatcherTimer::SetHander(IThemeEventHander* handler) {
    m_handler = handler;
}

void CThemeDispatcherTimer::SetID(int id) {
    m_id = id;
}

void CThemeDispatcherTimer::SetInterval(int milliseconds) {
    m_intervalMs = milliseconds > 0 ? milliseconds : kDefaultIntervalMs;
    if (IsRunning()) {
        Stop();
        Start();
    }
}

void CThemeDispatcherTimer::Start() {
    if (!IsRunning()) {
        m_systemTimer = CThemeEventQueue::Instance().StartTimer(this, static_cast<UINT>(m_intervalMs));
    }
}

void CThemeDispatcherTimer::Stop() {
    if (IsRunning()) {
        CThemeEventQueue::Instance().StopTimer(m_systemTimer);
        m_systemTimer = 0;
    }
}

void CThemeDispatcherTimer::Tick() {
    if (m_handler == nullptr) {
        return;
    }
    IThemeEvent tick;
    tick.SetEventType("CThemeEventTimer");
    tick.SetName(kTimerEventName);
    tick.SetParam1(m_id);
    m_handler->OnEvent(&tick);
}
