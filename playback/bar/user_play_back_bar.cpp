/*
 * Runs the playback bar: it creates its helper parts by class name, binds them to the markup and
 * sends play commands to m_current, which points at one of two owned players. Theme events enter
 * through OnEvent, which offers them to the clip controller first, then to the button table, then
 * to the slider handler. The players report back through the observer methods, and the time-line
 * through MoveTo, DragTo, ClipMarkChange and RangeChange. CreateElement must run before
 * AttachVideoView, because the latter gives the view to the players made there; OnDayLoaded then
 * opens a recording.
 */
#include "playback/bar/user_play_back_bar.h"

#include "contracts/kz_play_back_main.h"
#include "contracts/playback_data.h"
#include "contracts/playback_device.h"
#include "frame/date_time_text.h"
#include "frame/element_helpers.h"
#include "platform/data/black_box_data.h"
#include "platform/data/data_environment.h"
#include "platform/data/kz_search_day.h"
#include "platform/theme/theme_controls.h"
#include "platform/theme/theme_dispatch.h"
#include "platform/theme/theme_events.h"
#include "playback/bar/playback_bar_events.h"
#include "playback/controls/created_object.h"

namespace {

// Shared by every bar of the process: the first switch to the video engine finds nothing to stop, and
// one reconnect at a time.
bool g_firstSwitch = true;
bool g_reconnecting = false;

constexpr int kFileMode = 1;
// Counted as in kZoomLevels of the scroll bar helper, where level 4 carries the label 1H.
constexpr int kFileZoomLevel = 4;
constexpr char kBlackMainPrefix[] = "BlackMain_";
constexpr char kVideoViewPrefix[] = "VideoViewMain_";
constexpr char kPaneMessagePrefix[] = "PBMsg_";
constexpr int kClipTimerId = 0;
// The page refreshes its recording folders after a clip.
constexpr int kRefreshAfterClip = 9;

// Each string serves twice: as the key in the "Show" settings and as the name of the element it
// shows or collapses.
const char* const kShowKeys[] = {"JumpPreFrame", "Clip", "DownloadPB"};
// The client's layout chooser, and the most windows of a layout it may offer.
constexpr char kLayoutChooserName[] = "UserVideoLayout";
constexpr int kMostLayoutWindows = 18;

CDataEnvironment& Environment() {
    return *CDataEnvironment::GetData();
}

// A missing player reads as Closed, so callers can compare states without a null check of their
// own.
EPlayState StateOf(IKzVideoPlayback* player) {
    return player != nullptr ? player->GetState() : EPlayState::Closed;
}

void OpenPopup(IThemeElement* root, const char* name, IThemeElement* anchor) {
    // A pop-up missing from the markup is passed over silently, so a layout may leave it out.
    if (auto* popup = FindChild<IThemeControlPopup>(root, name)) {
        popup->PlaceAt(anchor);
        popup->Open();
    }
}

}  // namespace

// Ties an element name to a member function without arguments. A command that needs the element
// clicked reads m_clickedElement, which OnButtonClick sets just before the call.
struct CUserPlayBackBar::SButtonCommand {
    const char* name;
    void (CUserPlayBackBar::*command)();
};

// Compared exactly and in this order.
const CUserPlayBackBar::SButtonCommand CUserPlayBackBar::kButtonCommands[] = {
    {"playbar_ZoomIn", &CUserPlayBackBar::ZoomIn},
    {"playbar_ZoomOut", &CUserPlayBackBar::ZoomOut},
    {"Pause", &CUserPlayBackBar::PlayPause},
    {"Stop", &CUserPlayBackBar::StopPlay},
    {"Fast", &CUserPlayBackBar::Faster},
    {"Slow", &CUserPlayBackBar::Slower},
    {"PlayPreFrame", &CUserPlayBackBar::StepPrev},
    {"PlayNextFrame", &CUserPlayBackBar::StepNext},
    {"PlayDisplayMode", &CUserPlayBackBar::ShowPlayerTime},
    {"ZoomIn", &CUserPlayBackBar::ZoomIn},
    {"ZoomOut", &CUserPlayBackBar::ZoomOut},
    {"Catch", &CUserPlayBackBar::Catch},
    {"CatchSet", &CUserPlayBackBar::Nothing},
    {"Play", &CUserPlayBackBar::Play},
    {"Clip", &CUserPlayBackBar::ClipOn},
    {"ClipOk", &CUserPlayBackBar::ClipOk},
    {"ClipCancel", &CUserPlayBackBar::ClipOff},
    {"ClipEx", &CUserPlayBackBar::ClipEx},
    {"Sound", &CUserPlayBackBar::ToggleSound},
    {"SoundFloat", &CUserPlayBackBar::OpenSoundPopup},
    {"NextFrame", &CUserPlayBackBar::StepNext},
    {"JumpPreFrame", &CUserPlayBackBar::JumpBack},
    {"PlaybackMainHideTab", &CUserPlayBackBar::ToggleInfoPane},
    {"HideBottom", &CUserPlayBackBar::Nothing},
    {"LayoutChange", &CUserPlayBackBar::OpenLayoutChooser},
    {"SetTimeRange", &CUserPlayBackBar::ZoomStep},
    {"SpeedMenu", &CUserPlayBackBar::OpenSpeedMenu},
};

