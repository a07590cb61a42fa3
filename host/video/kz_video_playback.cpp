#include "host/video/kz_video_playback.h"

#include <algorithm>

#include "contracts/kz_video_playback_observer.h"
#include "frame/device_folder_name.h"
#include "host/data/search_source.h"
#include "host/video/frame_info_text.h"
#include "host/video/video_stage.h"
#include "host/video/video_stand_in_settings.h"
#include "platform/client/kz_video_wall.h"
#include "platform/data/kz_data_info.h"
#include "platform/data/system_api.h"

namespace {

constexpr int kMaxVolume = 100;
constexpr int kNoAnswer = -1;
constexpr int kDefaultErrorCode = 0;
constexpr DWORD kStopRetryMs = 20;

int DayKey(const COleDateTime& time) {
    return time.GetYear() * 10000 + time.GetMonth() * 100 + time.GetDay();
}

int SecondKey(const COleDateTime& time) {
    return DayKey(time) % 100 * 86400 + time.GetHour() * 3600 + time.GetMinute() * 60 + time.GetSecond();
}

bool IsValid(const COleDateTime& time) {
    return time.GetStatus() == COleDateTime::valid;
}

// A copy of the list, so an observer that registers another while it is told keeps the walk valid.
template <class Call>
void TellObservers(const IKzVideoPlaybackSubject& subject, Call call) {
    const std::vector<IKzVideoPlaybackObserver*> observers = subject.GetObservers();
    for (IKzVideoPlaybackObserver* observer : observers) {
        if (observer != nullptr) {
            call(*observer);
        }
    }
}

uint64_t NowMs() {
    return GetTickCount64();
}

// The clip option is a channel mask, bit n for channel n; no bit set means every channel.
std::vector<int> ChannelsOfClipOption(int option) {
    std::vector<int> channels;
    for (int channel = 0; channel < CKzVideoPlayback::kMaxChannels; ++channel) {
        if ((static_cast<uint32_t>(option) >> channel & 1u) != 0) {
            channels.push_back(channel);
        }
    }
    return channels;
}

}  // namespace

CKzVideoPlayback::CKzVideoPlayback() {
    m_position.SetStatus(COleDateTime::null);
}

CKzVideoPlayback& CKzVideoPlayback::operator=(const CKzVideoPlayback& other) {
    if (this != &other) {
        m_channelCount = other.m_channelCount;
        m_codeType = other.m_codeType;
        m_sound = other.m_sound;
        m_volume = other.m_volume;
        m_currentChannel = other.m_currentChannel;
        m_catchImageInfo = other.m_catchImageInfo;
        m_masks = other.m_masks;
        m_clock.SetSpeed(other.m_clock.GetSpeed(), NowMs());
    }
    return *this;
}

CKzVideoPlayback::~CKzVideoPlayback() {
    // The windows go first: their last frame refers to the recordings below.
    m_stage.reset();
    m_clip.Stop();
    StopBlackBoxDownload();
}

int CKzVideoPlayback::GetChannelCount() {
    return std::max(m_channelCount, m_searchedChannels);
}

void CKzVideoPlayback::SetChannelCount(int count) {
    m_channelCount = std::clamp(count, 0, kMaxChannels);
}

void CKzVideoPlayback::SetPlayChannels(std::vector<int>* channels) {
    m_playChannels.clear();
    if (channels != nullptr) {
        for (int channel : *channels) {
            if (IsKnownChannel(channel)) {
                m_playChannels.push_back(channel);
            }
        }
    }
    if (m_stage != nullptr && m_sourceOpen) {
        m_stage->SetChannels(ShownChannels());
        ShowPosition(m_position, false);
    }
}

int CKzVideoPlayback::Create(IKzVideoView* view) {
    if (view == nullptr || m_stage != nullptr) {
        return 0;
    }
    auto stage = std::make_unique<CVideoStage>();
    if (!stage->CreateStage(view->GetViewWindow(), [this] { OnFrameTick(); })) {
        return 0;
    }
    m_view = view;
    m_stage = std::move(stage);
    return 1;
}

