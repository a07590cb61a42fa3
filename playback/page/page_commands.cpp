// Play time, play state and the commands that reach the page: its buttons, the bar's events, the video
// tool bar and menu, a row chosen in a list, a clip range, showing and hiding.
#include "contracts/can_state_panel.h"
#include "contracts/kz_ctrl_slider.h"
#include "contracts/kz_mosaic_ctrl.h"
#include "contracts/kz_video_playback.h"
#include "contracts/play_time_record.h"
#include "contracts/playback_tab_strip.h"
#include "contracts/thread_events.h"
#include "contracts/user_playback_event_list.h"
#include "contracts/user_playback_pane.h"
#include "frame/element_helpers.h"
#include "frame/model/ref_ptr.h"
#include "frame/theme_text.h"
#include "platform/client/kz_data_tree.h"
#include "platform/data/data_environment.h"
#include "platform/data/string_split.h"
#include "platform/theme/theme_controls.h"
#include "platform/theme/theme_dispatcher_timer.h"
#include "platform/theme/theme_manager.h"
#include "playback/bar/playback_bar.h"
#include "playback/bar/playback_bar_events.h"
#include "playback/page/user_play_back_main.h"

namespace {

constexpr char kBlackMainPrefix[] = "BlackMain_";
constexpr int kBlackMainPrefixLength = 10;
constexpr char kPaneMessagePrefix[] = "PBMsg_";
constexpr int kRefreshFirst = 5;
constexpr int kRefreshSecond = 9;
constexpr int kRefreshThird = 0;

constexpr const char* kIgnoredEvents[] = {"Show_TabWork", "Show_TabMaintain", "Show_TabDvrInfo",
                                          "ShowMapMain"};

bool SameSecond(const COleDateTime& a, const COleDateTime& b) {
    return a.GetYear() == b.GetYear() && a.GetMonth() == b.GetMonth() && a.GetDay() == b.GetDay() &&
           a.GetHour() == b.GetHour() && a.GetMinute() == b.GetMinute() && a.GetSecond() == b.GetSecond();
}

EPlayState StateOf(IKzVideoPlayback* player) {
    return player != nullptr ? player->GetState() : EPlayState::Closed;
}

}  // namespace

int CUserPlayBackMain::OnEvent(IThemeEvent* event) {
    if (event == nullptr) {
        return 0;
    }
    const CString name = event->GetName();
    for (const char* ignored : kIgnoredEvents) {
        if (name == ignored) {
            return 0;
        }
    }
    if (auto* clip = dynamic_cast<Event_CKzPlayBackBar_Clip*>(event)) {
        if (clip->GetOn() != 0) {
            ShowBottomArea(1);
        }
        EnableElement(m_hideBottom, clip->GetOn() == 0 ? 1 : 0);
        return 0;
    }
    if (name == kTimerEventName) {
        if (event->GetParam1() == kActivationTimerId) {
            if (m_tree != nullptr) {
                m_tree->RefreshSecond();
            }
            if (m_pageTimer != nullptr) {
                m_pageTimer->Stop();
            }
        }
        return 0;
    }
    if (OnThreadEvent(event) != 0) {
        return 0;
    }
    if (auto* before = dynamic_cast<Event_CKzPlayBackBar_BeforeClick*>(event)) {
        if (before->GetButton() == "Play") {
            IKzVideoPlayback* player = m_bar != nullptr ? m_bar->GetCurrentPlayer() : nullptr;
            // A day is started once, with its channels chosen and its black-box download begun; the
            // choice of the day before is kept, but the new day's data must still be fetched.
            const bool ready = m_dayStarted && !m_device.channels.empty();
            if (m_bar != nullptr && (StateOf(player) == EPlayState::Paused || ready)) {
                RefetchStoppedBlackBox();
                m_bar->RestartPlay();
            } else {
                StartDayPlayback();
            }
        } else if (before->GetButton() == "Tab") {
            ShowBottomArea(1);
        }
        return 0;
    }
    if (OnClick(event) != 0) {
        return 0;
    }
    if (auto* refresh = dynamic_cast<Event_CKzPlayBackBar_Refresh*>(event)) {
        if (m_tree != nullptr) {
            switch (refresh->GetCode()) {
                case kRefreshFirst:
                    m_tree->RefreshFirst();
                    break;
                case kRefreshSecond:
                    m_tree->RefreshSecond();
                    break;
                case kRefreshThird:
                    m_tree->RefreshThird();
                    break;
                default:
                    break;
            }
        }
        return 0;
    }
    if (auto* move = dynamic_cast<Event_CKzPlayBackBar_MoveTo*>(event)) {
        UpdatePlayTime(move->GetTime());
        return 0;
    }
    if (name == "SelectionChanged" && m_tabStrip != nullptr) {
        m_tabStrip->SelectGroup(event->GetParam1());
    }
    return 0;
}

