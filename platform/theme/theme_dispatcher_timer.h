#pragma once
#include "frame/model/theme_visual.h"
#include "platform/window/export.h"

// A timer of the UI thread: while started, its handler receives events named "Timer" with the
// timer's id in the first integer. Made, started and stopped on the UI thread.
class KZ_THEME_API CThemeDispatcherTimer {
  public:
    static constexpr int kDefaultIntervalMs = 1000;

    CThemeDispatcherTimer();
    ~CThemeDispatcherTimer();
    CThemeDispatcherTimer(const CThemeDispatcherTimer&) = delete;
    CThemeDispatcherTimer& operator=(const CThemeDispatcherTimer&) = delete;

    void SetHander(IThemeEventHander* handler);
    void SetID(int id);
    // Milliseconds; a running timer takes a new interval at once.
    void SetInterval(int milliseconds);
    void Start();
    void Stop();
    bool IsRunning() const { return m_systemTimer != 0; }

    // Called by the framework on each tick.
    void Tick();

  private:
    IThemeEventHander* m_handler = nullptr;
    int m_id = 0;
    int m_intervalMs = kDefaultIntervalMs;
    UINT_PTR m_systemTimer = 0;
};
