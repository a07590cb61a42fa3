// The page's way from a chosen source to a loaded, playing day, and the end of each worker's step.
#include <set>

#include "contracts/can_state_panel.h"
#include "contracts/day_range.h"
#include "contracts/kz_ctrl_slider.h"
#include "contracts/playback_tab_strip.h"
#include "contracts/thread_events.h"
#include "contracts/user_playback_event_list.h"
#include "contracts/user_playback_pane.h"
#include "frame/element_helpers.h"
#include "frame/model/ref_ptr.h"
#include "frame/module_texts.h"
#include "frame/theme_text.h"
#include "platform/client/client_dialogs.h"
#include "platform/client/kz_data_tree.h"
#include "platform/data/change_type.h"
#include "platform/data/data_environment.h"
#include "platform/data/kz_data_info.h"
#include "platform/theme/theme_manager.h"
#include "playback/bar/playback_bar.h"
#include "playback/page/fixed_text.h"
#include "playback/page/user_play_back_main.h"

namespace {

constexpr int kStreamMain = 1;
constexpr int kStreamSub = 0;
constexpr int kStreamMirror = 3;
constexpr int kMaxMarkedChannel = 31;
constexpr char kWaitDialogClass[] = "CKzDlgWait";
constexpr char kConfigDialogClass[] = "CKzDlgDvrPlaybackConfig";

CString ClipMessage() {
    return GetThemeText("PlaybackMain_5", "F正在剪辑，请先关闭剪辑模式");
}

// The channels 0 to 31 that have recordings, ascending. Channels outside that range mark nothing.
std::vector<int> RecordedChannels(const std::vector<SKzSearchFile>& records) {
    std::set<int> marked;
    for (const SKzSearchFile& record : records) {
        if (record.m_channel >= 0 && record.m_channel <= kMaxMarkedChannel) {
            marked.insert(record.m_channel);
        }
    }
    return {marked.begin(), marked.end()};
}

// The channels recorded on the page's day, from the files its search found. Searching the day again
// would end the validity of the day's event and log results, which the lists go on showing, filtering
// and exporting.
std::vector<int> DayRecordedChannels(IPlaybackSearch& search) {
    const std::vector<SKzSearchFile>* files = search.GetSearchFileChannelInfo();
    return files != nullptr ? RecordedChannels(*files) : std::vector<int>();
}

}  // namespace

bool CUserPlayBackMain::IsClipBusy() {
    return m_bar != nullptr && m_bar->IsClipBusy() != 0;
}

void CUserPlayBackMain::ShowClipMessage() {
    ShowMessageBox(ClipMessage());
}

void CUserPlayBackMain::ClearData() {
    OutputDebugStringA("\nKz_Playback: CUserPlayBackMain::ClearData");
    m_device = SPlaybackDevice{};
    m_dayStarted = false;
    m_blackBoxStopped = false;
    if (m_calendar != nullptr) {
        m_calendar->Clear();
    }
    ClearOneDay();
    m_thread.SetSource(nullptr);
    ForEachFollower([](IUserPlaybackEventList* follower) { follower->Clear(); });
}

void CUserPlayBackMain::ClearOneDay() {
    // The workers first: a log search that ends meanwhile must find its day already left.
    m_thread.Stop();
    if (m_canPanel != nullptr) {
        m_canPanel->SetBlackBoxData(nullptr);
        m_canPanel->ClearStates();
    }
    ForEachFollower([](IUserPlaybackEventList* follower) { follower->ClearOneDay(); });
    // The day left behind drops its pending events, the end that would close its wait among them (a
    // source chosen while the day's search ran). The next day's search opens a wait of its own.
    CloseWaitDlg();
    ClearDeviceInfoTexts(this);
    if (m_tree != nullptr) {
        m_tree->OnDayCleared();
        m_tree->OnSourceCleared();
    }
}

void CUserPlayBackMain::OnSelectItem(CString nodeName, int nodeType) {
    if (m_shown != 0) {
        SelectDevice(kStreamMain, nodeName, nodeType);
    }
}

void CUserPlayBackMain::OnMenuCommand(int /*item*/, int /*flags*/, int nodeType, CString nodeName,
                                      CString command) {
    if (nodeType != KzData_Device && nodeType != KzData_FileDvrGroup) {
        return;
    }
    if (command == "Dvr_SearchMainMirror") {
        SelectDevice(kStreamMirror, nodeName, nodeType);
    } else if (command == "Dvr_SearchMainCode") {
        SelectDevice(kStreamMain, nodeName, nodeType);
    } else if (command == "Dvr_SearchSubCode") {
        SelectDevice(kStreamSub, nodeName, nodeType);
    } else if (command == "Dir_OpenFile") {
        ChooseFile();
    }
}