// Clicks arrive as events named after the clicked element. Non-zero when the page took it.
int CUserPlayBackMain::OnClick(IThemeEvent* event) {
    CString name = event->GetName();
    if (name.Find(kBlackMainPrefix) >= 0) {
        name = name.Right(name.GetLength() - kBlackMainPrefixLength);
    }
    if (name == "ShowCalendar") {
        ShowPane(0);
    } else if (name == "ShowVideo") {
        ShowPane(1);
    } else if (name == "Stop" || name == "Play" || name == "Wmt") {
    } else if (name == "VideoLayout") {
        if (auto* popup = FindChild<IThemeControlPopup>(this, "Popup_VideoLayout")) {
            popup->PlaceAt(FindElement(event->GetName()));
            popup->Open();
        }
    } else if (name == "HideBottom") {
        ShowBottomArea(IsButtonChecked(m_hideBottom) == 0 ? 1 : 0);
        UpdateLayout();
    } else if (name == "OpenFile") {
        ChooseFile();
    } else if (name.Find(kPaneMessagePrefix) >= 0) {
        if (m_pane != nullptr) {
            m_pane->OnPaneClick(event->GetName(), event);
        }
    } else {
        return 0;
    }
    return 1;
}

void CUserPlayBackMain::ShowPane(int video) {
    if (IsClipBusy()) {
        if (CDataEnvironment::GetData()->GetIsProgramExit() == 0) {
            ShowClipMessage();
        }
        return;
    }
    if (m_bar != nullptr) {
        m_bar->SetShowChecks(video);
    }
    if (m_pane != nullptr) {
        m_pane->ShowVideoSide(video);
    }
}

void CUserPlayBackMain::ShowBottomArea(int show) {
    if (m_bar != nullptr) {
        m_bar->ShowBottomArea(show);
    }
    if (m_hideBottom != nullptr) {
        m_hideBottom->SetCheckState(show != 0 ? 0 : 1);
    }
    UpdateLayout();
    if (m_pane != nullptr) {
        m_pane->SetBottomArea(show);
    }
}

void CUserPlayBackMain::UpdatePlayTime(const COleDateTime& time) {
    if (SameSecond(time, m_lastPlayTime)) {
        return;
    }
    m_lastPlayTime = time;
    ForEachFollower([&time](IUserPlaybackEventList* follower) { follower->SetPlayTime(time); });
    if (m_tabStrip != nullptr) {
        m_tabStrip->UpdateValues(time);
    }
    if (m_canPanel != nullptr) {
        m_canPanel->SetTime(time);
    }
    m_thread.GetScheduler().PrioritizeTime(time);
}

int CUserPlayBackMain::OnPlayMessage(int type, CString text) {
    if (type == kPlayMessageFrameInfo) {
        ForEachFollower([&text](IUserPlaybackEventList* follower) { follower->OnFrameInfo(text); });
        return 1;
    }
    CStringSplit table;
    table.Init(text);
    COleDateTime time;
    if (!time.ParseDateTime(table.GetData(0, kPlayTimeColumn))) {
        return 0;
    }
    UpdatePlayTime(time);
    return 1;
}

int CUserPlayBackMain::OnVersionInfo(CString text) {
    CStringSplit table;
    table.Init(text);
    CString info;
    info.Format("%s: %s\nFW VER: %s\nMCU VER %s", static_cast<const char*>(GetThemeText("Sys_Name")),
                m_device.name, static_cast<const char*>(table.GetData(0, "FWVER")),
                static_cast<const char*>(table.GetData(0, "MCUVER")));
    if (m_tree != nullptr) {
        m_tree->SetInfoText(info);
    }
    return 1;
}