// The page's markup may name another file.
CUserPlayBackBar::CUserPlayBackBar() : m_lastPlayTime(COleDateTime::GetCurrentTime()) {
    SetConfigSource("Kz_UserPlayBackBar.xaml");
}

CUserPlayBackBar::~CUserPlayBackBar() = default;

// Any part may come back null, so its uses are guarded one by one and the bar works with the parts
// it has. The result of the base call is kept and returned at the end; the rest of the set-up runs
// whatever it is.
int CUserPlayBackBar::CreateElement(IThemeElement* parent) {
    m_clip = CreateOwnedByName<IPlaybackClip>("CPlaybackClip");
    m_videoEngine = CreateOwnedByName<IKzVideoPlayback>("CKzVideoPlayback");
    m_blackBoxPlayer = CreateOwnedByName<IKzVideoPlayback>("CKzVideoPlaybackBlackFile");
    m_saveImage = CreateOwnedByName<IPlaybackSaveImage>("CPlaybackSaveImage");
    m_scrollBar = CreateOwnedByName<IPlaybackScrollBarTime>("CPlaybackScrollBarTime");
    m_buffer = CreateOwnedByName<IPlaybackImageBuffer>("CPlaybackImageBuffer");
    m_controls = CreateOwnedByName<IPlaybackCtrls>("CPlaybackCtrls");
    m_infoText = FindChild<IThemeEleTextBlock>(this, "InfoType");
    if (m_videoEngine != nullptr) {
        m_videoEngine->AddObserver(this);
        m_videoEngine->SetCatchImageInfo(Environment().GetIniData("Playback", "CatchImage_Info", 0));
    }
    if (m_blackBoxPlayer != nullptr) {
        m_blackBoxPlayer->AddObserver(this);
    }
    const int result = CThemeControlUserImp<CUserPlayBackBar>::CreateElement(parent);
    // Clicks and slider moves of the bar's children rise through it to its handlers.
    AddEventHander(this);
    m_slider = FindChild<IKzCtrlSlider>(this, "PlaySlider");
    m_infoText = FindChild<IThemeEleTextBlock>(this, "InfoType");
    if (m_controls != nullptr) {
        m_controls->SetListener(this);
        m_controls->Bind(this);
    }
    if (m_buffer != nullptr) {
        m_buffer->Init(this);
    }
    if (m_slider != nullptr) {
        m_slider->SetListener(this);
    }
    if (m_scrollBar != nullptr) {
        // Takes m_slider, so it must follow the lookup of "PlaySlider" above.
        m_scrollBar->Init(this, m_slider);
    }
    // Comes after the parts are bound, because it resets the buffering sign and the time text and
    // disables the controls through them.
    UseVideoEngine();
    AttachLayoutChooser();
    for (const char* key : kShowKeys) {
        SetElementVisibility(this, key,
                             Environment().GetIniData("Show", key, 1) != 0 ? VisibilityType::Visible
                                                                           : VisibilityType::Collapsed);
    }
    // Only 0 collapses the pane here, while ShowBottomArea touches it only when the same setting
    // is exactly 1.
    if (Environment().GetIniData("Show", "TabBarAll", 1) == 0) {
        SetElementVisibility(this, "InfoPane", VisibilityType::Collapsed);
    }
    // Read once, so that the time text and the day given to the time-line cannot fall on two sides
    // of midnight.
    const COleDateTime now = COleDateTime::GetCurrentTime();
    if (m_controls != nullptr) {
        m_controls->SetTimeText(now);
    }
    if (m_scrollBar != nullptr) {
        m_scrollBar->SetDay(COleDateTime(now.GetYear(), now.GetMonth(), now.GetDay(), 0, 0, 0),
                            COleDateTime(now.GetYear(), now.GetMonth(), now.GetDay(), 23, 59, 59));
    }
    return result;
}

int CUserPlayBackBar::DestroyElement() {
    // Set before the player is stopped: a Stopped report leads through PlayStateChange to MoveTo,
    // which returns at once while this is set, so the page gets no event and no seek starts during
    // teardown.
    m_closing = 1;
    if (m_current != nullptr) {
        m_current->Stop();
    }
    // m_current only borrows one of the two players, so it is cleared before their owners let them
    // go.
    m_current = nullptr;
    m_videoEngine.reset();
    m_blackBoxPlayer.reset();
    m_clip.reset();
    m_saveImage.reset();
    m_buffer.reset();
    m_scrollBar.reset();
    m_controls.reset();
    m_layoutChooser = nullptr;
    DelEventHander(this);
    return CThemeControlUserImp<CUserPlayBackBar>::DestroyElement();
}