void CUserPlayBackMain::SelectDevice(int streamCode, CString nodeName, int nodeType) {
    ClearData();
    m_sourceKind = ESourceKind::None;
    CopyFixedText(m_device.id, nodeName);
    m_device.dataType = nodeType;

    ESourceKind kind = ESourceKind::None;
    SDataRecord* record =
        m_data != nullptr ? m_data->GetData(nodeName, static_cast<EKzDataType>(nodeType)) : nullptr;
    const SDataDeviceInfo* recorder = nullptr;
    if (record != nullptr && (nodeType == KzData_FileDvrItem || nodeType == KzData_FileDvrItemEx)) {
        kind = nodeType == KzData_FileDvrItem ? ESourceKind::FolderItem : ESourceKind::SecondFolderItem;
        CopyFixedText(m_device.name, record->m_name);
        m_device.channelCount = record->m_channelCount;
    } else if (record != nullptr && nodeType == KzData_Device) {
        recorder = static_cast<SDataDeviceInfo*>(record);
    } else if (record != nullptr && nodeType == KzData_Car) {
        const auto* car = static_cast<SDataCarInfo*>(record);
        recorder = static_cast<SDataDeviceInfo*>(m_data->GetData(car->m_deviceKey, KzData_Device));
        if (recorder != nullptr) {
            CopyFixedText(m_device.id, recorder->m_key);
            m_device.dataType = KzData_Device;
        }
    }
    if (recorder != nullptr) {
        kind = ESourceKind::Recorder;
        m_device.deviceFlag = recorder->m_deviceFlag;
        CopyFixedText(m_device.name, recorder->m_name);
        m_device.channelCount = recorder->m_channelCount;
    }
    if (kind != ESourceKind::None) {
        m_sourceKind = kind;
        Search(kind);
    }
    if (m_tree != nullptr) {
        m_tree->SetSelection(nodeType, nodeName, streamCode);
    }
}

void CUserPlayBackMain::Search(ESourceKind kind) {
    if (IsClipBusy()) {
        return;
    }
    m_day = COleDateTime(1985, 1, 1, 0, 0, 0);
    m_lastPlayTime = m_day;
    if (m_tabStrip != nullptr) {
        m_tabStrip->SelectFirstGroup();
    }
    if (m_tree != nullptr) {
        m_tree->OnSearchStarted();
    }
    CString name = m_device.name;
    if (kind == ESourceKind::Recorder && m_data != nullptr) {
        name = m_data->GetDevices().GetNameSimple(m_device.id);
    }
    CopyFixedText(m_device.name, name);
    if (m_data != nullptr) {
        m_thread.SetSource(m_data->GetData(m_device.id, static_cast<EKzDataType>(m_device.dataType)));
    }
    ShowPane(0);
    m_fileSource = 0;
    if (m_pane != nullptr) {
        m_pane->SetOpenedFile(0);
    }
}

int CUserPlayBackMain::CanChangeDay() {
    if (IsClipBusy()) {
        ShowClipMessage();
        return 0;
    }
    return 1;
}

void CUserPlayBackMain::OnDaySelected(int year, int month, int day) {
    SelectDay(year, month, day, 0);
}

void CUserPlayBackMain::OnDaySelectedAuto(int year, int month, int day) {
    SelectDay(year, month, day, 1);
}

void CUserPlayBackMain::OnCalendarNotify() {
    ForEachFollower([](IUserPlaybackEventList* follower) { follower->OnCalendarNotify(); });
}

void CUserPlayBackMain::SetDay(int year, int month, int day) {
    ClearOneDay();
    m_dayStarted = false;
    m_blackBoxStopped = false;
    m_day = COleDateTime(year, month, day, 0, 0, 0);
    m_lastPlayTime = m_day;
    if (m_sourceKind != ESourceKind::None) {
        CopyFixedText(m_device.searchText, m_searchDay.GetSearchData(year, month, day));
    }
}

void CUserPlayBackMain::SelectDay(int year, int month, int day, int automatic) {
    m_automaticDay = automatic;
    SetDay(year, month, day);
    m_thread.ThreadSearchChannelAndLog(year, month, day);
    ShowWaitDialog("");
}