bool CKzVideoPlayback::IsKnownChannel(int channel) const {
    return channel >= 0 && channel < kMaxChannels;
}

std::vector<int> CKzVideoPlayback::ShownChannels() const {
    if (!m_playChannels.empty()) {
        return m_playChannels;
    }
    std::vector<int> all;
    for (int channel = 0; channel < std::max(m_channelCount, m_searchedChannels); ++channel) {
        all.push_back(channel);
    }
    return all;
}

void CKzVideoPlayback::ChangeState(EPlayState state) {
    if (state == m_state) {
        return;
    }
    const EPlayState old = m_state;
    m_state = state;
    TellObservers(*this, [&](IKzVideoPlaybackObserver& observer) {
        observer.PlayStateChange(static_cast<int>(old), static_cast<int>(state));
    });
    if (m_stage != nullptr) {
        if (state == EPlayState::Playing) {
            m_stage->StartTicks();
        } else {
            m_stage->StopTicks();
        }
    }
}

void CKzVideoPlayback::ReportError(EPlayErrorKind kind, int code) {
    TellObservers(*this, [&](IKzVideoPlaybackObserver& observer) {
        observer.OnPlayError(static_cast<int>(kind), code);
    });
}

bool CKzVideoPlayback::SourceExists() const {
    if (m_sourceKind == ESourceKind::Local) {
        return !m_source.IsEmpty() && (CFSystemApi::DirExists(m_source) || CFSystemApi::FileExists(m_source));
    }
    const CString folder = GetSearchSourcePath();
    return !folder.IsEmpty() && (CFSystemApi::DirExists(folder) || CFSystemApi::FileExists(folder));
}

bool CKzVideoPlayback::OpenSource(ESourceKind kind, const CString& deviceName, const CString& source) {
    Close();
    m_sourceKind = kind;
    m_deviceName = deviceName;
    m_source = source;
    if (!SourceExists()) {
        ReportError(
            kind == ESourceKind::Local ? EPlayErrorKind::FileCannotOpen : EPlayErrorKind::Disconnected,
            kDefaultErrorCode);
        return false;
    }
    // The state stays closed until playing starts: opening only makes the source ready.
    m_sourceOpen = true;
    return true;
}

int CKzVideoPlayback::OpenNetDevice(CString deviceName, int, CString) {
    return OpenSource(ESourceKind::Recorder, deviceName, CString()) ? 1 : 0;
}

int CKzVideoPlayback::OpenLocalSource(CString deviceName, CString source, CString, int) {
    return OpenSource(ESourceKind::Local, deviceName, source) ? 1 : 0;
}

int CKzVideoPlayback::Reconnect() {
    if (m_deviceName.IsEmpty() && m_source.IsEmpty()) {
        return 0;
    }
    const COleDateTime position = m_position;
    const bool wasPlaying = m_state == EPlayState::Playing;
    if (!SourceExists()) {
        return 0;  // told once when it was opened; a retry does not report again
    }
    m_sourceOpen = true;
    m_dayKey = 0;
    if (IsValid(position)) {
        SeekTo(position);
    }
    if (wasPlaying) {
        Play();
    }
    return 1;
}

void CKzVideoPlayback::Close() {
    m_clock.Hold(NowMs());
    ChangeState(EPlayState::Closed);
    StopBlackBoxDownload();
    m_sourceOpen = false;
    m_dayKey = 0;
    m_searchedChannels = 0;
    m_recordings.clear();
    m_ranges.Assign({});
    m_position.SetStatus(COleDateTime::null);
    m_lastReportedSecond = -1;
    if (m_stage != nullptr) {
        m_stage->SetChannels({});
    }
}

