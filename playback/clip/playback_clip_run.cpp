// Running a confirmed clip: the folder, the engine's cut or the recorder download, the progress poll
// and the three kinds of output.
#include <algorithm>
#include <cstdint>
#include <memory>

#include "contracts/kz_video_playback.h"
#include "contracts/thread_events.h"
#include "frame/device_folder_name.h"
#include "frame/module_texts.h"
#include "contracts/post_thread_end.h"
#include "frame/theme_text.h"
#include "platform/data/change_type.h"
#include "platform/data/data_environment.h"
#include "platform/data/download_item.h"
#include "platform/data/kz_data_info.h"
#include "platform/data/system_api.h"
#include "platform/theme/theme_dispatcher_timer.h"
#include "platform/theme/theme_manager.h"
#include "playback/clip/clip_texts.h"
#include "playback/clip/file_change_tool.h"
#include "playback/clip/playback_clip.h"

namespace {

constexpr char kProgressDialogClass[] = "CKzDlgProgressSource";
constexpr char kProgressDialogName[] = "Clip";
constexpr char kPackagingProgram[] = "Export\\Wrapo.exe";
constexpr int kRecordingFolderType = 9;
constexpr int kFullPercent = 100;
// The engine's clip option is a 32-bit channel mask, bit n for channel n; no bit set would mean
// every channel, so a list without a channel in range must never reach it as 0.
constexpr int kMaskChannels = 32;

// Download types of the recorder download, by the device's node type.
struct SDownloadType {
    int nodeType;
    int downloadType;
};
constexpr SDownloadType kDownloadTypes[] = {{6, 0}, {10, 1}, {2, 2}};

CDataEnvironment& Environment() {
    return *CDataEnvironment::GetData();
}

// The folder of a recorder's or a recording-folder item's recordings, or empty.
CString NodeStoreFolder(const CString& key, int nodeType) {
    SDataRecord* record = CKzDataInfo::GetData()->GetData(key, static_cast<EKzDataType>(nodeType));
    if (record == nullptr) {
        return "";
    }
    switch (nodeType) {
        case KzData_Device:
            return static_cast<const SDataDeviceInfo*>(record)->m_path;
        case KzData_FileDvrItem:
        case KzData_FileDvrItemEx:
            return static_cast<const SDataFileDvrGroupItem*>(record)->m_path;
        default:
            return "";
    }
}

}  // namespace

// The packaging worker's parameters; the worker owns them once it runs.
struct CPlaybackClip::SPackageJob {
    CString program;
    CString parameters;
    IThemeElement* element;
};

bool CPlaybackClip::ChooseFolderWhenNone(SClipConfig& config) {
    // Without a folder from the dialog, the default recording folder or [Playback] "DefaultClip", the
    // clip would land at the root of the current drive: the operator chooses, or nothing is written.
    config.folder.Trim();
    if (!config.folder.IsEmpty()) {
        return true;
    }
    const CString chosen = CFSystemApi::SetDir(GetActiveWindow());
    if (chosen.IsEmpty()) {
        return false;
    }
    config.folder = CFSystemApi::DirNameFormat(chosen);
    return true;
}

bool CPlaybackClip::ChooseFolderOutsideSource(SClipConfig& config) {
    CString folder = CFSystemApi::DirNameFormat(config.folder);
    const CString source = CFSystemApi::DirNameFormat(m_sourceText);
    while (!folder.IsEmpty() && source.Find(folder) >= 0) {
        ShowMessageBox(InsertTextValue(GetThemeText("PlaybackMain_21"), folder), "");
        const CString chosen = CFSystemApi::SetDir(GetActiveWindow());
        if (chosen.IsEmpty()) {
            return false;
        }
        folder = CFSystemApi::DirNameFormat(chosen);
    }
    config.folder = folder;
    return true;
}

CString CPlaybackClip::PrepareWorkFolder() const {
    if (m_packageFlag == 1 || m_aviFlag == 1) {
        const CString temp = TempFolder("");
        CFSystemApi::DirDelete(temp);
        CFSystemApi::DirCreate(temp);
        return temp;
    }
    CKzDataInfo* data = CKzDataInfo::GetData();
    if (data->GetFileDvrGroups().FindPath(m_outputFolder) == nullptr) {
        data->GetFileDvrGroups().AddData(m_outputFolder, kRecordingFolderType);
        CFSystemApi::DirCreate(m_outputFolder);
        data->RefreshDir();
    }
    return m_outputFolder;
}

