// Running a confirmed clip: the folder, the engine's cut or the recorder download, the progress poll
// and the three kinds of output.
#include <algorithm>
#include <cstdint>
#include <memory>

#include "contracts/kz_video_playback.h"
#include "contracts/thread_events.h"
#include "frame/module_texts.h"
#include "frame/theme_text.h"
#include "platform/data/change_type.h"
#include "platform/data/data_environment.h"
#include "platform/data/download_item.h"
#include "platform/data/kz_data_info.h"
#include "platform/data/system_api.h"
#include "platform/theme/theme_dispatcher_timer.h"
#include "platform/theme/theme_manager.h"
#include "playback/clip/clip_texts.h"
#include "playback/clip/clip_tool_run.h"
#include "playback/clip/file_change_tool.h"
#include "playback/clip/playback_clip.h"

namespace {

constexpr char kProgressDialogClass[] = "CKzDlgProgressSource";
constexpr char kProgressDialogName[] = "Clip";
constexpr char kPackagingProgram[] = "Export\\Wrapo.exe";
// The conversion's end, which the conversion worker posts as the packaging worker posts its own.
constexpr char kThreadFileChange[] = "Thread_FileChange";
// ';' ends a value of the packaging tool's parameter text.
constexpr char kPackageKeySeparator = ';';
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

// A folder as Windows compares it: whole ("..", "." and relative parts resolved), with one trailing
// backslash, in one letter case. Empty stays empty.
CString ComparableFolder(const CString& folder) {
    if (folder.IsEmpty()) {
        return folder;
    }
    CString full = CFSystemApi::DirNameFormat(folder);
    char resolved[MAX_PATH * 4] = {};
    const DWORD length = GetFullPathNameA(full, sizeof resolved, resolved, nullptr);
    if (length > 0 && length < sizeof resolved) {
        full = CFSystemApi::DirNameFormat(resolved);
    }
    CharUpperBuffA(full.GetBuffer(), static_cast<DWORD>(full.GetLength()));
    full.ReleaseBuffer();
    return full;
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

// The folder the engine cut into below the work folder: its one subfolder, or the work folder itself
// when the engine wrote there directly (or made several).
CString CutFolderIn(const CString& workFolder) {
    WIN32_FIND_DATAA found;
    const HANDLE search = FindFirstFileA(workFolder + "*", &found);
    if (search == INVALID_HANDLE_VALUE) {
        return workFolder;
    }
    CString only;
    int folders = 0;
    do {
        const CString name = found.cFileName;
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 && name != "." && name != "..") {
            only = name;
            ++folders;
        }
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return folders == 1 ? workFolder + only + "\\" : workFolder;
}

int ClipNumberOf(Event_Thread_End& end) {
    return static_cast<int>(reinterpret_cast<intptr_t>(end.GetData()));
}

}  // namespace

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
    const CString source = ComparableFolder(m_sourceText);
    while (!folder.IsEmpty() && source.Find(ComparableFolder(folder)) >= 0) {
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

bool CPlaybackClip::UsesTempFolder() const {
    return m_packageFlag == 1 || m_aviFlag == 1;
}

bool CPlaybackClip::IsTempFolderHeld() const {
    return m_conversion != nullptr || m_packaging != nullptr;
}

CString CPlaybackClip::PrepareWorkFolder() const {
    if (UsesTempFolder()) {
        // Emptied for this clip alone: no conversion or packaging of another clip is at work on it.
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

bool CPlaybackClip::MayStart(SClipConfig& config) {
    // Every way to a clip passes here; the right is the device's.
    if (CKzDataInfo::GetData()->GetUserPermission(kRightClip, m_deviceName) == 0) {
        ShowMessageBox(GetThemeText("Sys_NoPermission"), "");
        return false;
    }
    if (config.packageOutput == 1 && config.packageKey.Find(kPackageKeySeparator) >= 0) {
        ShowMessageBox(GetThemeText("PlaybackMain_PackageKeyWrong", "打包密钥不能含有“;”，请修改后再试。"),
                       GetThemeText("Sys_Clip"));
        return false;
    }
    if (m_clipRunning) {
        ShowMessageBox(GetThemeText("Sys_OperationFaild"), GetThemeText("Sys_Clip"));
        return false;
    }
    return true;
}

int CPlaybackClip::StartClip(SClipConfig* config) {
    if (config == nullptr || !MayStart(*config)) {
        m_busy = 0;
        return 1;
    }
    // With the busy flag left on, the page would stay locked.
    if (!ChooseFolderWhenNone(*config) ||
        (config->standardOutput == 1 && !ChooseFolderOutsideSource(*config))) {
        return AbandonStart();
    }
    // A file name is joined to it: "clipout" would give "clipoutB_....exe" beside the folder.
    config->folder = CFSystemApi::DirNameFormat(config->folder);
    m_outputFolder = config->folder;
    m_packageKey = config->packageKey;
    m_clipStart = config->start;
    m_clipEnd = config->end;
    m_packageFlag = config->packageOutput;
    m_aviFlag = config->aviOutput;
    ++m_clipNumber;
    if (config->channels.empty()) {
        for (int channel = 0; channel < m_channelCount; ++channel) {
            config->channels.push_back(channel);
        }
    }
    if (config->recorderDownload != 0) {
        if (!UsesTempFolder()) {
            PrepareWorkFolder();
        }
        if (AddDownload(config) == 0) {
            ShowMessageBox(GetThemeText("Sys_OperationFaild"), GetThemeText("Sys_Clip"));
        }
    } else if (UsesTempFolder() && IsTempFolderHeld()) {
        WaitForTempFolder(config->channels);
    } else if (!Cut(config->channels)) {
        ShowMessageBox(GetThemeText("Sys_OperationFaild"), GetThemeText("Sys_Clip"));
    }
    WriteOperationLog();
    m_busy = 0;
    return 1;
}

bool CPlaybackClip::Cut(const std::vector<int>& channels) {
    const CString workFolder = PrepareWorkFolder();
    NormalizeRange(m_clipStart, m_clipEnd, m_rangeStart, m_rangeEnd);
    uint32_t channelMask = 0;
    for (int channel : channels) {
        if (channel >= 0 && channel < kMaskChannels) {
            channelMask |= 1u << channel;
        }
    }
    if (m_player == nullptr || channelMask == 0 ||
        m_player->StartClip(workFolder, m_clipStart, m_clipEnd, static_cast<int>(channelMask)) == 0) {
        return false;
    }
    m_clipRunning = true;
    OpenProgressDialog(true);
    return true;
}

// The clip runs from here, though nothing is cut until the earlier clip's tool has let go of the
// temporary folder; the progress dialog says so and can cancel it.
void CPlaybackClip::WaitForTempFolder(const std::vector<int>& channels) {
    m_clipRunning = true;
    m_waitingChannels = channels;
    OpenProgressDialog(false);
    const CString waiting =
        GetThemeText("PlaybackMain_ClipWaits", "上一段剪辑仍在转换或打包，本段剪辑将在它完成后开始。");
    if (m_progressDialog != nullptr) {
        m_progressDialog->SetMessageText(waiting);
    }
    ShowMessageBox(waiting, GetThemeText("Sys_Clip"));
}

void CPlaybackClip::CutWaitingClip() {
    if (!m_waitingChannels.has_value() || IsTempFolderHeld()) {
        return;
    }
    const std::vector<int> channels = std::move(*m_waitingChannels);
    m_waitingChannels.reset();
    m_clipRunning = false;
    if (!Cut(channels)) {
        m_clipRunning = true;
        EndClip(GetThemeText("Sys_OperationFaild"));
    }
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

void CPlaybackClip::OpenProgressDialog(bool poll) {
    DestroyProgressDialog();
    if (CThemeManager* manager = CThemeManager::GetThemeManger()) {
        m_progressWindow = TRefPtr<IThemeControl>::Adopt(manager->InstanceThemeWindow(kProgressDialogClass));
        m_progressDialog = dynamic_cast<IKzDlgProgress*>(m_progressWindow.Get());
    }
    if (poll && m_progressTimer != nullptr) {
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
    m_waitingChannels.reset();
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
    if (!m_clipRunning || m_waitingChannels.has_value() || m_player == nullptr) {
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
    // The conversion reads and deletes the cut files: the temporary folder is its own until it ends.
    m_conversion = CClipToolRun::Start(CFSystemApi::GetExePath() + CFileChangeTool::kProgram,
                                       tool.Parameters(), kThreadFileChange, m_element, m_clipNumber);
    if (m_conversion == nullptr) {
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
    const CString parameters =
        PackageParameters(m_packageKey, CutFolderIn(TempFolder("")), m_outputFolder, m_packageName);
    m_packagePath = m_outputFolder + m_packageName + ".exe";
    m_packaging = CClipToolRun::Start(Environment().GetPathExe() + kPackagingProgram, parameters,
                                      kThreadZipRecord, m_element, m_clipNumber);
    if (m_packaging == nullptr) {
        EndClip(GetThemeText("Sys_ClipFaild"));
    }
}

int CPlaybackClip::OnThemeEvent(IThemeEvent* event) {
    auto* end = dynamic_cast<Event_Thread_End*>(event);
    if (end == nullptr) {
        return 0;
    }
    const CString name = end->GetThreadName();
    const int clipNumber = ClipNumberOf(*end);
    if (name == kThreadZipRecord && m_packaging != nullptr && m_packaging->ClipNumber() == clipNumber) {
        const bool cancelled = m_packaging->IsCancelled();
        m_packaging.reset();
        if (cancelled || clipNumber != m_clipNumber) {
            DiscardPackage();
        } else {
            FinishPackage(end->GetResult());
        }
        CutWaitingClip();
    } else if (name == kThreadFileChange && m_conversion != nullptr &&
               m_conversion->ClipNumber() == clipNumber) {
        m_conversion.reset();
        if (end->GetResult() != kThreadSucceeded) {
            // The clip ended with "being converted": this is the operator's only word that it did not.
            ShowMessageBox(GetThemeText("Sys_ClipFaild"), GetThemeText("Sys_Clip"));
        }
        CutWaitingClip();
    }
    return 1;
}

void CPlaybackClip::FinishPackage(int result) {
    if (result != kThreadSucceeded) {
        // The cut files stay in the work folder until the next clip.
        EndClip(GetThemeText("Sys_ClipFaild"));
        return;
    }
    EndClip(GetThemeText("PlaybackMain_71"));
    CFSystemApi::OpenFile(m_outputFolder);
}

// A cancelled package is no package, even when the tool got as far as writing it.
void CPlaybackClip::DiscardPackage() {
    if (!m_packagePath.IsEmpty()) {
        DeleteFileA(m_packagePath);
    }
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
    // The packaging ends too; its end, when it comes, only lets go of the folder and drops the package.
    if (m_packaging != nullptr && m_packaging->ClipNumber() == m_clipNumber) {
        m_packaging->Cancel();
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
