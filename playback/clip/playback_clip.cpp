#include "playback/clip/playback_clip.h"

#include <utility>

#include "contracts/kz_ctrl_slider.h"
#include "contracts/kz_video_playback.h"
#include "frame/element_helpers.h"
#include "frame/module_texts.h"
#include "frame/theme_text.h"
#include "platform/data/data_environment.h"
#include "platform/data/kz_data_info.h"
#include "platform/data/system_api.h"
#include "platform/theme/theme_dispatcher_timer.h"
#include "platform/theme/theme_manager.h"
#include "playback/clip/clip_tool_run.h"

namespace {

constexpr char kPanelName[] = "UserClipConfig";
constexpr char kConfigDialogClass[] = "CKzDlgClipConfig";
constexpr char kTempFolderFormat[] = "%sYWCLIP-TEMP\\%s";
constexpr int kClipModeZoomLevel = 4;
// Clip mode starts with this much either side of the time-line's cursor, kept within its day.
constexpr int kClipModeMarginMinutes = 5;
// Node type of a recorder whose recordings can be downloaded instead of cut locally.
constexpr int kDownloadableNodeType = 6;

enum EClipMark : int { kStartMark = 0, kEndMark = 1 };
// The time-line's tips: 1 over the start mark, 2 over the end mark.
enum EMarkTip : int { kStartTip = 1, kEndTip = 2 };
enum EMarkingStep : int { kMarkingOff = 0, kAwaitStart = 1, kAwaitEnd = 2, kMarkingDone = 3 };

CDataEnvironment& Environment() {
    return *CDataEnvironment::GetData();
}

// The [Playback] key of the output kind's subfolder, or null with no kind chosen.
const char* OutputSubfolderKey(const SClipConfig& config) {
    if (config.standardOutput == 1) {
        return "DirStandard";
    }
    if (config.aviOutput == 1) {
        return "DirAvi";
    }
    if (config.packageOutput == 1) {
        return "DirExe";
    }
    return nullptr;
}

void AppendOutputSubfolder(SClipConfig& config) {
    // No folder stays no folder: a subfolder alone would name a place at the root of the drive.
    if (config.folder.IsEmpty()) {
        return;
    }
    if (const char* key = OutputSubfolderKey(config)) {
        config.folder += Environment().GetIniData("Playback", key, "") + "\\";
    }
    config.folder = CFSystemApi::DirNameFormat(config.folder);
}

void RemoveOutputSubfolder(SClipConfig& config) {
    const auto has = [](int flag, const char* key) {
        return flag == 1 && !Environment().GetIniData("Playback", key, "").IsEmpty();
    };
    if (has(config.packageOutput, "DirExe") || has(config.standardOutput, "DirStandard") ||
        has(config.aviOutput, "DirAvi")) {
        config.folder = CFSystemApi::DirUp(config.folder);
    }
}

// The client's configuration dialog; the window holds the factory's reference.
struct SConfigDialog {
    TRefPtr<IThemeControl> window;
    IKzDlgClipConfig* dialog = nullptr;
};

SConfigDialog OpenConfigDialog() {
    SConfigDialog opened;
    if (CThemeManager* manager = CThemeManager::GetThemeManger()) {
        opened.window = TRefPtr<IThemeControl>::Adopt(manager->InstanceThemeWindow(kConfigDialogClass));
        opened.dialog = dynamic_cast<IKzDlgClipConfig*>(opened.window.Get());
    }
    return opened;
}

COleDateTime DayStart(const COleDateTime& time) {
    return COleDateTime(time.GetYear(), time.GetMonth(), time.GetDay(), 0, 0, 0);
}

COleDateTime DayEnd(const COleDateTime& time) {
    return COleDateTime(time.GetYear(), time.GetMonth(), time.GetDay(), 23, 59, 59);
}

}  // namespace

CPlaybackClip::CPlaybackClip() {
    CFSystemApi::DirCreate(TempFolder(""));
}

CPlaybackClip& CPlaybackClip::operator=(const CPlaybackClip& other) {
    m_sourceText = other.m_sourceText;
    m_clipStart = other.m_clipStart;
    m_clipEnd = other.m_clipEnd;
    m_rangeStart = other.m_rangeStart;
    m_rangeEnd = other.m_rangeEnd;
    m_deviceName = other.m_deviceName;
    m_channelCount = other.m_channelCount;
    m_deviceId = other.m_deviceId;
    m_nodeType = other.m_nodeType;
    return *this;
}