bool CKzVideoPlayback::EnsureDay(const COleDateTime& time) {
    if (!IsValid(time)) {
        return false;
    }
    if (DayKey(time) == m_dayKey) {
        return true;
    }
    StopBlackBoxDownload();
    std::vector<SKzSearchFile> recordings;
    int count = 0;
    if (m_search.SearchFile(recordings, count, time.GetYear(), time.GetMonth(), time.GetDay()) == 0) {
        ReportError(m_sourceKind == ESourceKind::Local ? EPlayErrorKind::FileCannotOpen
                                                       : EPlayErrorKind::RecorderError,
                    kDefaultErrorCode);
        return false;
    }
    m_recordings = std::move(recordings);
    m_searchedChannels = std::min(count, kMaxChannels);
    std::vector<CPlayableRanges::Range> ranges;
    CKzSearchDay::CombineTimeRange(m_recordings, ranges);
    m_ranges.Assign(std::move(ranges));
    m_dayKey = DayKey(time);
    if (m_stage != nullptr) {
        m_stage->SetChannels(ShownChannels());
    }
    StartBlackBoxDownload();
    return true;
}

void CKzVideoPlayback::StartBlackBoxDownload() {
    if (m_ranges.IsEmpty()) {
        return;
    }
    m_blackBoxStart = m_ranges.GetFirst();
    m_blackBoxEnd = m_ranges.GetLast();
    m_blackBoxWorker = BeginOwnedThread(&CKzVideoPlayback::RunBlackBoxDownload, this);
}

UINT CKzVideoPlayback::RunBlackBoxDownload(LPVOID parameter) {
    auto* engine = static_cast<CKzVideoPlayback*>(parameter);
    engine->m_search.NewStartThread(engine->m_blackBoxStart, engine->m_blackBoxEnd, 0);
    return 0;
}

void CKzVideoPlayback::StopBlackBoxDownload() {
    if (m_blackBoxWorker == nullptr) {
        return;
    }
    // A stop reaches only a download that has begun; the worker may not have begun yet, so ask again
    // until it has ended.
    do {
        m_search.NewStopThread(1);
    } while (!m_blackBoxWorker->WaitForEnd(kStopRetryMs));
    m_blackBoxWorker.reset();
}

int CKzVideoPlayback::Play() {
    if (!m_sourceOpen) {
        return 0;
    }
    if (m_state == EPlayState::Closed) {
        // Connecting to the source: the page shows its pane on this state and reacts when it is left.
        ChangeState(EPlayState::Transitional);
    }
    COleDateTime position = m_position;
    if (!IsValid(position) || m_state == EPlayState::Finished) {
        if (!EnsureDay(IsValid(position) ? position : COleDateTime::GetCurrentTime())) {
            ChangeState(EPlayState::Stopped);
            return 0;
        }
        position = m_ranges.GetFirst();
    }
    if (!EnsureDay(position) || m_ranges.IsEmpty()) {
        ChangeState(EPlayState::Stopped);
        return 0;
    }
    const COleDateTime playable = m_ranges.Resolve(position);
    if (!IsValid(playable)) {
        ChangeState(EPlayState::Stopped);
        return 0;
    }
    m_clock.SetPosition(playable, NowMs());
    m_clock.Run(NowMs());
    m_position = playable;
    ChangeState(EPlayState::Playing);
    ShowPosition(playable, true);
    return 1;
}

int CKzVideoPlayback::Stop() {
    if (!m_sourceOpen) {
        return 0;
    }
    m_clock.Hold(NowMs());
    if (!m_ranges.IsEmpty()) {
        m_position = m_ranges.GetFirst();
        m_clock.SetPosition(m_position, NowMs());
    }
    ChangeState(EPlayState::Stopped);
    ShowPosition(m_position, true);
    return 1;
}

