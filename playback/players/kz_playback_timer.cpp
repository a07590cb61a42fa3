#include "playback/players/kz_playback_timer.h"

#include <array>
#include <chrono>
#include <utility>

#include "contracts/kz_video_playback_subject.h"
#include "contracts/thread_events.h"
#include "platform/data/black_box_data.h"
#include "platform/theme/theme_dispatch.h"

namespace {

struct SSpeedInterval {
    int speed;
    int intervalMs;
};

// Codes missing here (32, -32, 0, -1 among them) keep the interval the player had.
constexpr std::array<SSpeedInterval, 9> kSpeedIntervals{{
    {-16, 16000},
    {-8, 8000},
    {-4, 4000},
    {-2, 2000},
    {1, 1000},
    {2, 500},
    {4, 250},
    {8, 125},
    {16, 62},
}};

constexpr char kTickSource[] = "CKzPlaybackTimer";

}  // namespace

CKzPlaybackTimer& CKzPlaybackTimer::operator=(const CKzPlaybackTimer& other) {
    if (this == &other) {
        return *this;
    }
    IKzVideoPlaybackSubject::operator=(other);
    m_stop.store(other.m_stop.load());
    m_intervalMs.store(other.m_intervalMs.load());
    m_speed = other.m_speed;
    m_state = other.m_state;
    m_currentTime = other.m_currentTime;
    m_data = other.m_data;
    m_currentIndex = other.m_currentIndex;
    m_speedId = other.m_speedId;
    m_gpsXId = other.m_gpsXId;
    m_gpsYId = other.m_gpsYId;
    m_target.store(other.m_target.load());
    return *this;
}

CKzPlaybackTimer::~CKzPlaybackTimer() {
    RequestStop();
    JoinWorker();
}

int CKzPlaybackTimer::Start() {
    if (m_data != nullptr) {
        m_speedId = m_data->GetIdByName("speed");
        m_gpsXId = m_data->GetIdByName("gpsx");
        m_gpsYId = m_data->GetIdByName("gpsy");
    }
    m_currentIndex = 0;
    // One worker at a time: a second start while one runs would leave it unowned.
    if (m_worker == nullptr) {
        m_worker = BeginOwnedThread(&CKzPlaybackTimer::RunWorker, this);
    }
    return kNotSupported;
}

// Posts a tick, then waits one interval, read anew each time; a stop wakes it at once, so closing the
// player never waits out a slow speed's interval.
UINT CKzPlaybackTimer::RunWorker(LPVOID parameter) {
    auto* player = static_cast<CKzPlaybackTimer*>(parameter);
    std::unique_lock lock(player->m_wakeMutex);
    do {
        if (IThemeElement* target = player->m_target.load()) {
            PostThemeEvent(new Event_Thread_Info(kTickSource, 0), target);
        }
        const std::chrono::milliseconds interval(player->m_intervalMs.load());
        player->m_wake.wait_for(lock, interval, [player] { return player->m_stop.load(); });
    } while (!player->m_stop.load());
    return 1;
}

void CKzPlaybackTimer::RequestStop() {
    {
        const std::lock_guard lock(m_wakeMutex);
        m_stop.store(true);
    }
    m_wake.notify_all();
}

void CKzPlaybackTimer::JoinWorker() {
    if (m_worker != nullptr) {
        m_worker->WaitForEnd();
        m_worker.reset();
    }
}

void CKzPlaybackTimer::ChangeState(EPlayState state) {
    const EPlayState old = std::exchange(m_state, state);
    NotifyPlayStateChange(*this, static_cast<int>(old), static_cast<int>(state));
}

int CKzPlaybackTimer::Play() {
    if (m_data == nullptr) {
        return 0;
    }
    if (m_state == EPlayState::Closed) {
        Start();
    }
    if (m_state == EPlayState::Playing) {
        return 1;
    }
    const EPlayState old = std::exchange(m_state, EPlayState::Playing);
    SetSpeed(m_speed);
    NotifyPlayStateChange(*this, static_cast<int>(old), static_cast<int>(EPlayState::Playing));
    return 1;
}

int CKzPlaybackTimer::Stop() {
    m_currentIndex = 0;
    if (m_state != EPlayState::Stopped) {
        ChangeState(EPlayState::Stopped);
    }
    return 1;
}

// Pauses whatever the argument says; resuming goes through Play or PlayPause.
int CKzPlaybackTimer::Pause(int) {
    if (m_state != EPlayState::Paused) {
        ChangeState(EPlayState::Paused);
    }
    return 1;
}

void CKzPlaybackTimer::Close() {
    RequestStop();
    JoinWorker();
    m_data = nullptr;
    Stop();
    ChangeState(EPlayState::Closed);
}

int CKzPlaybackTimer::PlayPause() {
    if (m_state == EPlayState::Playing) {
        return Pause(1);
    }
    Play();
    return 1;
}

int CKzPlaybackTimer::SeekTo(COleDateTime time) {
    if (m_data == nullptr) {
        return 1;
    }
    const int index = m_data->GetIndexByTime(time);
    if (index != -1) {
        m_currentTime = time;
        m_currentIndex = index;
    }
    return 1;
}

int CKzPlaybackTimer::GetTime(COleDateTime& time) {
    time = m_currentTime;
    return 1;
}

int CKzPlaybackTimer::SetSpeed(int speed) {
    m_speed = speed;
    for (const SSpeedInterval& step : kSpeedIntervals) {
        if (step.speed == speed) {
            m_intervalMs.store(step.intervalMs);
        }
    }
    return 1;
}