CPlaybackClip::~CPlaybackClip() {
    if (m_progressTimer != nullptr) {
        m_progressTimer->Stop();
    }
    DestroyProgressDialog();
    // Nothing waits on the UI thread for a program: an unfinished package is given up, and a
    // conversion, which the operator was told of, converts on with nobody left to tell.
    if (m_packaging != nullptr) {
        m_packaging->Cancel();
        m_packaging.reset();
        DiscardPackage();
    }
    m_conversion.reset();
}

CString CPlaybackClip::TempFolder(const CString& deviceName) {
    CString name = deviceName;
    if (!name.IsEmpty()) {
        name += "\\";
    }
    CString folder;
    folder.Format(kTempFolderFormat, Environment().GetPathTemp().GetString(), name.GetString());
    return folder;
}

void CPlaybackClip::Init(IKzVideoPlayback* player, IThemeElement* element, IMsgPlaybackClip* listener,
                         IKzCtrlSlider* timeLine) {
    m_player = player;
    m_element = element;
    m_listener = listener;
    m_timeLine = timeLine;
    m_panel = FindChild<IUserClipConfig>(element, kPanelName);
    if (m_panel != nullptr) {
        m_panel->SetListener(this);
    }
    m_progressTimer = std::make_unique<CThemeDispatcherTimer>();
    m_progressTimer->SetInterval(kProgressIntervalMs);
    m_progressTimer->SetHander(element);
    m_progressTimer->SetID(kProgressTimerId);
    if (player != nullptr) {
        player->AddObserver(this);
    }
}

void CPlaybackClip::SetClip(COleDateTime start, COleDateTime end, CString deviceName, int channelCount,
                            COleDateTime rangeStart, COleDateTime rangeEnd) {
    m_clipStart = start;
    m_clipEnd = end;
    m_deviceName = deviceName;
    m_channelCount = channelCount;
    m_rangeStart = rangeStart;
    m_rangeEnd = rangeEnd;
    NormalizeRange(m_clipStart, m_clipEnd, m_rangeStart, m_rangeEnd);
}

void CPlaybackClip::SetDevice(CString deviceId, int nodeType) {
    m_deviceId = deviceId;
    m_nodeType = nodeType;
}

COleDateTime CPlaybackClip::CurrentTime() {
    return m_timeLine != nullptr ? m_timeLine->GetCurrentTime() : COleDateTime::GetCurrentTime();
}

int CPlaybackClip::NormalizeRange(COleDateTime& start, COleDateTime& end, COleDateTime rangeStart,
                                  COleDateTime rangeEnd) {
    if (m_timeLine != nullptr) {
        const COleDateTime current = m_timeLine->GetCurrentTime();
        if (rangeStart > current) {
            m_timeLine->SetCurrentTime(rangeStart);
        }
        if (rangeEnd < current) {
            m_timeLine->SetCurrentTime(rangeEnd);
        }
    }
    if (start > end) {
        std::swap(start, end);
    }
    if (start < rangeStart || start > rangeEnd) {
        start = rangeStart;
    }
    if (end > rangeEnd || end < rangeStart) {
        end = rangeEnd;
    }
    if (m_timeLine == nullptr) {
        return 0;
    }
    m_timeLine->SetClipMark(kStartMark, start);
    return m_timeLine->SetClipMark(kEndMark, end);
}

int CPlaybackClip::AbandonStart() {
    m_busy = 0;
    if (m_timeLine != nullptr) {
        // The dialog's range was never kept, so the marks it moved go back to the range that was.
        m_timeLine->SetClipMark(kStartMark, m_clipStart);
        m_timeLine->SetClipMark(kEndMark, m_clipEnd);
    }
    return 0;
}

CString CPlaybackClip::DefaultFolder() const {
    if (SDataFileDvrGroup* folder = CKzDataInfo::GetData()->GetDirDefault()) {
        return CFSystemApi::DirUp(folder->m_path);
    }
    return Environment().GetIniData("Playback", "DefaultClip", "");
}