int CKzVideoPlayback::Pause(int on) {
    if (on != 0) {
        if (m_state != EPlayState::Playing) {
            return m_state == EPlayState::Paused ? 1 : 0;
        }
        m_clock.Hold(NowMs());
        m_position = m_clock.PositionAt(NowMs());
        ChangeState(EPlayState::Paused);
        return 1;
    }
    if (m_state != EPlayState::Paused) {
        return m_state == EPlayState::Playing ? 1 : 0;
    }
    return Play();
}

int CKzVideoPlayback::PlayPause() {
    switch (m_state) {
        case EPlayState::Playing:
            return Pause(1);
        case EPlayState::Paused:
            return Pause(0);
        default:
            return Play();
    }
}

int CKzVideoPlayback::SeekTo(COleDateTime time) {
    if (!m_sourceOpen || !EnsureDay(time)) {
        return 0;
    }
    const COleDateTime playable = m_ranges.Resolve(time);
    m_position = IsValid(playable) ? playable : time;
    m_clock.SetPosition(m_position, NowMs());
    if (m_state == EPlayState::Finished && IsValid(playable)) {
        m_clock.Hold(NowMs());
        ChangeState(EPlayState::Paused);
    }
    ShowPosition(m_position, true);
    return 1;
}

int CKzVideoPlayback::GetTime(COleDateTime& time) {
    if (!m_sourceOpen || !IsValid(m_position)) {
        return 0;
    }
    if (m_state != EPlayState::Playing) {
        time = m_position;
        return 1;
    }
    // Between two frame ticks the clock may have run into a gap or past the end: give what is shown next.
    const COleDateTime playable = m_ranges.Resolve(m_clock.PositionAt(NowMs()));
    time = IsValid(playable) ? playable : m_ranges.GetLast();
    return 1;
}

int CKzVideoPlayback::SetSpeed(int speed) {
    return m_clock.SetSpeed(speed, NowMs()) ? 1 : 0;
}

int CKzVideoPlayback::Step(int frames) {
    if (!m_sourceOpen || !IsValid(m_position)) {
        return 0;
    }
    if (m_state == EPlayState::Playing) {
        m_position = m_clock.PositionAt(NowMs());
    }
    m_clock.SetPosition(m_position, NowMs());
    m_clock.Step(frames, NowMs());
    COleDateTime stepped = m_clock.PositionAt(NowMs());
    if (!m_ranges.IsEmpty()) {
        stepped = std::clamp(stepped, m_ranges.GetFirst(), m_ranges.GetLast());
    }
    m_position = stepped;
    m_clock.SetPosition(stepped, NowMs());
    ChangeState(EPlayState::Paused);
    ShowPosition(stepped, true);
    return 1;
}

void CKzVideoPlayback::OnFrameTick() {
    if (m_state != EPlayState::Playing) {
        return;
    }
    const COleDateTime reached = m_clock.PositionAt(NowMs());
    const COleDateTime playable = m_ranges.Resolve(reached);
    if (!IsValid(playable)) {
        m_position = m_ranges.GetLast();
        m_clock.SetPosition(m_position, NowMs());
        m_clock.Hold(NowMs());
        ShowPosition(m_position, true);
        ChangeState(EPlayState::Finished);
        return;
    }
    if (playable != reached) {
        m_clock.SetPosition(playable, NowMs());  // over a gap between recordings
    }
    m_position = playable;
    ShowPosition(playable, false);
}

bool CKzVideoPlayback::ChannelHasVideo(int channel, const COleDateTime& time) const {
    return std::any_of(m_recordings.begin(), m_recordings.end(), [&](const SKzSearchFile& recording) {
        return recording.m_channel == channel && !(time < recording.m_start) && time < recording.m_end;
    });
}

void CKzVideoPlayback::ShowPosition(const COleDateTime& position, bool forceReport) {
    if (m_stage != nullptr) {
        SStageFrame frame;
        frame.time = position;
        frame.caption = m_deviceName;
        if (m_sourceOpen && IsValid(position)) {
            frame.hasVideo = [this, position](int channel) { return ChannelHasVideo(channel, position); };
        }
        frame.masks = &m_masks;
        m_stage->ShowFrame(frame);
    }
    if (!IsValid(position)) {
        return;
    }
    const int second = SecondKey(position);
    if (forceReport || second != m_lastReportedSecond) {
        m_lastReportedSecond = second;
        ReportPosition(position);
    }
}

