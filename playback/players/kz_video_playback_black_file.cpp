#include "playback/players/kz_video_playback_black_file.h"

#include "contracts/kz_video_playback_subject.h"
#include "contracts/play_time_record.h"
#include "platform/data/black_box_data.h"

namespace {

constexpr uint32_t kPaceTimer = 0;
constexpr int kNoSample = -1;
constexpr int kMillisecondsPerSecond = 1000;

}  // namespace

int BlackFileIntervalOfSpeed(int speed) {
    return speed > 0 ? kMillisecondsPerSecond / speed : -speed * kMillisecondsPerSecond;
}

CKzVideoPlaybackBlackFile::CKzVideoPlaybackBlackFile() : m_window(std::make_unique<CFMessageWnd>()) {}

CKzVideoPlaybackBlackFile& CKzVideoPlaybackBlackFile::operator=(const CKzVideoPlaybackBlackFile& other) {
    m_currentTime = other.m_currentTime;
    m_intervalMs = other.m_intervalMs;
    m_currentIndex = other.m_currentIndex;
    m_gpsXId = other.m_gpsXId;
    m_gpsYId = other.m_gpsYId;
    m_speed = other.m_speed;
    m_data = other.m_data;
    m_playedToEnd = other.m_playedToEnd;
    return *this;
}

CKzVideoPlaybackBlackFile::~CKzVideoPlaybackBlackFile() {
    // The window, and its timer with it, goes before the rest of the player.
    m_window.reset();
}

int CKzVideoPlaybackBlackFile::Create(IKzVideoView* /*view*/) {
    m_window->Create(this);
    m_currentIndex = 0;
    return 1;
}

int CKzVideoPlaybackBlackFile::SetBlackBoxData(CBlackBoxData* data) {
    m_data = data;
    m_gpsXId = data != nullptr ? data->GetIdByName("gpsx") : -1;
    m_gpsYId = data != nullptr ? data->GetIdByName("gpsy") : -1;
    return 1;
}

int CKzVideoPlaybackBlackFile::FirstIndex(int id) const {
    return m_data != nullptr ? m_data->GetSuoyinFirst(id) : kNoSample;
}

int CKzVideoPlaybackBlackFile::LastIndex(int id) const {
    return m_data != nullptr ? m_data->GetSuoyinLast(id) : kNoSample;
}

COleDateTime CKzVideoPlaybackBlackFile::TimeOfIndex(int index) const {
    return m_data != nullptr ? m_data->GetTimeByTimeIndex(index) : COleDateTime(0.0);
}

void CKzVideoPlaybackBlackFile::ReportIndex(int index) {
    SendPlayMessage(*this, MakePlayTimeRecord(TimeOfIndex(index)));
}

void CKzVideoPlaybackBlackFile::ChangeState(EPlayState state) {
    const EPlayState old = m_state;
    m_state = state;
    NotifyPlayStateChange(*this, static_cast<int>(old), static_cast<int>(state));
}

void CKzVideoPlaybackBlackFile::ArmTimer() {
    m_window->SetTimer(kPaceTimer, static_cast<uint32_t>(m_intervalMs));
}

void CKzVideoPlaybackBlackFile::KillTimer() {
    m_window->KillTimer(kPaceTimer);
}

int CKzVideoPlaybackBlackFile::SetSpeed(int speed) {
    m_speed = speed;
    m_intervalMs = BlackFileIntervalOfSpeed(speed);
    return 1;
}

int CKzVideoPlaybackBlackFile::Play() {
    if (m_state != EPlayState::Playing) {
        const EPlayState old = m_state;
        m_state = EPlayState::Playing;
        SetSpeed(m_speed);
        NotifyPlayStateChange(*this, static_cast<int>(old), static_cast<int>(m_state));
        // Stopped, the player stands on a sample that is shown first; the ticks go on from it.
        if (old == EPlayState::Stopped && m_data != nullptr) {
            if (m_playedToEnd) {
                m_currentIndex = FirstIndex(m_gpsXId);
            }
            ReportIndex(m_currentIndex);
        }
        m_playedToEnd = false;
    }
    ArmTimer();
    return 1;
}