int CPlaybackClip::SetClipMode(int on) {
    const COleDateTime current = CurrentTime();
    if (m_timeLine != nullptr) {
        m_timeLine->SetClipMode(on);
        m_timeLine->Invalidate();
    }
    ShowElement(m_element, "Clip", on != 0 ? 0 : 1, 1);
    ShowElement(m_element, "GroupPlayControl", on != 0 ? 0 : 1, 1);
    ShowElement(m_element, "GroupClipEx", on != 0 ? 1 : 0, 1);
    if (m_element != nullptr) {
        m_element->UpdateLayout();
    }
    if (on == 0) {
        // However the panel closes, by its own buttons or by the bar leaving clip mode, the page is free.
        m_busy = 0;
        return 0;
    }
    if (m_panel != nullptr) {
        m_panel->SetRange(m_clipStart, m_clipEnd);
    }
    const COleDateTimeSpan margin(0, 0, kClipModeMarginMinutes, 0);
    COleDateTime start = current - margin;
    if (current.GetHour() == 0 && current.GetMinute() < kClipModeMarginMinutes) {
        start = DayStart(current);
    }
    COleDateTime end = current + margin;
    if (current.GetHour() == 23 && current.GetMinute() >= 60 - kClipModeMarginMinutes) {
        end = DayEnd(current);
    }
    if (m_timeLine != nullptr) {
        m_timeLine->SetZoomLevel(kClipModeZoomLevel);
    }
    NormalizeRange(start, end, m_rangeStart, m_rangeEnd);
    if (m_timeLine != nullptr) {
        m_timeLine->CenterCurrentTime();
    }
    if (m_panel != nullptr) {
        m_panel->SetRange(start, end);
        SClipConfig config;
        m_panel->ReadConfig(&config);
        config.folder = DefaultFolder();
        config.channelCount = m_channelCount;
        config.start = start;
        config.end = end;
        config.rangeStart = m_rangeStart;
        config.rangeEnd = m_rangeEnd;
        config.sourceText = m_sourceText;
        m_panel->SetConfig(config);
        m_busy = 1;
    }
    if (m_element != nullptr) {
        m_element->UpdateLayout();
    }
    return 1;
}

int CPlaybackClip::MarkStep(int mark, COleDateTime /*time*/) {
    COleDateTime first;
    COleDateTime second;
    if (m_timeLine != nullptr) {
        m_timeLine->GetClipRange(&first, &second);
        if (m_panel != nullptr) {
            m_panel->SetRange(first, second);
        }
    }
    if (m_marking == 0) {
        return 0;
    }
    if (mark == kStartMark && m_markingStep == kAwaitStart) {
        if (m_timeLine != nullptr) {
            m_timeLine->ShowClipMarkTip(kStartTip, 0);
            m_timeLine->ShowClipMarkTip(kEndTip, 1);
        }
        m_markingStep = kAwaitEnd;
    } else if (mark == kEndMark && m_markingStep == kAwaitEnd) {
        if (m_timeLine != nullptr) {
            m_timeLine->ShowClipMarkTip(kEndTip, 0);
        }
        if (m_panel != nullptr) {
            m_panel->SetMarkDone(1);
        }
        m_markingStep = kMarkingDone;
    }
    return 1;
}

bool CPlaybackClip::MayClip() {
    if (CKzDataInfo::GetData()->GetUserPermission(kRightClip, m_deviceName) != 0) {
        return true;
    }
    ShowMessageBox(GetThemeText("Sys_NoPermission"), "");
    return false;
}

void CPlaybackClip::FillConfig(SClipConfig& config) const {
    config.channelCount = m_channelCount;
    config.sourceText = m_sourceText;
    config.rangeStart = m_rangeStart;
    config.rangeEnd = m_rangeEnd;
}

