/*
 * Drives the playback page's buttons, panels and texts from a few state flags: enabled, stopped
 * and clip mode. Bind comes first, as it looks up the elements and creates the speed object; the
 * other methods skip whatever is still null. Play, stop and clip mode each set a whole group of
 * buttons at once, and do nothing unless the controls are enabled. A speed chosen in the popup
 * passes through OnSpeedChosen, which spreads it to the speed object, the texts and the listener.
 */
#include "playback/controls/playback_ctrls.h"

#include "frame/element_helpers.h"
#include "frame/theme_text.h"
#include "platform/data/change_type.h"
#include "platform/data/data_environment.h"
#include "platform/theme/theme_controls.h"
#include "playback/controls/created_object.h"
#include "playback/controls/user_playback_speed_pop.h"

namespace {

constexpr int kFullVolume = 100;
constexpr int kOn = 1;
constexpr int kOff = 0;

// Accepts null, so callers can pass elements that the page's layout doesn't have.
void SetShown(IThemeElement* element, VisibilityType visibility) {
    if (element != nullptr) {
        element->SetVisibility(visibility);
        element->UpdateLayout();
    }
}

void SetCheck(IThemeControlButton* button, int checked) {
    if (button != nullptr) {
        button->SetCheckState(checked);
    }
}

}  // namespace

// Copies the state flags only. The bound elements, the speed object and the listener stay with
// their own object, so no two objects share one speed object.
CPlaybackCtrls& CPlaybackCtrls::operator=(const CPlaybackCtrls& other) {
    m_noCatch = other.m_noCatch;
    m_stopped = other.m_stopped;
    m_enabled = other.m_enabled;
    m_clipMode = other.m_clipMode;
    m_forceClip = other.m_forceClip;
    return *this;
}

CPlaybackCtrls::~CPlaybackCtrls() = default;

void CPlaybackCtrls::Bind(IThemeElement* root) {
    m_speed = CreateOwnedByName<IPlaybackCtrlSpeed>("CPlaybackCtrlSpeed");
    if (m_speed == nullptr) {
        // The speed steps are this module's own; stand in with the class itself.
        m_speed = std::make_unique<CPlaybackCtrlSpeed>();
    }
    // Needed before OnSpeedChosen below, because the speed text can't be shown until its element
    // is bound.
    m_speed->Init(root);
    m_root = root;
    m_stop = FindChild<IThemeControlButton>(root, "Stop");
    m_catch = FindChild<IThemeControlButton>(root, "Catch");
    m_play = FindChild<IThemeControlButton>(root, "Play");
    m_pause = FindChild<IThemeControlButton>(root, "Pause");
    m_clip = FindChild<IThemeControlButton>(root, "Clip");
    m_clipSave = FindChild<IThemeControlButton>(root, "Clip_Save");
    m_sound = FindChild<IThemeControlButton>(root, "Sound");
    m_nextFrame = FindChild<IThemeControlButton>(root, "NextFrame");
    m_previousFrame = FindChild<IThemeControlButton>(root, "JumpPreFrame");
    m_faster = FindChild<IThemeControlButton>(root, "Fast");
    m_slower = FindChild<IThemeControlButton>(root, "Slow");
    m_showCalendar = FindChild<IThemeControlButton>(root, "ShowCalendar");
    m_showVideo = FindChild<IThemeControlButton>(root, "ShowVideo");
    m_wmt = FindChild<IThemeControlButton>(root, "Wmt");
    m_hideBottom = FindChild<IThemeControlButton>(root, "HideBottom");
    m_speedMenu = FindChild<IThemeControlButton>(root, "SpeedMenu");
    // These lookups call root directly, so a null root has to be caught here.
    m_clipPanel = root != nullptr ? root->FindElement("GridClipMode") : nullptr;
    m_soundPanel = root != nullptr ? root->FindElement("SoundBase") : nullptr;
    m_mutedPanel = root != nullptr ? root->FindElement("SoundBaseClose") : nullptr;
    m_volume = FindChild<IThemeControlSlider>(root, "Volume");
    m_stateText = FindChild<IThemeEleTextBlock>(root, "InfoPlay");
    m_timeText = FindChild<IThemeEleTextBlock>(root, "InfoTime");
    m_speedPop = FindChild<CUserPlaybackSpeedPop>(root, "UserPlaybackSpeedPop");

    SetVolume(kFullVolume);
    if (m_speedPop != nullptr) {
        m_speedPop->SetListener(this);
    }
    // Stepping to the next frame stays off until playback starts; OnPlay turns it on.
    EnableElement(m_nextFrame, kOff);
    const CDataEnvironment& environment = *CDataEnvironment::GetData();
    if (environment.GetIniData("Third", "Wmt", 0) != 1) {
        SetShown(m_wmt, VisibilityType::Collapsed);
    }
    // The two ways to choose a speed exclude each other: with SpeedMode 0, the default, the faster
    // and slower buttons stay and the menu goes; with other values it is the reverse.
    if (environment.GetIniData("Playback", "SpeedMode", 0) == 0) {
        SetShown(m_speedMenu, VisibilityType::Collapsed);
    } else {
        SetShown(m_faster, VisibilityType::Collapsed);
        SetShown(m_slower, VisibilityType::Collapsed);
        ShowElement(root, "InfoSpeed", 0, 1);
    }
    // Comes after the lookups so that popup, speed text and menu all start at x1. A listener that
    // is already set hears of it too.
    OnSpeedChosen(kSpeedNormal);
    SetElementText(m_stateText, "");
}

