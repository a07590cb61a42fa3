#include "host/client/client_dialogs.h"

#include <algorithm>

#include "host/client/client_text.h"
#include "platform/data/data_environment.h"

namespace {
constexpr UINT kFolderId = 100;
// The clip dialog keeps the operator's last choice of outputs here.
constexpr char kClipSection[] = "ClipConfig";
constexpr UINT kFirstCheckId = 200;
}  // namespace

// Progress dialog.

BOOL CKzDlgProgressSource::OnInitDialog() {
    SetTitle((m_caption.IsEmpty() ? ClientText("Sys_Progress", "进度") : m_caption).GetString());
    m_text = m_rows.AddText(GetSafeHwnd(), m_message, 2);
    m_bar = m_rows.AddProgress(GetSafeHwnd());
    m_rows.AddButton(GetSafeHwnd(), client_dialog::kCancelId, ClientText("Client_Cancel", "取消"));
    FitToRows();
    return TRUE;
}

void CKzDlgProgressSource::Show(IMsgKzDlg* listener, CString name) {
    m_listener = listener;
    m_name = name;
    CThemeWindowBase::Show();
}

void CKzDlgProgressSource::SetTexts(CString caption, CString message) {
    m_caption = caption;
    SetTitle(caption.GetString());
    SetMessageText(message);
}

void CKzDlgProgressSource::SetPosition(int percent) {
    m_percent = std::clamp(percent, 0, 100);
    if (m_bar != nullptr) {
        SendMessageA(m_bar, PBM_SETPOS, static_cast<WPARAM>(m_percent), 0);
    }
}

void CKzDlgProgressSource::SetMessageText(CString message) {
    m_message = message;
    if (m_text != nullptr) {
        SetWindowTextA(m_text, message.GetString());
    }
}

void CKzDlgProgressSource::OnCancel() {
    if (!m_question.IsEmpty() && MessageBoxA(GetSafeHwnd(), m_question.GetString(), m_caption.GetString(),
                                             MB_YESNO | MB_ICONQUESTION) != IDYES) {
        return;
    }
    // The listener closes the dialog when the work has stopped.
    if (m_listener != nullptr) {
        m_listener->OnCancel(m_name);
    } else {
        Close();
    }
}

// Snapshot result.

BOOL CKzDlgSaveImage::OnInitDialog() {
    SetTitle(ClientText("Sys_Screenshot", "抓图").GetString());
    m_messageText = m_rows.AddText(GetSafeHwnd(), m_message, 2);
    m_pathText = m_rows.AddText(GetSafeHwnd(), m_path, 2);
    m_rows.AddButton(GetSafeHwnd(), client_dialog::kOkId, ClientText("Client_OK", "确定"));
    FitToRows();
    return TRUE;
}

void CKzDlgSaveImage::ShowResult(CString message, CString path) {
    m_message = message;
    m_path = path;
    // The window is made once: from the second snapshot on, its texts are replaced here.
    if (m_messageText != nullptr) {
        SetWindowTextA(m_messageText, message);
        SetWindowTextA(m_pathText, path);
    }
    RunModal();
    Close();
}

// Clip configuration.

BOOL CKzDlgClipConfig::OnInitDialog() {
    HWND window = GetSafeHwnd();
    CThemeWindowBase::SetTitle((m_title.IsEmpty() ? ClientText("Sys_Clip", "剪辑") : m_title).GetString());
    CString range;
    range.Format("%s  -  %s", m_config.start.Format("%Y-%m-%d %H:%M:%S").GetString(),
                 m_config.end.Format("%H:%M:%S").GetString());
    m_rows.AddText(window, range);
    m_folder = m_rows.AddEdit(window, kFolderId, m_config.folder);
    m_standard = m_rows.AddCheck(window, kFirstCheckId, ClientText("Client_StandardFile", "录像文件"),
                                 m_config.standardOutput != 0);
    m_avi = m_rows.AddCheck(window, kFirstCheckId + 1, "AVI", m_config.aviOutput != 0);
    m_package = m_rows.AddCheck(window, kFirstCheckId + 2, ClientText("Client_Package", "自播放程序"),
                                m_config.packageOutput != 0);
    m_rows.AddText(window, ClientText("Client_PackageKey", "打包密钥"));
    m_packageKey = m_rows.AddEdit(window, kFolderId + 1, m_config.packageKey);
    // Offered only where the recorder can deliver the range itself.
    m_download = m_config.downloadAllowed == 1
                     ? m_rows.AddCheck(window, kFirstCheckId + 3,
                                       ClientText("Client_RecorderDownload", "改为在录像机上下载"),
                                       m_config.recorderDownload != 0)
                     : nullptr;
    m_rows.AddButton(window, client_dialog::kCancelId, ClientText("Client_Cancel", "取消"));
    m_rows.AddButton(window, client_dialog::kOkId, ClientText("Client_OK", "确定"));
    FitToRows();
    return TRUE;
}

int CKzDlgClipConfig::DoModal() {
    const bool confirmed = RunModal();
    if (client_dialog::IsUnattended()) {
        Close();
    }
    return confirmed ? 1 : 0;
}