COleDateTime CUserPlayBackBar::ViewStart() {
    // This is the start of the play range last given to SetDay, or midnight after ResetDay.
    // Scrolling and zooming do not change it.
    return m_scrollBar != nullptr ? m_scrollBar->GetViewStart() : COleDateTime(0.0);
}

// Changes only what is displayed. The player is not moved, which lets OnPlayMessage follow the
// running player without seeking it.
void CUserPlayBackBar::ShowTime(const COleDateTime& time) {
    if (m_scrollBar != nullptr) {
        m_scrollBar->SetTime(time);
    }
    if (m_controls != nullptr) {
        m_controls->SetTimeText(time);
    }
}

void CUserPlayBackBar::Clear() {
    if (m_scrollBar != nullptr) {
        // Moves the start of the play range back to midnight, so a later ViewStart no longer gives
        // the old recording's start.
        m_scrollBar->ResetDay();
    }
    if (m_view != nullptr) {
        m_view->Clear();
    }
    SetElementText(m_infoText, "");
}

void CUserPlayBackBar::UseVideoEngine() {
    // Cleared before the stop below, so that a SeekTo set off by the stop finds no play to resume.
    m_resumeAfterScroll = 0;
    if (m_current != nullptr) {
        if (g_firstSwitch) {
            g_firstSwitch = false;
        } else {
            OnBuffering(0);
            if (m_current->GetState() != EPlayState::Stopped) {
                m_current->Stop();
            }
            SetClipMode(0);
            Clear();
        }
    }
    m_current = m_videoEngine.get();
    if (m_controls != nullptr) {
        // Read after Clear, so when the bar was cleared the text shows midnight of the day still
        // set. The controls stay disabled until OpenDay or SetBlackBoxData enables them.
        m_controls->SetTimeText(ViewStart());
        m_controls->SetEnabled(0);
    }
    OnBuffering(0);
}

void CUserPlayBackBar::SetBlackBoxData(CBlackBoxData* data, CString /*name*/, CString /*id*/) {
    // The video engine is stopped whatever the data is, and the black-box player becomes current
    // before the data is checked. A null pointer or an index of -1 at either end returns with that
    // switch already made.
    if (m_videoEngine != nullptr) {
        m_videoEngine->Stop();
    }
    m_current = m_blackBoxPlayer.get();
    if (data == nullptr || m_current == nullptr) {
        return;
    }
    const int id = data->GetIdByName("gpsx");
    const int first = data->GetSuoyinFirst(id);
    const int last = data->GetSuoyinLast(id);
    if (first == -1 || last == -1) {
        return;
    }
    if (m_scrollBar != nullptr) {
        // The first and last record times become the play range, so ViewStart, where RestartPlay
        // may seek to, is the time of the first record.
        m_scrollBar->SetDay(data->GetTimeByTimeIndex(first), data->GetTimeByTimeIndex(last));
    }
    m_current->SetBlackBoxData(data);
    m_current->Stop();
    OnBuffering(0);
    if (m_controls != nullptr) {
        // Set to 1 for black-box data; OpenDay sets it back to 0 for a recording.
        m_controls->SetNoCatch(1);
        m_controls->SetEnabled(1);
    }
    RestartPlay();
}

// The date arguments are not used: day and times come from the page's device record. With fewer
// than one channel the player and the view still get the count, but no source is opened.
void CUserPlayBackBar::OnDayLoaded(int /*year*/, int /*month*/, int /*day*/) {
    if (m_pageData == nullptr) {
        return;
    }
    SPlaybackDevice* device = m_pageData->GetDeviceInfo();
    if (m_current != nullptr) {
        m_current->SetChannelCount(device->channelCount);
    }
    if (m_view != nullptr) {
        m_view->SetWindowCount(device->channelCount);
    }
    if (m_scrollBar != nullptr) {
        // Must come before OpenDay, which picks a finer level for a single file; the other way
        // round this reset would undo that choice.
        m_scrollBar->SetZoomLevel(0);
    }
    if (device->channelCount < 1) {
        return;
    }
    // These two data types are opened as a network device, the others as a local source by their
    // search text.
    OpenDay(device->dataType == 1 || device->dataType == kDataTypeRecorder);
    // The seek follows the opening, so it applies to the new source and not to the one open
    // before.
    if (m_current != nullptr) {
        m_current->SeekTo(device->dayStart);
    }
    if (m_controls != nullptr) {
        m_controls->SetTimeText(device->dayStart);
    }
    if (m_scrollBar != nullptr) {
        m_scrollBar->SetDay(device->dayStart, device->dayEnd);
    }
    if (m_current != nullptr && m_pageData->GetSearchDay() != nullptr) {
        m_current->SetCodeType(m_pageData->GetSearchDay()->GetCodeType());
    }
}