int CPlaybackClip::ExportTo(const CString& folder) {
    if (!MayClip()) {
        return 0;
    }
    SConfigDialog opened = OpenConfigDialog();
    if (opened.dialog == nullptr) {
        ShowMessageBox(GetThemeText("Sys_OperationFaild"), GetThemeText("Sys_Clip"));
        return 0;
    }
    opened.dialog->SetTitle(GetThemeText("Sys_Export"));
    SClipConfig config;
    opened.dialog->LoadConfig(&config);
    FillConfig(config);
    config.folder = folder;
    config.exportFlag = 1;
    COleDateTime first = m_clipStart;
    COleDateTime second = m_clipEnd;
    if (m_timeLine != nullptr) {
        m_timeLine->GetClipRange(&first, &second);
    }
    NormalizeRange(first, second, m_rangeStart, m_rangeEnd);
    config.start = first;
    config.end = second;
    config.downloadAllowed =
        m_nodeType == kDownloadableNodeType && Environment().GetIniData("Show", "DownloadPB", 1) == 1 ? 1 : 0;
    opened.dialog->SetConfig(config);
    if (opened.dialog->DoModal() != 1) {
        return 0;
    }
    m_busy = 1;
    StartClip(opened.dialog->GetConfig());
    // Clip mode stays on only for a clip that runs and will end through OnClipEnd: a refused clip, a
    // queued recorder download or an abandoned folder choice leave it at once.
    return m_clipRunning ? 1 : 0;
}

void CPlaybackClip::ShowClipConfig(COleDateTime start, COleDateTime end, std::vector<int> channels) {
    if (!MayClip()) {
        return;
    }
    SConfigDialog opened = OpenConfigDialog();
    if (opened.dialog == nullptr) {
        ShowMessageBox(GetThemeText("Sys_OperationFaild"), GetThemeText("Sys_Clip"));
        return;
    }
    SClipConfig config;
    opened.dialog->LoadConfig(&config);
    FillConfig(config);
    config.start = start;
    config.end = end;
    config.channels = std::move(channels);
    SDataFileDvrGroup* defaultFolder = CKzDataInfo::GetData()->GetDirDefault();
    config.folder = defaultFolder != nullptr ? defaultFolder->m_path
                                             : Environment().GetIniData("Playback", "DefaultClip", "");
    RemoveOutputSubfolder(config);
    opened.dialog->SetConfig(config);
    if (opened.dialog->DoModal() != 1) {
        m_busy = 0;
        return;
    }
    m_busy = 1;
    SClipConfig* chosen = opened.dialog->GetConfig();
    AppendOutputSubfolder(*chosen);
    CFSystemApi::DirCreate(chosen->folder);
    StartClip(chosen);
}

void CPlaybackClip::OnClose(int ok) {
    SClipConfig* config = m_panel != nullptr ? m_panel->GetConfig() : nullptr;
    if (ok == 1 && config != nullptr) {
        AppendOutputSubfolder(*config);
        if (config->channelCount == -1) {
            config->channels.clear();
            for (int channel = 0; channel < m_channelCount; ++channel) {
                config->channels.push_back(channel);
            }
            config->channelCount = m_channelCount;
        }
        StartClip(config);
    }
    SetClipMode(0);
    if (m_element != nullptr) {
        m_element->UpdateLayout();
    }
    m_busy = 0;
}

void CPlaybackClip::OnMarking(int on) {
    m_marking = on;
    if (on != 0) {
        if (m_timeLine != nullptr) {
            m_timeLine->ShowClipMarkTip(kStartTip, 1);
        }
        m_markingStep = kAwaitStart;
        return;
    }
    m_markingStep = kMarkingOff;
    if (m_panel != nullptr) {
        m_panel->SetMarkDone(0);
    }
    if (m_timeLine != nullptr) {
        m_timeLine->ShowClipMarkTip(kStartTip, 0);
        m_timeLine->ShowClipMarkTip(kEndTip, 0);
    }
}

void CPlaybackClip::OnSetMark(int mark, COleDateTime time) {
    if (m_timeLine != nullptr) {
        m_timeLine->SetClipMark(mark, time);
    }
}

int CPlaybackClip::OnAskOverwrite() {
    return AskMessageBox(GetThemeText("PlaybackMain_1", "发现相同文件，是否覆盖？"),
                         GetThemeText("Sys_Clip")) == 1
               ? 1
               : 0;
}

int CPlaybackClip::OnAskContinue() {
    return AskMessageBox(GetThemeText("PlaybackMain_2", "目录存在问题，是否继续？"),
                         GetThemeText("Sys_Clip")) == 1
               ? 1
               : 0;
}