int CUserPlayBackMain::PlayStateChange(int oldState, int newState) {
    const auto state = static_cast<EPlayState>(newState);
    if (state == EPlayState::Closed) {
        ShowPane(0);
    } else if (state == EPlayState::Finished) {
        if (m_device.dataType != 0) {
            if (m_bar != nullptr) {
                m_bar->StopPlay();
            }
        } else {
            PlayNextArchiveDay();
        }
    } else if (static_cast<EPlayState>(oldState) == EPlayState::Transitional) {
        ForEachFollower([](IUserPlaybackEventList* follower) { follower->OnPlayStateLeft(); });
    } else if (state == EPlayState::Stopped) {
        if (m_tabStrip != nullptr) {
            m_tabStrip->ClearItemTexts();
        }
        if (m_canPanel != nullptr) {
            m_canPanel->SetBlackBoxData(nullptr);
        }
        m_thread.Stop();
        m_blackBoxStopped = m_dayStarted;
        if (m_slider != nullptr) {
            m_slider->EndLoading();
        }
        ShowPane(0);
        for (IUserPlaybackEventList* follower : m_followers) {
            if (CDataEnvironment::GetData()->GetIsProgramExit() != 0) {
                break;
            }
            follower->OnPlayStopped();
        }
    } else if (state == EPlayState::Transitional || state == EPlayState::Playing) {
        ShowPane(1);
    }
    return 0;
}

// Stop ended the day's download and took the data from the tabs and the CAN-bus panel; the end of a
// new download gives it back to them all.
void CUserPlayBackMain::RefetchStoppedBlackBox() {
    if (!m_blackBoxStopped) {
        return;
    }
    m_blackBoxStopped = false;
    if (m_fileSource != 0) {
        m_thread.SetTimeRange(m_device.dayStart, m_device.dayEnd);
    } else {
        m_thread.StartBlackFile();
    }
}

void CUserPlayBackMain::PlayNextArchiveDay() {
    const std::vector<SKzSearchDay>* days = m_searchDay.GetDay();
    if (days != nullptr) {
        for (size_t i = 0; i + 1 < days->size(); ++i) {
            const SKzSearchDay& day = (*days)[i];
            if (day.m_year == m_day.GetYear() && day.m_month == m_day.GetMonth() &&
                day.m_day == m_day.GetDay()) {
                const SKzSearchDay next = (*days)[i + 1];
                if (m_calendar != nullptr) {
                    m_calendar->SelectDay(next.m_year, next.m_month, next.m_day);
                }
                OnDaySelectedAuto(next.m_year, next.m_month, next.m_day);
                return;
            }
        }
    }
    if (m_bar != nullptr) {
        m_bar->SetBufferingOff();
        IKzVideoPlayback* player = m_bar->GetCurrentPlayer();
        if (player != nullptr && player->GetState() != EPlayState::Stopped) {
            player->Stop();
        }
    }
}

void CUserPlayBackMain::PlayAt(COleDateTime time) {
    if (IsClipBusy()) {
        ShowClipMessage();
        return;
    }
    if (m_bar == nullptr) {
        return;
    }
    const EPlayState state = StateOf(m_bar->GetCurrentPlayer());
    if (m_thread.GetBlackBoxReady() == 0 && state != EPlayState::Playing && state != EPlayState::Paused) {
        if (GetDeviceName().IsEmpty()) {
            SetDay(time.GetYear(), time.GetMonth(), time.GetDay());
            m_thread.ThreadSearchChannelAndLog(time.GetYear(), time.GetMonth(), time.GetDay());
            ShowWaitDialog("");
        }
        m_bar->SeekTo(time);
        if (state != EPlayState::Paused) {
            StartDayPlayback();
        }
        return;
    }
    if (state != EPlayState::Playing) {
        m_bar->RestartPlay();
    }
    m_bar->SeekTo(time);
}