int CPlaybackClip::StartClip(SClipConfig* config) {
    if (config == nullptr) {
        m_busy = 0;
        return 1;
    }
    // Every way to a clip passes here; the right is the device's.
    if (CKzDataInfo::GetData()->GetUserPermission(kRightClip, m_deviceName) == 0) {
        ShowMessageBox(GetThemeText("Sys_NoPermission"), "");
        m_busy = 0;
        return 1;
    }
    if (!ChooseFolderWhenNone(*config)) {
        m_busy = 0;
        return 0;
    }
    if (config->standardOutput == 1 && !ChooseFolderOutsideSource(*config)) {
        // The page would stay locked with the flag left on.
        m_busy = 0;
        return 0;
    }
    if (m_clipRunning) {
        ShowMessageBox(GetThemeText("Sys_OperationFaild"), GetThemeText("Sys_Clip"));
        m_busy = 0;
        return 1;
    }
    m_outputFolder = config->folder;
    m_packageKey = config->packageKey;
    m_clipStart = config->start;
    m_clipEnd = config->end;
    m_packageFlag = config->packageOutput;
    m_aviFlag = config->aviOutput;
    const CString workFolder = PrepareWorkFolder();
    if (config->channels.empty()) {
        for (int channel = 0; channel < m_channelCount; ++channel) {
            config->channels.push_back(channel);
        }
    }
    if (config->recorderDownload != 0) {
        if (AddDownload(config) == 0) {
            ShowMessageBox(GetThemeText("Sys_OperationFaild"), GetThemeText("Sys_Clip"));
        }
    } else {
        NormalizeRange(m_clipStart, m_clipEnd, m_rangeStart, m_rangeEnd);
        uint32_t channelMask = 0;
        for (int channel : config->channels) {
            if (channel >= 0 && channel < kMaskChannels) {
                channelMask |= 1u << channel;
            }
        }
        if (m_player != nullptr && channelMask != 0 &&
            m_player->StartClip(workFolder, m_clipStart, m_clipEnd, static_cast<int>(channelMask)) != 0) {
            m_clipRunning = true;
            OpenProgressDialog();
        } else {
            ShowMessageBox(GetThemeText("Sys_OperationFaild"), GetThemeText("Sys_Clip"));
        }
    }
    WriteOperationLog();
    m_busy = 0;
    return 1;
}

void CPlaybackClip::WriteOperationLog() {
    CKzOperationLog* log = CKzDataInfo::GetData()->GetOperationLog();
    if (log == nullptr) {
        return;
    }
    CString detail;
    detail.Format("%s  %s", CFChangeType::FAllChangeType(m_clipStart).GetString(),
                  CFChangeType::FAllChangeType(m_clipEnd).GetString());
    log->AddLog(kRightClip, m_deviceName, detail, -1);
}

void CPlaybackClip::OpenProgressDialog() {
    DestroyProgressDialog();
    if (CThemeManager* manager = CThemeManager::GetThemeManger()) {
        m_progressWindow = TRefPtr<IThemeControl>::Adopt(manager->InstanceThemeWindow(kProgressDialogClass));
        m_progressDialog = dynamic_cast<IKzDlgProgress*>(m_progressWindow.Get());
    }
    if (m_progressTimer != nullptr) {
        m_progressTimer->Start();
    }
    if (m_progressDialog == nullptr) {
        return;
    }
    m_progressDialog->Show(this, kProgressDialogName);
    m_progressDialog->SetCancelQuestion(GetThemeText("PlaybackMain_7", "是否要取消剪辑"));
    m_progressDialog->SetTexts(GetThemeText("Sys_Progress"), GetThemeText("PlaybackMain_Cliping"));
}

void CPlaybackClip::CloseProgressDialog() {
    if (m_progressDialog != nullptr) {
        m_progressDialog->Close();
    }
}

void CPlaybackClip::DestroyProgressDialog() {
    CloseProgressDialog();
    m_progressDialog = nullptr;
    m_progressWindow.Reset();
}

void CPlaybackClip::EndClip(const CString& message) {
    if (!m_clipRunning) {
        return;
    }
    m_clipRunning = false;
    if (m_progressTimer != nullptr) {
        m_progressTimer->Stop();
    }
    if (!message.IsEmpty()) {
        ShowMessageBox(message, "");
    }
    CloseProgressDialog();
    if (m_listener != nullptr) {
        m_listener->OnClipEnd();
    }
}

int CPlaybackClip::OnTimer() {
    if (m_progressTimer != nullptr) {
        m_progressTimer->Stop();
    }
    if (!m_clipRunning || m_player == nullptr) {
        return 0;
    }
    int total = 0;
    int done = 0;
    const auto status = static_cast<EClipStatus>(m_player->GetClipProgress(&total, &done));
    switch (status) {
        case EClipStatus::Running:
            if (total > 0 && m_progressDialog != nullptr) {
                m_progressDialog->SetPosition(std::min(static_cast<int>(done * 100.0 / total), kFullPercent));
            }
            // Polling goes on at 100 % too: only the engine's end ends the clip.
            if (m_progressTimer != nullptr) {
                m_progressTimer->Start();
            }
            return 1;
        case EClipStatus::Finished:
            if (m_progressDialog != nullptr) {
                m_progressDialog->SetPosition(kFullPercent);
            }
            if (m_packageFlag != 1) {
                CKzDataInfo::GetData()->RefreshDir();
            }
            if (m_aviFlag == 1) {
                FinishAvi();
            } else if (m_packageFlag == 1) {
                StartPackage();
            } else {
                FinishStandard();
            }
            return 0;
        case EClipStatus::DiskFull:
            EndClip(GetThemeText("Sys_WrongDiskFull"));
            return 0;
        case EClipStatus::Failed:
        default:
            EndClip(GetThemeText("Sys_ClipFaild"));
            return 0;
    }
}