int CKzVideoPlaybackBlackFile::Stop() {
    if (m_state != EPlayState::Stopped) {
        ChangeState(EPlayState::Stopped);
    }
    KillTimer();
    m_playedToEnd = false;
    m_currentIndex = FirstIndex(m_gpsXId);
    m_currentTime = TimeOfIndex(m_currentIndex);
    return 1;
}

void CKzVideoPlaybackBlackFile::StopAtLastSample() {
    KillTimer();
    m_playedToEnd = true;
    m_currentIndex = LastIndex(m_gpsXId);
    m_currentTime = TimeOfIndex(m_currentIndex);
    ChangeState(EPlayState::Stopped);
    // After the state, whose observers may move their time elsewhere on a stop.
    ReportIndex(m_currentIndex);
}

int CKzVideoPlaybackBlackFile::Pause(int on) {
    if (on == 1) {
        if (m_state != EPlayState::Paused) {
            ChangeState(EPlayState::Paused);
        }
        KillTimer();
    } else if (m_state == EPlayState::Paused) {
        m_state = EPlayState::Playing;
        SetSpeed(m_speed);
        NotifyPlayStateChange(*this, static_cast<int>(EPlayState::Paused),
                              static_cast<int>(EPlayState::Playing));
        ArmTimer();
    }
    return 1;
}

int CKzVideoPlaybackBlackFile::PlayPause() {
    if (m_state == EPlayState::Closed || m_state == EPlayState::Stopped) {
        return Play();
    }
    return Pause(m_state == EPlayState::Playing ? 1 : 0);
}

int CKzVideoPlaybackBlackFile::SeekTo(COleDateTime time) {
    m_seeking = 1;
    const int first = FirstIndex(m_gpsXId);
    const int last = LastIndex(m_gpsXId);
    const bool valid = time.GetStatus() == COleDateTime::valid;
    const int second = valid ? time.GetHour() * 3600 + time.GetMinute() * 60 + time.GetSecond() : -1;
    if (m_data != nullptr && valid && first <= second && second <= last) {
        double value = 0;
        COleDateTime sampleTime;
        const int index = m_data->GetDataBySuoyinNext(second, m_gpsXId, value, sampleTime);
        if (index != kNoSample) {
            m_currentIndex = index;
            m_currentTime = TimeOfIndex(index);
            m_playedToEnd = false;
            ReportIndex(index);
        }
    }
    m_seeking = 0;
    return 1;
}

int CKzVideoPlaybackBlackFile::GetTime(COleDateTime& time) {
    time = TimeOfIndex(m_currentIndex != kNoSample ? m_currentIndex : LastIndex(m_gpsXId));
    return 1;
}

int CKzVideoPlaybackBlackFile::StepNext() {
    if (m_state == EPlayState::Playing) {
        Pause(1);
    }
    if (m_data == nullptr) {
        return 1;
    }
    double value = 0;
    COleDateTime time;
    int index = m_data->GetDataBySuoyinNext(m_currentIndex + 1, m_gpsXId, value, time);
    if (index == kNoSample) {
        index = LastIndex(m_gpsXId);
    }
    return SeekTo(TimeOfIndex(index));
}

int CKzVideoPlaybackBlackFile::StepPrev() {
    if (m_state == EPlayState::Playing) {
        Pause(1);
    }
    if (m_data == nullptr) {
        return 1;
    }
    double value = 0;
    COleDateTime time;
    int index = m_data->GetDataBySuoyinPre(m_currentIndex - 1, m_gpsXId, value, time);
    if (index == kNoSample) {
        index = FirstIndex(m_gpsXId);
    }
    return SeekTo(TimeOfIndex(index));
}

void CKzVideoPlaybackBlackFile::OnWndTimer(uint32_t timerId) {
    if (timerId != kPaceTimer) {
        return;
    }
    KillTimer();
    if (m_state != EPlayState::Playing || m_data == nullptr) {
        return;
    }
    if (m_seeking != 0) {
        ArmTimer();
        return;
    }
    double value = 0;
    COleDateTime time;
    const int next = m_data->GetDataBySuoyinNext(m_currentIndex + 1, m_gpsXId, value, time);
    if (next == kNoSample) {
        StopAtLastSample();
        return;
    }
    m_currentIndex = next;
    ReportIndex(next);
    if (GetState() == EPlayState::Playing) {
        ArmTimer();
    }
}
