/*
 * Computes the play position on request from an anchor (a position and the tick it was set at),
 * the speed's rate and a running flag. Nothing advances by itself; changes of speed or state first
 * move the anchor to the position reached.
 */
#include "host/video/play_clock.h"

#include <array>

namespace {

constexpr double kMsPerDay = 86400000.0;

struct SSpeedRate {
    int speed;
    double rate;
};

constexpr std::array<SSpeedRate, 11> kSpeedRates{{
    {-32, 1.0 / 32},
    {-16, 1.0 / 16},
    {-8, 1.0 / 8},
    {-4, 1.0 / 4},
    {-2, 1.0 / 2},
    {1, 1.0},
    {2, 2.0},
    {4, 4.0},
    {8, 8.0},
    {16, 16.0},
    {32, 32.0},
}};

}  // namespace

double PlayRateOfSpeed(int speed) {
    for (const SSpeedRate& entry : kSpeedRates) {
        if (entry.speed == speed) {
            return entry.rate;
        }
    }
    return 0.0;
}

COleDateTime CPlayClock::PositionAt(uint64_t nowMs) const {
    // A tick before the anchor would wrap the unsigned subtraction below.
    if (!m_running || nowMs <= m_anchorMs) {
        return m_anchor;
    }
    const double playedMs = static_cast<double>(nowMs - m_anchorMs) * PlayRateOfSpeed(m_speed);
    return m_anchor + COleDateTimeSpan(playedMs / kMsPerDay);
}

void CPlayClock::SetPosition(const COleDateTime& position, uint64_t nowMs) {
    m_anchor = position;
    m_anchorMs = nowMs;
}

bool CPlayClock::SetSpeed(int speed, uint64_t nowMs) {
    if (PlayRateOfSpeed(speed) == 0.0) {
        return false;
    }
    // Must precede the new speed: after 10 s at speed 1, switching to 4 would otherwise count them
    // as 40 s.
    SetPosition(PositionAt(nowMs), nowMs);
    m_speed = speed;
    return true;
}

void CPlayClock::Run(uint64_t nowMs) {
    // While held this only renews the anchor's tick, so the held time is not played once m_running
    // is set.
    SetPosition(PositionAt(nowMs), nowMs);
    m_running = true;
}

void CPlayClock::Hold(uint64_t nowMs) {
    SetPosition(PositionAt(nowMs), nowMs);
    m_running = false;
}

void CPlayClock::Step(int frames, uint64_t nowMs) {
    Hold(nowMs);
    const double frameDays = 1.0 / kFramesPerSecond / 86400.0;
    m_anchor = m_anchor + COleDateTimeSpan(frames * frameDays);
}