// The code is stored as given, without a check against the ladder. SetSpeed alone shows nothing,
// hence the UpdateText after it.
void CPlaybackCtrls::OnSpeedChosen(int code) {
    if (m_speedPop != nullptr) {
        m_speedPop->SetSpeed(code);
    }
    if (m_speed != nullptr) {
        m_speed->SetSpeed(code);
        m_speed->UpdateText();
    }
    SetElementStringText(m_speedMenu, SpeedText(code));
    if (m_listener != nullptr) {
        m_listener->OnSpeedChosen(code);
    }
}

// Mode 1 checks the video button and 0 the calendar button; any other value clears both.
void CPlaybackCtrls::SetShowChecks(int mode) {
    SetCheck(m_showVideo, mode == 1 ? 1 : 0);
    SetCheck(m_showCalendar, mode == 0 ? 1 : 0);
}

void CPlaybackCtrls::SetHideBottomCheck(int shown) {
    SetCheck(m_hideBottom, shown == 0 ? 1 : 0);
}

void CPlaybackCtrls::SetEnabled(int on) {
    // A repeated call with the same value must not disturb the button states that play, stop or
    // clip mode have set since.
    if (on == m_enabled) {
        return;
    }
    m_enabled = on;
    // Only the buttons that make sense before playback come on here; stop, frame steps and speed
    // wait for OnPlay.
    if (on != 0) {
        EnableElement(m_play, kOn);
        EnableElement(m_clip, PerNoCatch());
        EnableElement(m_wmt, kOn);
        return;
    }
    for (IThemeControlButton* button :
         {m_play, m_stop, m_clip, m_wmt, m_catch, m_faster, m_slower, m_nextFrame, m_previousFrame}) {
        EnableElement(button, kOff);
    }
    SetShown(m_clipPanel, VisibilityType::Collapsed);
}

// Play and pause swap places by visibility, so one of them shows at a time.
void CPlaybackCtrls::OnPlay() {
    if (m_enabled != 1) {
        return;
    }
    m_stopped = 0;
    SetShown(m_play, VisibilityType::Hidden);
    SetShown(m_pause, VisibilityType::Visible);
    EnableElement(m_stop, kOn);
    EnableElement(m_catch, PerNoCatch());
    EnableElement(m_nextFrame, kOn);
    EnableElement(m_previousFrame, kOn);
    EnableElement(m_soundPanel, PerNoCatch());
    // At an end of the ladder the button leading further is turned off, as another step would wrap
    // to x1. With code 32, AtMax gives 1 and faster goes off, while AtMin gives 0 and slower stays
    // on.
    EnableElement(m_faster, m_speed != nullptr && m_speed->AtMax() != 0 ? kOff : kOn);
    EnableElement(m_slower, m_speed != nullptr && m_speed->AtMin() != 0 ? kOff : kOn);
    SetStateText("Sys_Play");
}

void CPlaybackCtrls::OnStop() {
    if (m_enabled != 1) {
        return;
    }
    // SetClipMode reads this flag when clip mode ends, to decide which buttons may come back.
    m_stopped = 1;
    SetShown(m_play, VisibilityType::Visible);
    SetShown(m_pause, VisibilityType::Hidden);
    EnableElement(m_play, kOn);
    EnableElement(m_stop, kOff);
    EnableElement(m_soundPanel, kOff);
    EnableElement(m_clip, PerNoCatch());
    for (IThemeControlButton* button : {m_wmt, m_catch, m_faster, m_slower, m_nextFrame, m_previousFrame}) {
        EnableElement(button, kOff);
    }
    SetStateText("Sys_Stop");
    if (m_speed != nullptr) {
        m_speed->Reset();
    }
    // Reset covers only the speed object and its text; this call brings the popup, the menu and
    // the listener to x1 as well.
    OnSpeedChosen(kSpeedNormal);
}

void CPlaybackCtrls::OnPause(int paused) {
    SetShown(m_play, VisibilityType::Visible);
    SetShown(m_pause, VisibilityType::Hidden);
    // Pausing drops the speed to x1 unless the PauseSpeedNormal setting is changed from its
    // default of 1.
    if (paused != 0 && CDataEnvironment::GetData()->GetIniData("Playback", "PauseSpeedNormal", 1) == 1) {
        if (m_speed != nullptr) {
            m_speed->Reset();
        }
        OnSpeedChosen(kSpeedNormal);
    }
    SetStateText(paused == 1 ? "Sys_Pause" : "Sys_Play");
}