void CUserPlayBackBar::OpenDay(bool recorder) {
    // The page data is used without a check here; OnDayLoaded has made sure of it before calling.
    SPlaybackDevice* device = m_pageData->GetDeviceInfo();
    const CString name = device->name;
    const CString videoKey = Environment().GetIniData("Video", "VideoKey", "");
    if (m_saveImage != nullptr) {
        m_saveImage->SetName(name);
    }
    if (m_clip != nullptr) {
        m_clip->SetText(recorder ? CString() : CString(device->searchText));
        m_clip->SetDevice(device->id, device->dataType);
    }
    if (m_current != nullptr) {
        if (recorder) {
            m_current->OpenNetDevice(name, device->deviceFlag, videoKey);
        } else {
            // Only a single file gets mode 1, and with it the finer zoom and ForceClip(1). Another
            // local source gets 0 in both calls, which takes back a clip forced by an earlier
            // file.
            const int fileMode = device->dataType == kDataTypeSingleFile ? kFileMode : 0;
            if (fileMode == kFileMode && m_scrollBar != nullptr) {
                m_scrollBar->SetZoomLevel(kFileZoomLevel);
            }
            if (m_controls != nullptr) {
                m_controls->ForceClip(fileMode);
            }
            m_current->OpenLocalSource(name, device->searchText, videoKey, fileMode);
        }
    }
    OnBuffering(0);
    if (m_controls != nullptr) {
        m_controls->SetNoCatch(0);
        m_controls->SetEnabled(1);
    }
    if (m_view != nullptr) {
        for (int i = 0; i < m_view->GetWindowCount(); ++i) {
            m_view->SetCaption(i, name);
        }
    }
    SetElementText(m_infoText, name);
}

void CUserPlayBackBar::AttachVideoView(IKzVideoPlaybackObserver* pageObserver, IKzVideoView* view) {
    m_view = view;
    // The layout button depends on m_view, so it is worked out again now that the view has
    // changed, also when the view is null.
    ShowLayoutButton();
    if (view != nullptr) {
        view->AddObserver(this);
    }
    // Both players get the page's observer and the same view at once, so switching m_current later
    // needs no new wiring.
    for (IKzVideoPlayback* player : {m_videoEngine.get(), m_blackBoxPlayer.get()}) {
        if (player != nullptr) {
            player->AddObserver(pageObserver);
            player->Create(view);
        }
    }
    // Clips are always cut by the video engine, whichever player is current, once it has its view.
    if (m_clip != nullptr) {
        m_clip->Init(m_videoEngine.get(), this, this, m_slider);
    }
}

int CUserPlayBackBar::HasDevice() {
    return m_pageData != nullptr && !m_pageData->GetDeviceName().IsEmpty() ? 1 : 0;
}

void CUserPlayBackBar::SetShowChecks(int video) {
    if (m_controls != nullptr) {
        m_controls->SetShowChecks(video);
    }
}

void CUserPlayBackBar::SetVolume(int volume) {
    if (m_controls != nullptr) {
        m_controls->SetVolume(volume);
    }
}

void CUserPlayBackBar::SetSnapshotClass(CString className) {
    m_snapshotClass = className;
    if (m_saveImage != nullptr) {
        m_saveImage->Init(m_current, this, className);
    }
}

void CUserPlayBackBar::CaptureChannel(int channel) {
    if (m_saveImage != nullptr) {
        m_saveImage->Capture(channel);
    }
}

void CUserPlayBackBar::RestartPlay() {
    if (m_current == nullptr) {
        return;
    }
    if (m_pageData != nullptr) {
        m_current->SetPlayChannels(&m_pageData->GetDeviceInfo()->channels);
    }
    // A result other than 0 means the player took the command and there is nothing more to do. On
    // 0 the code falls back to stopping and seeking to the start of the play range.
    if (m_current->PlayPause() != 0) {
        return;
    }
    OnBuffering(0);
    // The stop also matters for SeekTo below, which calls this method again while
    // m_resumeAfterScroll is set and the player is not Stopped.
    if (m_current->GetState() != EPlayState::Stopped) {
        m_current->Stop();
    }
    SeekTo(ViewStart());
}

void CUserPlayBackBar::StopPlay() {
    OnBuffering(0);
    if (m_current != nullptr && m_current->GetState() != EPlayState::Stopped) {
        m_current->Stop();
    }
}