int CUserPlayBackMain::SetEventMarks(std::vector<SSearchEventDataIo>* events,
                                     IUserPlaybackEventList* /*caller*/) {
    if (m_slider == nullptr) {
        return 0;
    }
    m_slider->ClearTab("Tab_Event");
    if (events != nullptr) {
        for (const SSearchEventDataIo& event : *events) {
            m_slider->AddEventItem("Tab_Event", event.m_time);
        }
    }
    m_slider->Refresh();
    return 0;
}

int CUserPlayBackMain::ClipRange(COleDateTime start, COleDateTime end, std::vector<int>* channels) {
    if (m_bar == nullptr) {
        return 0;
    }
    IKzVideoPlayback* player = m_bar->GetCurrentPlayer();
    if (StateOf(player) == EPlayState::Playing) {
        player->PlayPause();
    }
    std::vector<int> chosen;
    if (channels != nullptr) {
        chosen = *channels;
    } else {
        for (int channel = 0; channel < m_device.channelCount; ++channel) {
            chosen.push_back(channel);
        }
    }
    m_bar->ClipRange(start, end, chosen);
    return 1;
}

void CUserPlayBackMain::Show(int on) {
    OutputDebugStringA("\nKz_Playback: CUserPlayBackMain::Show 1");
    m_shown = on;
    IKzVideoPlayback* player = m_bar != nullptr ? m_bar->GetCurrentPlayer() : nullptr;
    if (on != 0) {
        SetVisibility(VisibilityType::Visible);
        UpdateLayout();
        if (player != nullptr && m_savedSound == 1) {
            player->SetSound(1);
        }
        if (player != nullptr && !IsClipBusy() && player->GetState() == EPlayState::Paused) {
            m_bar->RestartPlay();
        }
    } else {
        if (GetVisibility() == VisibilityType::Visible) {
            SetVisibility(VisibilityType::Collapsed);
            UpdateLayout();
            if (player != nullptr) {
                m_savedSound = player->GetSound();
                if (m_savedSound == 1) {
                    player->SetSound(0);
                }
            }
        }
        if (player != nullptr && player->GetState() == EPlayState::Playing) {
            player->PlayPause();
        }
    }
    OutputDebugStringA("\nKz_Playback: CUserPlayBackMain::Show 2");
    if (m_pane != nullptr) {
        m_pane->SetShown(on);
    }
}

int CUserPlayBackMain::OnToolBarClick(int channel, CString button, IThemeElement* toolBar) {
    if (button == "VideoToolBar_PopMosaics") {
        if (m_mosaicPane != nullptr) {
            m_mosaicPane->SetChannel(channel);
        }
        if (auto* popup = FindChild<IThemeControlPopup>(this, "Popup_UserPopMosaics")) {
            popup->PlaceAt(toolBar);
            popup->Open();
        }
    } else if (button == "VideoToolBar_CatchImage") {
        if (m_bar != nullptr) {
            m_bar->CaptureChannel(channel);
        }
    } else if (button == "VideoToolBar_Mosaics") {
        CThemeManager* manager = CThemeManager::GetThemeManger();
        const TRefPtr<IKzDlgMosaicConfig> dialog =
            manager != nullptr ? CastCreated<IKzDlgMosaicConfig>(dynamic_cast<IDVRObject*>(
                                     manager->InstanceThemeWindow("CKzDlgMosaicConfigMORVA")))
                               : TRefPtr<IKzDlgMosaicConfig>();
        if (dialog && m_bar != nullptr) {
            dialog->Show("", m_bar->GetCurrentPlayer(), channel);
        }
    } else if (button == "VideoToolBar_Close" && m_wall != nullptr) {
        IKzVideoView* view = m_wall->GetVideoView();
        if (view != nullptr && view->GetChannelWindow(channel) != nullptr) {
            view->CloseChannelWindow(channel);
            if (m_pane != nullptr) {
                m_pane->SetChannelWindow(channel, 0);
            }
            view->Refresh();
        }
    }
    return 1;
}

void CUserPlayBackMain::OnFullWindowChanged(int on) {
    m_menu.SetFullWindowCheck(on);
}

void CUserPlayBackMain::OnMenuCommand(CString itemId) {
    m_menu.OnCommand(itemId);
}