void CKzDlgClipConfig::OnOK() {
    m_config.folder = client_dialog::CControlRows::TextOf(m_folder);
    m_config.standardOutput = client_dialog::CControlRows::IsChecked(m_standard) ? 1 : 0;
    m_config.aviOutput = client_dialog::CControlRows::IsChecked(m_avi) ? 1 : 0;
    m_config.packageOutput = client_dialog::CControlRows::IsChecked(m_package) ? 1 : 0;
    m_config.packageKey = client_dialog::CControlRows::TextOf(m_packageKey);
    m_config.recorderDownload =
        m_download != nullptr && client_dialog::CControlRows::IsChecked(m_download) ? 1 : 0;
    CDataEnvironment& environment = *CDataEnvironment::GetData();
    environment.SetIniDataUser(kClipSection, "Standard", m_config.standardOutput);
    environment.SetIniDataUser(kClipSection, "Avi", m_config.aviOutput);
    environment.SetIniDataUser(kClipSection, "Package", m_config.packageOutput);
    environment.SetIniDataUser(kClipSection, "RecorderDownload", m_config.recorderDownload);
    CThemeWindowBase::OnOK();
}

void CKzDlgClipConfig::LoadConfig(SClipConfig* config) {
    if (config == nullptr) {
        return;
    }
    const CDataEnvironment& environment = *CDataEnvironment::GetData();
    *config = m_config;
    config->standardOutput = environment.GetIniData(kClipSection, "Standard", 1);
    config->aviOutput = environment.GetIniData(kClipSection, "Avi", 0);
    config->packageOutput = environment.GetIniData(kClipSection, "Package", 0);
    config->recorderDownload = environment.GetIniData(kClipSection, "RecorderDownload", 0);
}

// Playback configuration.

void CKzDlgDvrPlaybackConfig::FillConfig(int channelCount, int haveBlackBox, int askBlackBox, int support,
                                         SPlaybackConfig* config) {
    if (config == nullptr) {
        return;
    }
    config->channels.clear();
    for (int channel = 0; channel < std::max(channelCount, 0); ++channel) {
        config->channels.push_back(channel);
    }
    // A source that downloads by time range fetches the quarter hours around the play time first.
    config->downloadMode = support != 0 ? kDownloadQuarterHours : kDownloadWholeDay;
    config->downloadBlackBox = haveBlackBox != 0 || askBlackBox == 0 ? haveBlackBox : 1;
}

int CKzDlgDvrPlaybackConfig::ShowConfig(int channelCount, int haveBlackBox, int askBlackBox, int support,
                                        SPlaybackConfig* config) {
    m_channelCount = std::clamp(channelCount, 0, kMostChannels);
    m_askBlackBox = askBlackBox;
    m_support = support;
    FillConfig(channelCount, haveBlackBox, askBlackBox, support, &m_config);
    const bool confirmed = RunModal();
    if (client_dialog::IsUnattended()) {
        Close();
    }
    if (confirmed && config != nullptr) {
        *config = m_config;
    }
    return confirmed ? 1 : 0;
}

BOOL CKzDlgDvrPlaybackConfig::OnInitDialog() {
    HWND window = GetSafeHwnd();
    SetTitle(ClientText("Client_PlaybackConfig", "回放设置").GetString());
    for (int channel = 0; channel < m_channelCount; ++channel) {
        CString text;
        text.Format("%s %d", ClientText("Sys_Channel", "通道").GetString(), channel + 1);
        const bool chosen =
            std::find(m_config.channels.begin(), m_config.channels.end(), channel) != m_config.channels.end();
        m_channels.push_back(m_rows.AddCheck(window, kFirstCheckId + static_cast<UINT>(channel), text, chosen,
                                             kChannelColumns));
    }
    m_wholeDay =
        m_rows.AddCheck(window, kFirstCheckId + kMostChannels, ClientText("Client_WholeDay", "下载全天数据"),
                        m_config.downloadMode == kDownloadWholeDay);
    if (m_askBlackBox != 0) {
        m_blackBox =
            m_rows.AddCheck(window, kFirstCheckId + kMostChannels + 1,
                            ClientText("Client_BlackBox", "下载黑匣子数据"), m_config.downloadBlackBox != 0);
    }
    m_rows.AddButton(window, client_dialog::kCancelId, ClientText("Client_Cancel", "取消"));
    m_rows.AddButton(window, client_dialog::kOkId, ClientText("Client_OK", "确定"));
    FitToRows();
    return TRUE;
}

void CKzDlgDvrPlaybackConfig::OnOK() {
    m_config.channels.clear();
    for (size_t i = 0; i < m_channels.size(); ++i) {
        if (client_dialog::CControlRows::IsChecked(m_channels[i])) {
            m_config.channels.push_back(static_cast<int>(i));
        }
    }
    m_config.downloadMode =
        client_dialog::CControlRows::IsChecked(m_wholeDay) ? kDownloadWholeDay : kDownloadQuarterHours;
    if (m_blackBox != nullptr) {
        m_config.downloadBlackBox = client_dialog::CControlRows::IsChecked(m_blackBox) ? 1 : 0;
    }
    CThemeWindowBase::OnOK();
}