void CUserPlayBackBar::SeekTo(COleDateTime time) {
    if (m_current != nullptr) {
        m_current->SeekTo(time);
    }
    ShowTime(time);
    // The flag is set when a scroll paused a running player, so the first seek afterwards resumes
    // play. It is cleared when the player reports Playing, not here.
    if (m_resumeAfterScroll != 0 && StateOf(m_current) != EPlayState::Stopped) {
        RestartPlay();
        UpdateLayout();
    }
}

void CUserPlayBackBar::ClipRange(COleDateTime start, COleDateTime end, const std::vector<int>& channels) {
    if (m_clip == nullptr || m_pageData == nullptr) {
        return;
    }
    const SPlaybackDevice* device = m_pageData->GetDeviceInfo();
    // The limits here are those of the device's whole recording, while GiveClipRange passes the
    // play range. The clip is set before its configuration is shown.
    m_clip->SetClip(start, end, device->name, device->channelCount, device->dayStart, device->dayEnd);
    m_clip->ShowClipConfig(start, end, channels);
}

void CUserPlayBackBar::ShowBottomArea(int show) {
    if (Environment().GetIniData("Show", "TabBarAll", 1) == 1) {
        auto* hideTab = FindChild<IThemeControlButton>(this, "PlaybackMainHideTab");
        if (show == 0) {
            SetElementVisibility(this, "InfoPane", VisibilityType::Collapsed);
        } else if (hideTab == nullptr || IsButtonChecked(hideTab) == 1) {
            SetElementVisibility(this, "InfoPane", VisibilityType::Visible);
        }
        if (hideTab != nullptr) {
            SetElementVisibility(this, "PlaybackMainHideTabMain",
                                 show != 0 ? VisibilityType::Visible : VisibilityType::Collapsed);
        }
    }
    if (m_controls != nullptr) {
        m_controls->SetHideBottomCheck(show);
    }
    if (m_scrollBar != nullptr) {
        // The sense is reversed here: show 0 becomes hide 1.
        m_scrollBar->HideTabArea(show == 0 ? 1 : 0);
    }
}

void CUserPlayBackBar::SetSound(int on) {
    // When the player already has this state the button is not touched either. StartSound has no
    // such test and writes both every time.
    if (m_current == nullptr || m_current->GetSound() == on) {
        return;
    }
    m_current->SetSound(on);
    if (m_controls != nullptr) {
        m_controls->SetSound(on);
    }
}

void CUserPlayBackBar::StartSound(int on) {
    if (m_current != nullptr) {
        m_current->SetSound(on);
    }
    if (m_controls != nullptr) {
        m_controls->SetSound(on);
    }
}

void CUserPlayBackBar::JumpBack() {
    if (m_current == nullptr) {
        return;
    }
    COleDateTime time;
    m_current->GetTime(time);
    time -= COleDateTimeSpan(0, 0, 0, m_jumpBackSeconds);
    // Never goes back past the start of the play range. For example, with a range from 08:00:00, a
    // jump of 10 seconds from 08:00:04 gives 07:59:54, which is raised to 08:00:00.
    if (time < ViewStart()) {
        time = ViewStart();
    }
    MoveTo(time);
}

void CUserPlayBackBar::SetClipMode(int on) {
    // Play is paused on entering only; leaving clip mode does not resume it.
    if (on != 0 && StateOf(m_current) == EPlayState::Playing) {
        m_current->Pause(1);
    }
    // Posted: the bar's handlers, the page among them, hear of it after this call returns.
    PostThemeEvent(new Event_CKzPlayBackBar_Clip(on), this);
    if (m_controls != nullptr) {
        m_controls->SetClipMode(on);
    }
    if (m_scrollBar != nullptr) {
        m_scrollBar->SetMode(on);
    }
    // Done after the time-line has been switched to clip mode, because the range is read from its
    // marks.
    if (on != 0 && m_pageData != nullptr) {
        GiveClipRange();
    }
}

// The clip controller takes the time-line's marks within the visible range.
void CUserPlayBackBar::GiveClipRange() {
    if (m_clip == nullptr || m_scrollBar == nullptr || m_pageData == nullptr) {
        return;
    }
    COleDateTime start;
    COleDateTime end;
    m_scrollBar->GetClipRange(&start, &end);
    const SPlaybackDevice* device = m_pageData->GetDeviceInfo();
    m_clip->SetClip(start, end, device->name, device->channelCount, m_scrollBar->GetViewStart(),
                    m_scrollBar->GetViewEnd());
}