void CUserPlayBackMain::ShowWaitDialog(const char* text) {
    // A wait already up takes the new text; one closed but still in its loop (its day was left from
    // within it) is followed by a new one, shown from within the old one's loop.
    if (m_waitDialog != nullptr) {
        m_waitDialog->SetText(text);
        return;
    }
    CThemeManager* manager = CThemeManager::GetThemeManger();
    if (manager == nullptr) {
        return;
    }
    const TRefPtr<IKzDlgWait> dialog =
        CastCreated<IKzDlgWait>(dynamic_cast<IDVRObject*>(manager->InstanceThemeWindow(kWaitDialogClass)));
    if (!dialog) {
        return;
    }
    m_waitDialog = dialog.Get();
    OutputDebugStringA("\nKz_Playback: wait dialog shown");
    // Returns when CloseWaitDlg closes it; the thread events are handled meanwhile.
    m_waitDialog->Show("", text, 1);
    if (m_waitDialog == dialog.Get()) {
        m_waitDialog = nullptr;
    }
}

void CUserPlayBackMain::SetWaitText(const char* text) {
    if (m_waitDialog != nullptr) {
        m_waitDialog->SetText(text);
    }
}

void CUserPlayBackMain::CloseWaitDlg() {
    OutputDebugStringA("\nKz_Playback: close wait dialog");
    if (m_waitDialog != nullptr) {
        m_waitDialog->Close();
        m_waitDialog = nullptr;  // its Show returns once the handler that closed it does
    }
}

int CUserPlayBackMain::OnThreadEvent(IThemeEvent* event) {
    // A day left behind may still have events queued; its texts, results and data are not this day's.
    if (m_thread.IsOfAnotherDay(event)) {
        return 1;
    }
    if (auto* info = dynamic_cast<Event_Thread_InfoStr*>(event)) {
        const CString thread = info->GetThreadName();
        if (thread == kThreadInitFileRange) {
            SetWaitText(info->GetInfo());
            if (m_tabStrip != nullptr) {
                m_tabStrip->SelectFirstGroup();
            }
        } else if (thread == kThreadInitBlackFile) {
            SetWaitText(info->GetInfo());
            if (m_slider != nullptr && CDataEnvironment::GetData()->GetIsProgramExit() == 0) {
                m_slider->SetStatusText(info->GetInfo());
            }
        }
        return 1;
    }
    if (auto* start = dynamic_cast<Event_Thread_Start*>(event)) {
        if (start->GetThreadName() == kThreadInitBlackFile && m_slider != nullptr) {
            m_slider->BeginLoading();
        }
        return 1;
    }
    if (auto* end = dynamic_cast<Event_Thread_End*>(event)) {
        OnThreadEnd(*end);
        return 1;
    }
    return 0;
}