void CPlaybackCtrls::SetStateText(const char* key) {
    SetElementText(m_stateText, GetThemeText(key, ""));
}

void CPlaybackCtrls::SetTimeText(COleDateTime time) {
    SetElementText(m_timeText, CFChangeType::FAllChangeType(time));
}

void CPlaybackCtrls::EnableClip(int enable) {
    EnableElement(m_clip, enable);
}

// Clip mode locks the transport and view buttons and opens the clip panel with its save button.
// Leaving it hides both again and gives buttons back according to the stopped flag.
void CPlaybackCtrls::SetClipMode(int on) {
    if (m_enabled != 1) {
        return;
    }
    m_clipMode = on;
    if (on != 0) {
        for (IThemeControlButton* button :
             {m_play, m_pause, m_stop, m_faster, m_slower, m_showCalendar, m_showVideo}) {
            EnableElement(button, kOff);
        }
        if (m_noCatch == 0) {
            EnableElement(m_catch, kOff);
            EnableElement(m_clip, kOff);
        }
        for (IThemeControlButton* button : {m_wmt, m_previousFrame, m_nextFrame, m_hideBottom}) {
            EnableElement(button, kOff);
        }
        SetShown(m_clipPanel, VisibilityType::Visible);
        SetShown(m_clipSave, VisibilityType::Visible);
    } else {
        // After a stop there is nothing to step through, stop or catch, so these stay off until
        // the next OnPlay.
        if (m_stopped == 0) {
            EnableElement(m_previousFrame, kOn);
            EnableElement(m_nextFrame, kOn);
            EnableElement(m_stop, kOn);
            EnableElement(m_catch, PerNoCatch());
        }
        for (IThemeControlButton* button : {m_showCalendar, m_showVideo, m_play, m_pause}) {
            EnableElement(button, kOn);
        }
        EnableElement(m_clip, PerNoCatch());
        EnableElement(m_wmt, kOn);
        EnableElement(m_hideBottom, kOn);
        // IsClipOn also looks at this button's check, so a check left behind would keep reporting
        // clip mode after it has ended.
        SetCheck(m_clip, 0);
        SetShown(m_clipPanel, VisibilityType::Collapsed);
        SetShown(m_clipSave, VisibilityType::Hidden);
    }
    if (m_root != nullptr) {
        m_root->UpdateLayout();
    }
}

// The flag answers first; otherwise a checked clip button counts as on, even when SetClipMode
// hasn't run.
int CPlaybackCtrls::IsClipOn() {
    if (m_clipMode == 1) {
        return 1;
    }
    return IsButtonChecked(m_clip);
}

void CPlaybackCtrls::RefreshSpeedText() {
    if (m_speed != nullptr) {
        m_speed->UpdateText();
    }
}

// The speed object steps and shows its own text, so only the listener is left to tell. From 4 the
// listener and the caller get 8; without a speed object both get x1.
int CPlaybackCtrls::Faster() {
    const int code = m_speed != nullptr ? m_speed->Faster() : kSpeedNormal;
    if (m_listener != nullptr) {
        m_listener->OnSpeedChosen(code);
    }
    return code;
}

int CPlaybackCtrls::Slower() {
    const int code = m_speed != nullptr ? m_speed->Slower() : kSpeedNormal;
    if (m_listener != nullptr) {
        m_listener->OnSpeedChosen(code);
    }
    return code;
}

int CPlaybackCtrls::IsSoundOn() {
    return IsButtonChecked(m_sound);
}

void CPlaybackCtrls::SetSound(int on) {
    SetCheck(m_sound, on == 1 ? 1 : 0);
    // The two panels are swapped as a pair: without a muted panel the sound panel keeps its
    // visibility, so the sound control doesn't vanish with nothing in its place.
    if (m_mutedPanel != nullptr) {
        SetShown(m_mutedPanel, on != 0 ? VisibilityType::Collapsed : VisibilityType::Visible);
        SetShown(m_soundPanel, on != 0 ? VisibilityType::Visible : VisibilityType::Collapsed);
    }
    if (m_root != nullptr) {
        m_root->UpdateLayout();
    }
}

// Without a volume slider the volume reads as full, and setting it keeps nothing.
int CPlaybackCtrls::GetVolume() {
    // Muted sound reads as 0 while the slider keeps its position, so a slider at 60 reads 60 again
    // once sound is back on.
    if (IsSoundOn() == 0) {
        return 0;
    }
    return m_volume != nullptr ? static_cast<int>(m_volume->GetSliderValue()) : kFullVolume;
}

void CPlaybackCtrls::SetVolume(int value) {
    if (m_volume != nullptr) {
        m_volume->SetSliderValue(value);
    }
}