int CUserPlayBackBar::OnEvent(IThemeEvent* event) {
    // The clip controller sees each event first, and a result of 1 keeps it from the bar's own
    // handlers. The method itself returns 0 on every path.
    if (event == nullptr || (m_clip != nullptr && m_clip->OnThemeEvent(event) == 1)) {
        return 0;
    }
    // The bar's own clip event, posted to itself, goes on to its handlers; the bar is one of them and
    // hears it once more, from within this call.
    if (dynamic_cast<Event_CKzPlayBackBar_Clip*>(event) != nullptr) {
        // The flag stops the nested call at this point; without it each firing would bring the
        // event back here and fire it again without end.
        if (!m_firingClip) {
            m_firingClip = true;
            FireEvent(event);
            m_firingClip = false;
        }
        return 0;
    }
    // The slider handler is asked only when the button handler did not take the event.
    if (OnButtonClick(event) != 0 || OnSliderChange(event) != 0) {
        return 0;
    }
    return 0;
}

int CUserPlayBackBar::OnButtonClick(IThemeEvent* event) {
    const CString name = event->GetName();
    if (name == kTimerEventName) {
        // A timer event with another id is taken as well, without effect, so it never reaches the
        // button table.
        if (event->GetParam1() == kClipTimerId && m_clip != nullptr) {
            m_clip->OnTimer();
        }
        return 1;
    }
    for (const SButtonCommand& button : kButtonCommands) {
        if (name == button.name) {
            // Stored before the command runs: the pop-up commands use it as their anchor and
            // ToggleInfoPane reads its check state.
            m_clickedElement = FindElement(name);
            (this->*button.command)();
            return 1;
        }
    }
    if (name.Find(kVideoViewPrefix) >= 0) {
        MessageBoxA(nullptr, name, "", MB_OK);
        return 1;
    }
    // These names are matched anywhere in the text, not just at its start. They count as handled,
    // though nothing is done here.
    return name.Find(kBlackMainPrefix) >= 0 || name.Find(kPaneMessagePrefix) >= 0 ? 1 : 0;
}

int CUserPlayBackBar::OnSliderChange(IThemeEvent* event) {
    auto* slider = dynamic_cast<CThemeEventSlider*>(event);
    if (slider == nullptr) {
        return 0;
    }
    const CString name = event->GetName();
    if (name == "Volume") {
        // The volume is passed on only when the selected window has a channel; -1 means it has
        // none.
        if (m_view != nullptr && m_current != nullptr &&
            m_view->GetChannel(m_view->GetCurrentIndex()) != -1) {
            m_current->SetVolume(slider->GetParam2());
            // The sound follows the volume: a move to 0 turns it off, and a move to 30 turns it on
            // again if it was off.
            SetSound(slider->GetParam2() > 0 ? 1 : 0);
        }
    } else if (name == "ScrollBar") {
        if (StateOf(m_current) == EPlayState::Playing) {
            m_current->Pause(1);
            // Remembers that the pause came from scrolling and not from the user, so that SeekTo
            // may resume play.
            m_resumeAfterScroll = 1;
        }
        if (m_scrollBar != nullptr) {
            m_scrollBar->Scroll(slider->GetParam1(), slider->GetParam2());
        }
    }
    return 1;
}

void CUserPlayBackBar::ZoomIn() {
    if (m_scrollBar != nullptr) {
        m_scrollBar->ZoomIn();
    }
}

void CUserPlayBackBar::ZoomOut() {
    if (m_scrollBar != nullptr) {
        m_scrollBar->ZoomOut();
    }
}

void CUserPlayBackBar::ZoomStep() {
    if (m_scrollBar != nullptr) {
        m_scrollBar->ZoomStep();
    }
}

void CUserPlayBackBar::PlayPause() {
    if (m_current != nullptr) {
        // Goes straight to the player. Unlike RestartPlay it passes no channels and has no
        // fallback when the player returns 0.
        m_current->PlayPause();
    }
}

void CUserPlayBackBar::Faster() {
    if (m_controls != nullptr) {
        m_controls->Faster();
    }
}

void CUserPlayBackBar::Slower() {
    if (m_controls != nullptr) {
        m_controls->Slower();
    }
}

void CUserPlayBackBar::StepPrev() {
    if (m_current != nullptr) {
        m_current->StepPrev();
    }
}

void CUserPlayBackBar::StepNext() {
    if (m_current != nullptr) {
        m_current->StepNext();
    }
}

void CUserPlayBackBar::ShowPlayerTime() {
    // Without a player the zero date stands, so the time shown is midnight.
    COleDateTime time(0.0);
    if (m_current != nullptr) {
        m_current->GetTime(time);
    }
    ShowTime(time);
}

void CUserPlayBackBar::Catch() {
    if (m_view != nullptr) {
        CaptureChannel(m_view->GetChannel(m_view->GetCurrentIndex()));
    }
}

void CUserPlayBackBar::Play() {
    // The page knows whether the open day was started (its channels chosen, its data fetched) and
    // starts it first when not; a GPS file on the black-box player has nothing to start.
    const bool pageStartsDay =
        m_pageData != nullptr && m_pageData->GetOwner() != nullptr && m_current != m_blackBoxPlayer.get();
    // Starts play here only if a source is open and the page has no part in starting it. In the
    // other cases, a missing player included, the page is told of the click.
    if (m_current != nullptr && m_current->IsOpen() != 0 && !pageStartsDay) {
        RestartPlay();
        return;
    }
    Event_CKzPlayBackBar_BeforeClick before("Play");
    FireEvent(&before);
}