void CKzVideoPlayback::ReportPosition(const COleDateTime& position) {
    const CString playTime = "playtime;" + position.Format("%Y-%m-%d %H:%M:%S");
    const CString frameInfo = BuildFrameInfoText(m_search.GetBlackBoxData(), position, m_deviceName);
    TellObservers(*this, [&](IKzVideoPlaybackObserver& observer) {
        observer.OnPlayMessage(kPlayMessagePlayTime, playTime);
    });
    TellObservers(*this, [&](IKzVideoPlaybackObserver& observer) {
        observer.OnPlayMessage(kPlayMessageFrameInfo, frameInfo);
    });
}

int CKzVideoPlayback::SetSound(int on) {
    m_sound = on != 0 ? 1 : 0;
    return 1;
}

int CKzVideoPlayback::SetCurrentChannel(int channel) {
    if (!IsKnownChannel(channel)) {
        return 0;
    }
    m_currentChannel = channel;
    return 1;
}

int CKzVideoPlayback::SetVolume(int volume) {
    m_volume = std::clamp(volume, 0, kMaxVolume);
    return 1;
}

int CKzVideoPlayback::WriteSnapshot(int channel, const CString& path) {
    if (!m_sourceOpen || !IsValid(m_position) || channel < 0 || channel >= GetChannelCount() ||
        path.IsEmpty()) {
        return 0;
    }
    const COleDateTime shown = m_state == EPlayState::Playing ? m_clock.PositionAt(NowMs()) : m_position;
    SPictureContent content;
    content.channel = channel;
    content.time = shown;
    content.caption = m_deviceName;
    content.hasVideo = ChannelHasVideo(channel, shown);
    CString band;
    band.Format("%s  CH%02d\n%s", m_deviceName.GetString(), channel + 1,
                shown.Format("%Y-%m-%d %H:%M:%S").GetString());
    if (m_catchImageInfo != 0) {
        band += "\n" + BuildFrameInfoText(m_search.GetBlackBoxData(), shown, CString());
    }
    static const SChannelMask kNoMask;
    const auto mask = m_masks.find(channel);
    CChannelPicture picture;
    if (!picture.Render(kPictureWidth, kPictureHeight, content,
                        mask != m_masks.end() ? mask->second : kNoMask, kSnapshotBandHeight, band)) {
        return 0;
    }
    return picture.WriteBitmapFile(path) ? 1 : 0;
}

int CKzVideoPlayback::CaptureImage(int channel, CString path) {
    return WriteSnapshot(channel, path);
}

int CKzVideoPlayback::CaptureImageEx(int channel, CString path, int) {
    return WriteSnapshot(channel, path);
}

const CChannelPicture* CKzVideoPlayback::GetShownPicture(int channel) {
    CChannelWindow* window = m_stage != nullptr ? m_stage->GetChannelWindow(channel) : nullptr;
    return window != nullptr ? &window->GetPicture() : nullptr;
}

bool CKzVideoPlayback::FindClipRecordings(const COleDateTime& start, const COleDateTime& end, int option,
                                          std::vector<SKzSearchFile>& chosen) {
    std::vector<SKzSearchFile> dayRecordings = m_recordings;
    if (DayKey(start) != m_dayKey) {
        CKzSearchDay search;  // the played day stays loaded
        int count = 0;
        if (search.SearchFile(dayRecordings, count, start.GetYear(), start.GetMonth(), start.GetDay()) == 0) {
            return false;
        }
    }
    chosen = RecordingsInRange(dayRecordings, start, end, ChannelsOfClipOption(option));
    return !chosen.empty();
}