void CPlaybackClip::FinishStandard() {
    CKzDataInfo::GetData()->GetSubject().DataChange(KzData_FileDvrGroup, KzDataCmd_Refresh, "");
    EndClip(InsertTextValue(GetThemeText("PlaybackMain_80", "F录像剪辑成功。\n %s"), m_outputFolder));
}

void CPlaybackClip::FinishAvi() {
    CFileChangeTool tool;
    tool.SetRequest(TempFolder(""), m_outputFolder, m_deviceName, ClipDateText(m_clipStart), 1);
    tool.SetShowUi(0);
    if (!tool.Run()) {
        // The cut files stay in the work folder until the next clip.
        EndClip(GetThemeText("Sys_ClipFaild"));
        return;
    }
    // The conversion goes on in its own program: the progress dialog goes before the message.
    CloseProgressDialog();
    EndClip(GetThemeText("PlaybackMain_70"));
    CFSystemApi::OpenFile(m_outputFolder);
}

void CPlaybackClip::StartPackage() {
    m_packageName = PackageName(m_deviceName, m_clipStart, m_clipEnd);
    if (m_progressDialog != nullptr) {
        CString message;
        message.Format("%s,%s...", GetThemeText("Sys_Compressing").GetString(),
                       GetThemeText("Sys_PleaseWait").GetString());
        m_progressDialog->SetMessageText(message);
    }
    JoinPackaging();
    auto job = std::make_unique<SPackageJob>();
    job->program = Environment().GetPathExe() + kPackagingProgram;
    job->parameters = PackageParameters(m_packageKey, TempFolder(DeviceFolderName(m_deviceName)),
                                        m_outputFolder, m_packageName);
    job->element = m_element;
    m_packaging = BeginOwnedThread(&CPlaybackClip::RunPackaging, job.get());
    if (m_packaging == nullptr) {
        EndClip(GetThemeText("Sys_ClipFaild"));
        return;
    }
    job.release();  // the worker frees it
}

UINT CPlaybackClip::RunPackaging(LPVOID parameter) {
    const std::unique_ptr<SPackageJob> job(static_cast<SPackageJob*>(parameter));
    const int packaged = CFSystemApi::OpenExe(job->program, job->parameters, 1);
    if (job->element != nullptr) {
        PostThreadEnd(packaged != 0 ? kThreadSucceeded : kThreadFailed, kThreadZipRecord, job->element);
    }
    return 0;
}

void CPlaybackClip::JoinPackaging() {
    if (m_packaging != nullptr) {
        m_packaging->WaitForEnd();
        m_packaging.reset();
    }
}

int CPlaybackClip::OnThemeEvent(IThemeEvent* event) {
    auto* end = dynamic_cast<Event_Thread_End*>(event);
    if (end == nullptr) {
        return 0;
    }
    if (end->GetThreadName() == kThreadZipRecord) {
        FinishPackage(end->GetResult());
    }
    return 1;
}

void CPlaybackClip::FinishPackage(int result) {
    JoinPackaging();
    if (result != kThreadSucceeded) {
        // The cut files stay in the work folder until the next clip.
        EndClip(GetThemeText("Sys_ClipFaild"));
        return;
    }
    EndClip(GetThemeText("PlaybackMain_71"));
    CFSystemApi::OpenFile(m_outputFolder);
}

// A recorder's source text is empty: its store is the chosen node's folder in the shared data, whose day
// folder holds the range.
CString CPlaybackClip::RecorderDayFolder() const {
    if (!m_sourceText.IsEmpty()) {
        return m_sourceText;
    }
    const CString store = NodeStoreFolder(m_deviceId, m_nodeType);
    return store.IsEmpty() ? store : CFSystemApi::DirNameFormat(store) + ClipDateText(m_clipStart) + "\\";
}

void CPlaybackClip::OnCancel(CString /*text*/) {
    if (m_progressTimer != nullptr) {
        m_progressTimer->Stop();
    }
    if (m_player != nullptr) {
        m_player->StopClip();
    }
    EndClip("");
}

int CPlaybackClip::AddDownload(SClipConfig* config) {
    if (config == nullptr) {
        return 0;
    }
    int downloadType = -1;
    for (const SDownloadType& type : kDownloadTypes) {
        if (type.nodeType == m_nodeType) {
            downloadType = type.downloadType;
        }
    }
    // The client's one manager, which its download page shows.
    CKzDownloadItemManager* manager = CKzDownloadItemManager::GetData();
    if (manager == nullptr) {
        return 0;
    }
    const int index = manager->GetDownloadDvr(m_deviceId, m_deviceName, downloadType, nullptr);
    CKzDownloadItem* item = index >= 0 ? manager->GetDownloadItem(index) : nullptr;
    if (item == nullptr) {
        return 0;
    }
    return item->Add(config->start, config->end, config->channels, RecorderDayFolder(), config->folder);
}