void CUserPlayBackBar::ClipOn() {
    SetClipMode(1);
}

void CUserPlayBackBar::ClipOff() {
    // Leaving clip mode while the clip settings panel is open closes the panel too.
    if (m_clip != nullptr && m_clip->IsConfigOpen() != 0) {
        m_clip->SetClipMode(0);
    }
    SetClipMode(0);
}

void CUserPlayBackBar::ClipOk() {
    // A successful start of the export keeps clip mode on; OnClipEnd turns it off later. A result
    // of 0, or no clip controller, ends the mode at once.
    if (m_clip == nullptr || m_clip->Export() == 0) {
        SetClipMode(0);
    }
}

void CUserPlayBackBar::ClipEx() {
    if (StateOf(m_current) == EPlayState::Playing) {
        m_current->Pause(1);
    }
    // The range must be given before the clip controller enters its own mode below. The bar's
    // SetClipMode is not called, so no clip event is posted and the time-line keeps its mode.
    GiveClipRange();
    if (m_clip != nullptr) {
        m_clip->SetClipMode(1);
    }
}

void CUserPlayBackBar::OnClipEnd() {
    // Lives on the stack, which works because the event is fired at once and not posted. The page
    // hears of the refresh before the bar leaves clip mode.
    Event_CKzPlayBackBar_Refresh refresh(kRefreshAfterClip);
    FireEvent(&refresh);
    SetClipMode(0);
}

int CUserPlayBackBar::IsClipBusy() {
    if (m_clip != nullptr && m_clip->IsConfigOpen() != 0) {
        return 1;
    }
    return m_controls != nullptr && m_controls->IsClipOn() == 1 ? 1 : 0;
}

void CUserPlayBackBar::ToggleSound() {
    if (m_controls != nullptr) {
        // Applies the state the sound button shows to the player; nothing is inverted here.
        SetSound(m_controls->IsSoundOn());
    }
}

void CUserPlayBackBar::OpenSoundPopup() {
    OpenPopup(this, "Popup_Sound", m_clickedElement);
}

void CUserPlayBackBar::OpenSpeedMenu() {
    OpenPopup(this, "Pop_SpeedMenu", m_clickedElement);
}

void CUserPlayBackBar::OpenLayoutChooser() {
    if (m_layoutChooser == nullptr) {
        return;
    }
    // Given at each opening, because the view may be attached or replaced after the chooser was
    // made.
    m_layoutChooser->SetVideoView(m_view, kMostLayoutWindows);
    OpenPopup(this, "Popup_UserVideoLayout", m_clickedElement);
}

// The chooser is optional. Without the pop-up or the class, or when the object is not both an
// element and a layout chooser, the created reference is released and the button state is worked
// out without it.
void CUserPlayBackBar::AttachLayoutChooser() {
    auto* popup = FindChild<IThemeControlPopup>(this, "Popup_UserVideoLayout");
    IDVRClassObject* classObject = popup != nullptr ? FindClassObject(kLayoutChooserName) : nullptr;
    IDVRObject* created = classObject != nullptr ? classObject->CreateInstance() : nullptr;
    auto* element = dynamic_cast<IThemeElement*>(created);
    if (element == nullptr || dynamic_cast<IUserVideoLayout*>(created) == nullptr) {
        if (created != nullptr) {
            created->Release();
        }
        ShowLayoutButton();
        return;
    }
    // The name must be set before the lookup below, which finds the chooser again by the same
    // name.
    element->SetName(kLayoutChooserName);
    popup->SetContent(created);
    created->Release();  // the pop-up holds the chooser from here on
    element->CreateElement(popup);
    m_layoutChooser = FindChild<IUserVideoLayout>(this, kLayoutChooserName);
    ShowLayoutButton();
}

// The layout button works once there is a chooser and a video view for it to change.
void CUserPlayBackBar::ShowLayoutButton() {
    ShowElement(this, "LayoutChange", m_layoutChooser != nullptr && m_view != nullptr ? 1 : 0, 1);
}

void CUserPlayBackBar::ToggleInfoPane() {
    auto* button = dynamic_cast<IThemeControlButton*>(m_clickedElement);
    // If the clicked element is missing or is no button, the pane is shown.
    const bool show = button == nullptr || IsButtonChecked(button) == 1;
    ShowElement(this, "InfoPane", show ? 1 : 0, 1);
    UpdateLayout();
}

