#pragma once
// The play position of the engine as a clock: a position on the day that moves with real time at the
// rate of the speed code while running. Times are milliseconds of a caller's tick count, so the
// arithmetic can be driven by any clock. Positions are OLE dates.

#include <cstdint>

#include "platform/window/ole_date_time.h"

// Speed codes as the players take them: 1 normal, n > 1 n times as fast, -n at 1/n.
inline constexpr int kNormalSpeed = 1;

// Play rate of a speed code (2 for code 2, 0.25 for -4); 0 for a code the engine does not play.
double PlayRateOfSpeed(int speed);

class CPlayClock {
  public:
    static constexpr int kFramesPerSecond = 25;

    // The position at that tick: the last position set, moved on by the time run since at the rate.
    COleDateTime PositionAt(uint64_t nowMs) const;
    bool IsRunning() const { return m_running; }
    int GetSpeed() const { return m_speed; }

    void SetPosition(const COleDateTime& position, uint64_t nowMs);
    // A speed change keeps the position reached; false (and no change) for an unknown code.
    bool SetSpeed(int speed, uint64_t nowMs);
    void Run(uint64_t nowMs);
    void Hold(uint64_t nowMs);
    // One frame forward (1) or back (-1); the clock holds afterwards.
    void Step(int frames, uint64_t nowMs);

  private:
    COleDateTime m_anchor{0.0};
    uint64_t m_anchorMs = 0;
    bool m_running = false;
    int m_speed = kNormalSpeed;
};