void CUserPlayBackMain::OnThreadEnd(Event_Thread_End& event) {
    if (OnOpenFileEnd(event)) {
        return;
    }
    const CString thread = event.GetThreadName();
    const int result = event.GetResult();
    if (thread == kThreadSearchMain) {
        if (result == kThreadFailed) {
            if (event.GetData() != reinterpret_cast<void*>(-1)) {
                ShowMessageBox(GetThemeText("Sys_OperationFaild"), GetThemeText("Sys_Search"));
            }
        } else {
            const auto block = event.TakePassedData<SDayListBlock>();
            if (block == nullptr || block->days.empty()) {
                ShowMessageBox(GetThemeText("Sys_NoData"));
            } else {
                ShowElement(this, "MainLogo", 0, 1);
            }
        }
        CloseWaitDlg();
    } else if (thread == kThreadInitChannel) {
        const auto range = event.TakeData<SDayRange>();
        if (result == kThreadFailed || range == nullptr) {
            ShowMessageBox(GetThemeText("PlaybackMain_28", "F搜索文件信息失败"));
            CloseWaitDlg();
            return;
        }
        m_device.dayStart = range->earliestStart;
        m_device.dayEnd = range->latestEnd;
        if (m_device.dayEnd < m_device.dayStart) {
            // A day searched without a single recording keeps the search's placeholder bounds, the
            // year 3000 to the year 2000; the bar and the followers then get the chosen day, whole.
            m_device.dayStart = COleDateTime(m_day.GetYear(), m_day.GetMonth(), m_day.GetDay(), 0, 0, 0);
            m_device.dayEnd = COleDateTime(m_day.GetYear(), m_day.GetMonth(), m_day.GetDay(), 23, 59, 59);
        }
        m_device.channelCount = range->channelCount;
        const COleDateTime first = m_device.dayStart;
        ForEachFollower([&first](IUserPlaybackEventList* follower) {
            follower->OnDayLoaded(first.GetYear(), first.GetMonth(), first.GetDay());
        });
    } else if (thread == kThreadInitLog) {
        OutputDebugStringA("\nKz_Playback: logs searched");
        if (m_slider != nullptr) {
            m_slider->Refresh();  // shows the day's events the search put on it
        }
        if (result == kThreadFailed) {
            CString question;
            question.Format("%s\n%s",
                            static_cast<const char*>(GetThemeText("PlaybackMain_37", "F搜索日志失败")),
                            static_cast<const char*>(GetThemeText("Sys_ContinueYesOrNo")));
            AskMessageBox(question);
        } else {
            ForEachFollower([](IUserPlaybackEventList* follower) { follower->OnLogLoaded(); });
        }
        CloseWaitDlg();
        if (m_tabStrip != nullptr) {
            m_tabStrip->RenumberSensors();
        }
        if (m_automaticDay == 1 && m_thread.GetSearchSucceeded() != 0) {
            StartDayPlayback();
        }
    } else if (thread == kThreadInitBlackFileAllEnd) {
        if (m_slider != nullptr) {
            m_slider->EndLoading();
        }
        CloseWaitDlg();
        if (result != kThreadSucceeded) {
            if (m_slider != nullptr) {
                m_slider->EndLoading();
            }
            return;
        }
        if (m_tabStrip != nullptr) {
            m_tabStrip->ApplyUnits();
        }
        if (m_canPanel != nullptr) {
            m_canPanel->SetBlackBoxData(m_searchDay.GetBlackBoxData());
        }
        ForEachFollower([](IUserPlaybackEventList* follower) { follower->OnBlackFileLoaded(); });
    } else if (thread == kThreadInitBlackFile) {
        if (result == kThreadFailed) {
            m_dayStarted = false;  // the next Play tries the download again
            if (m_slider != nullptr) {
                m_slider->EndLoading();
            }
        }
    } else if (thread == kThreadCloseWaitDlg) {
        CloseWaitDlg();
    }
}

int CUserPlayBackMain::StartDayPlayback() {
    CThemeManager* manager = CThemeManager::GetThemeManger();
    const TRefPtr<IKzDlgDvrPlaybackConfig> dialog =
        manager != nullptr ? CastCreated<IKzDlgDvrPlaybackConfig>(
                                 dynamic_cast<IDVRObject*>(manager->InstanceThemeWindow(kConfigDialogClass)))
                           : TRefPtr<IKzDlgDvrPlaybackConfig>();
    const int ready = m_thread.GetBlackBoxReady();
    int have = m_search->HaveBlackFile(m_thread.GetYear(), m_thread.GetMonth(), m_thread.GetDay());
    int ask = have != 0 && ready == 0 ? 1 : 0;
    CDataEnvironment& environment = *CDataEnvironment::GetData();
    if (environment.GetIniData("Playback", "UserTrainInfo", 0) == 1) {
        have = 0;
        ask = 0;
    }
    SPlaybackConfig config;
    if (dialog) {
        const int support = m_searchDay.IsSupport(1);
        if (environment.GetIniData("Playback", "OpenConfig", 1) == 1) {
            if (dialog->ShowConfig(m_device.channelCount, have, ask, support, &config) != 1) {
                return 0;
            }
        } else {
            dialog->FillConfig(m_device.channelCount, have, ask, support, &config);
            config.channels = DayRecordedChannels(*m_search);
        }
    } else {
        // Without the client's dialog the day plays what it recorded, with the data as configured.
        config.channels = DayRecordedChannels(*m_search);
        config.downloadMode = m_thread.GetDownloadMode();
        config.downloadBlackBox = 1;
    }
    m_thread.SetDownloadMode(config.downloadMode);
    m_thread.SetBlackBoxEnabled(config.downloadBlackBox);
    if (m_thread.GetBlackBoxReady() == 0 || m_blackBoxStopped) {
        m_thread.StartBlackFile();
    }
    m_blackBoxStopped = false;
    m_device.channels = config.channels;
    m_dayStarted = true;
    if (!m_device.channels.empty() && m_bar != nullptr) {
        m_bar->RestartPlay();
    }
    if (m_data != nullptr && m_data->GetOperationLog() != nullptr) {
        m_data->GetOperationLog()->AddLog(kLogEntryPlayback, m_device.name,
                                          CFChangeType::FAllChangeTypeDay(m_day), -1);
    }
    return 1;
}