// The first observer that answers decides; nobody answering lets the clip overwrite.
bool CKzVideoPlayback::MayOverwriteClip() {
    int answer = kNoAnswer;
    TellObservers(*this, [&](IKzVideoPlaybackObserver& observer) {
        if (answer == kNoAnswer) {
            answer = observer.OnAskOverwrite();
        }
    });
    return answer != 0;
}

// The recorder's folder, whose "device.ini" may carry the stand-in's clip settings.
CString CKzVideoPlayback::SourceFolder() const {
    if (m_sourceKind == ESourceKind::Local && CFSystemApi::DirExists(m_source)) {
        return CFSystemApi::DirUp(CFSystemApi::DirNameFormat(m_source));  // the source is a day folder
    }
    return GetSearchSourcePath();
}

int CKzVideoPlayback::StartClip(CString folder, COleDateTime start, COleDateTime end, int option) {
    if (!m_sourceOpen || m_clip.IsRunning() || folder.IsEmpty() || !IsValid(start) || !IsValid(end)) {
        return 0;
    }
    if (end < start) {
        std::swap(start, end);
    }
    SClipJob job;
    if (!FindClipRecordings(start, end, option, job.recordings)) {
        return 0;
    }
    job.folder = CFSystemApi::DirNameFormat(folder) + DeviceFolderName(m_deviceName) + "\\";
    job.deviceName = m_deviceName;
    job.channelCount = GetChannelCount();
    job.codeType = m_codeType;
    job.start = start;
    job.end = end;
    job.settings = GetVideoStandInSettingsFor(SourceFolder());
    const bool clipExists =
        CFSystemApi::FileExists(job.folder + start.Format("%Y-%m-%d") + "\\files.txt") != 0;
    if (clipExists && !MayOverwriteClip()) {
        return 0;
    }
    if (!CFSystemApi::DirCreate(job.folder)) {
        return 0;
    }
    return m_clip.Start(std::move(job)) ? 1 : 0;
}

int CKzVideoPlayback::StopClip() {
    m_clip.Stop();
    return 1;
}

int CKzVideoPlayback::GetClipProgress(int* total, int* done) {
    return static_cast<int>(m_clip.GetProgress(total, done));
}

int CKzVideoPlayback::SetMosaicsPara(int channel, std::vector<RECT>* regions, int state, int blockWidth,
                                     int blockHeight) {
    if (!IsKnownChannel(channel)) {
        return 0;
    }
    SChannelMask& mask = m_masks[channel];
    mask.regions = regions != nullptr ? *regions : std::vector<RECT>();
    mask.state = state;
    mask.blockWidth = blockWidth > 0 ? blockWidth : kDefaultMosaicBlock;
    mask.blockHeight = blockHeight > 0 ? blockHeight : kDefaultMosaicBlock;
    if (m_state != EPlayState::Playing) {
        ShowPosition(m_position, false);
    }
    return 1;
}

int CKzVideoPlayback::GetMosaicsPara(int channel, std::vector<RECT>* regions, int* state, int* blockWidth,
                                     int* blockHeight) {
    if (!IsKnownChannel(channel)) {
        return 0;
    }
    const auto found = m_masks.find(channel);
    const SChannelMask mask = found != m_masks.end() ? found->second : SChannelMask();
    if (regions != nullptr) {
        *regions = mask.regions;
    }
    if (state != nullptr) {
        *state = mask.state;
    }
    if (blockWidth != nullptr) {
        *blockWidth = mask.blockWidth;
    }
    if (blockHeight != nullptr) {
        *blockHeight = mask.blockHeight;
    }
    return 1;
}

int CKzVideoPlayback::SetMosaicsMode(int channel, int state) {
    if (!IsKnownChannel(channel)) {
        return 0;
    }
    m_masks[channel].state = state;
    if (m_state != EPlayState::Playing) {
        ShowPosition(m_position, false);
    }
    return 1;
}