int CUserPlayBackBar::OnPlayMessage(int type, CString text) {
    // Frame information goes to the window of each channel in the view. Any other message type
    // serves as a tick to read the player's time.
    if (type == kPlayMessageFrameInfo) {
        if (m_view != nullptr) {
            for (int i = 0; i < m_view->GetWindowCount(); ++i) {
                if (IKzVideoWindow* window = m_view->GetChannelWindow(m_view->GetChannel(i))) {
                    window->SetFrameInfo(text);
                }
            }
        }
        return 0;
    }
    COleDateTime time;
    // The display is updated only when the time could be read and differs from the last one shown
    // here, so repeated messages for one moment cost no redraw.
    if (m_current != nullptr && m_current->GetTime(time) != 0 && IsDateTimeChanged(time, m_lastPlayTime)) {
        m_lastPlayTime = time;
        ShowTime(time);
    }
    return 0;
}

int CUserPlayBackBar::PlayStateChange(int /*oldState*/, int newState) {
    switch (static_cast<EPlayState>(newState)) {
        case EPlayState::Playing:
            // Play is running again, so a later seek must not try to resume it.
            m_resumeAfterScroll = 0;
            if (m_controls != nullptr) {
                m_controls->OnPlay();
            }
            UpdateLayout();
            break;
        case EPlayState::Stopped:
            OutputDebugStringA("\nCKzPlayBackBar::PlayStateChange 1");
            // Takes the time-line, the page and the player back to the start of the play range.
            // Play does not restart from this seek while the current player is Stopped.
            MoveTo(ViewStart());
            if (m_controls != nullptr) {
                m_controls->OnStop();
            }
            OutputDebugStringA("\nCKzPlayBackBar::PlayStateChange 2 end ");
            break;
        case EPlayState::Paused:
            if (m_controls != nullptr) {
                m_controls->OnPause(1);
            }
            break;
        case EPlayState::Closed:
            if (m_controls != nullptr) {
                m_controls->SetEnabled(0);
            }
            break;
        default:
            break;
    }
    return 1;
}

int CUserPlayBackBar::OnPlayError(int kind, int /*code*/) {
    const EPlayState state = StateOf(m_current);
    // A lost connection matters only while something is playing or paused. The other error kinds
    // in range lead to a reconnect in any state.
    if (kind == static_cast<int>(EPlayErrorKind::Disconnected) && state != EPlayState::Playing &&
        state != EPlayState::Paused) {
        return -1;
    }
    if (kind < 0 || kind > static_cast<int>(EPlayErrorKind::RecorderError) || g_reconnecting ||
        m_current == nullptr) {
        return -1;
    }
    // Set around the call so that an error reported from within Reconnect returns early instead of
    // starting another one. The flag is shared, so errors of other bars are passed over meanwhile
    // too.
    g_reconnecting = true;
    OutputDebugStringA("\nKz_Playback: 收到重练信息，上层重连  ");
    m_current->Reconnect();
    g_reconnecting = false;
    return -1;
}

int CUserPlayBackBar::OnBuffering(int on) {
    if (m_buffer != nullptr) {
        m_buffer->SetBuffering(on);
    }
    return 1;
}

int CUserPlayBackBar::OnChannelSelected(int channel) {
    if (channel != -1 && m_current != nullptr) {
        m_current->SetCurrentChannel(channel);
    }
    return 1;
}

void CUserPlayBackBar::MoveTo(COleDateTime time) {
    // Stops reports that arrive during DestroyElement from reaching the page or the player.
    if (m_closing != 0) {
        return;
    }
    m_dragging = 0;
    Event_CKzPlayBackBar_MoveTo move(time);
    // The page hears of the new time before the player is moved to it.
    FireEvent(&move);
    SeekTo(time);
}

void CUserPlayBackBar::DragTo(COleDateTime time) {
    m_dragging = 1;
    // During a drag the player follows only if the device flag is 0; otherwise it is moved when
    // MoveTo is called.
    if (m_pageData != nullptr && m_pageData->GetDeviceInfo()->deviceFlag == 0 && m_current != nullptr) {
        m_current->SeekTo(time);
    }
}

void CUserPlayBackBar::ClipMarkChange(int mark, COleDateTime time) {
    // The player goes to the mark first, then the clip controller is told which mark moved.
    MoveTo(time);
    if (m_clip != nullptr) {
        m_clip->MarkStep(mark, time);
    }
}

void CUserPlayBackBar::RangeChange(COleDateTime start, COleDateTime end) {
    if (m_scrollBar != nullptr) {
        // Completes the loop with Scroll: the range the time-line reports is written back into the
        // scroll bar and the zoom label.
        m_scrollBar->UpdateZoom(start, end);
    }
}

void CUserPlayBackBar::OnSpeedChosen(int code) {
    if (m_current != nullptr) {
        // The one place where the bar sets the player's speed; Faster and Slower call only
        // m_controls.
        m_current->SetSpeed(code);
    }
}
