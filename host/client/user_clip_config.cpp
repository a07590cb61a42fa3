#include "host/client/user_clip_config.h"

#include "frame/element_helpers.h"
#include "host/client/client_text.h"
#include "platform/data/data_environment.h"
#include "platform/theme/theme_controls.h"

namespace {

constexpr char kRangeText[] = "ClipConfigRange";
constexpr char kMarkText[] = "ClipConfigMarkDone";
constexpr char kMarkingButton[] = "ClipConfigMarking";
constexpr char kFolderEdit[] = "ClipConfigFolder";
constexpr char kStandardButton[] = "ClipConfigStandard";
constexpr char kAviButton[] = "ClipConfigAvi";
constexpr char kPackageButton[] = "ClipConfigPackage";
constexpr char kPackageKeyEdit[] = "ClipConfigPackageKey";
constexpr char kOkButton[] = "ClipConfigOk";
constexpr char kCancelButton[] = "ClipConfigCancel";
// Shared with the clip dialog, so that both offer the operator's last choice.
constexpr char kClipSection[] = "ClipConfig";
// Labels and their language texts; a text block's text takes no language key in the markup.
struct SLabel {
    const char* name;
    const char* key;
    const char* fallback;
};
constexpr SLabel kLabels[] = {
    {"ClipConfigRangeLabel", "ClipPanel_Range", "时间段"},
    {"ClipConfigFolderLabel", "ClipPanel_Folder", "目录"},
    {"ClipConfigPackageKeyLabel", "Client_PackageKey", "打包密钥"},
};
constexpr char kTimeFormat[] = "%Y-%m-%d %H:%M:%S";

bool IsChecked(IThemeControlButton* button) {
    return button != nullptr && button->GetCheckState() == 1;
}

void Check(IThemeControlButton* button, bool checked) {
    if (button != nullptr) {
        button->SetCheckState(checked ? 1 : 0);
    }
}

CString EditText(IThemeControlEdit* edit) {
    return edit != nullptr ? edit->GetEditText() : CString();
}

void ShowText(IThemeEleTextBlock* block, const CString& text) {
    if (block != nullptr) {
        block->SetText(text);
        block->UpdateLayout();
    }
}

void SetEditText(IThemeControlEdit* edit, const CString& text) {
    if (edit != nullptr) {
        edit->SetEditText(text);
    }
}

}  // namespace

int CUserClipConfig::CreateElement(IThemeElement* parent) {
    CThemeControlUserImp::CreateElement(parent);
    m_rangeText = FindChild<IThemeEleTextBlock>(this, kRangeText);
    m_markText = FindChild<IThemeEleTextBlock>(this, kMarkText);
    m_marking = FindChild<IThemeControlButton>(this, kMarkingButton);
    m_folder = FindChild<IThemeControlEdit>(this, kFolderEdit);
    m_standard = FindChild<IThemeControlButton>(this, kStandardButton);
    m_avi = FindChild<IThemeControlButton>(this, kAviButton);
    m_package = FindChild<IThemeControlButton>(this, kPackageButton);
    m_packageKey = FindChild<IThemeControlEdit>(this, kPackageKeyEdit);
    for (const SLabel& label : kLabels) {
        ShowText(FindChild<IThemeEleTextBlock>(this, label.name), ClientText(label.key, label.fallback));
    }
    const CDataEnvironment& environment = *CDataEnvironment::GetData();
    m_config.standardOutput = environment.GetIniData(kClipSection, "Standard", 1);
    m_config.aviOutput = environment.GetIniData(kClipSection, "Avi", 0);
    m_config.packageOutput = environment.GetIniData(kClipSection, "Package", 0);
    ShowConfig();
    return 0;
}

void CUserClipConfig::SetConfig(const SClipConfig& config) {
    m_config = config;
    ShowConfig();
}

void CUserClipConfig::ReadConfig(SClipConfig* config) {
    if (config != nullptr) {
        *config = Chosen();
    }
}

void CUserClipConfig::SetRange(COleDateTime start, COleDateTime end) {
    m_config.start = start;
    m_config.end = end;
    ShowRange();
}

void CUserClipConfig::SetMarkDone(int done) {
    ShowText(m_markText, done != 0 ? ClientText("ClipPanel_Marked", "已标记") : CString(" "));
    if (done != 0) {
        Check(m_marking, false);
    }
}

int CUserClipConfig::OnEvent(IThemeEvent* event) {
    CThemeControlUserImp::OnEvent(event);
    if (event == nullptr) {
        return 0;
    }
    const CString name = event->GetName();
    if (name == kMarkingButton) {
        if (m_listener != nullptr) {
            m_listener->OnMarking(IsChecked(m_marking) ? 1 : 0);
        }
    } else if (name == kOkButton || name == kCancelButton) {
        const int ok = name == kOkButton ? 1 : 0;
        if (ok == 1) {
            m_config = Chosen();
            SaveOutputs();
        }
        Check(m_marking, false);
        ShowText(m_markText, " ");
        // The controller leaves clip mode here, which hides the panel.
        if (m_listener != nullptr) {
            m_listener->OnClose(ok);
        }
    }
    return 0;
}

SClipConfig CUserClipConfig::Chosen() const {
    SClipConfig config = m_config;
    if (m_folder != nullptr) {
        config.folder = m_folder->GetEditText();
    }
    if (m_standard != nullptr || m_avi != nullptr || m_package != nullptr) {
        config.standardOutput = IsChecked(m_standard) ? 1 : 0;
        config.aviOutput = IsChecked(m_avi) ? 1 : 0;
        config.packageOutput = IsChecked(m_package) ? 1 : 0;
    }
    if (m_packageKey != nullptr) {
        config.packageKey = EditText(m_packageKey);
    }
    return config;
}

void CUserClipConfig::ShowConfig() {
    SetEditText(m_folder, m_config.folder);
    SetEditText(m_packageKey, m_config.packageKey);
    // One output kind at a time: the first chosen of the record wins, as it does for the controller.
    Check(m_standard, m_config.standardOutput == 1);
    Check(m_avi, m_config.standardOutput != 1 && m_config.aviOutput == 1);
    Check(m_package, m_config.standardOutput != 1 && m_config.aviOutput != 1 && m_config.packageOutput == 1);
    ShowRange();
}

void CUserClipConfig::ShowRange() {
    CString range = " ";
    if (m_config.start.GetStatus() == COleDateTime::valid &&
        m_config.end.GetStatus() == COleDateTime::valid && static_cast<DATE>(m_config.start) != 0.0) {
        range.Format("%s - %s", m_config.start.Format(kTimeFormat).GetString(),
                     m_config.end.Format("%H:%M:%S").GetString());
    }
    ShowText(m_rangeText, range);
}

void CUserClipConfig::SaveOutputs() const {
    CDataEnvironment& environment = *CDataEnvironment::GetData();
    environment.SetIniDataUser(kClipSection, "Standard", m_config.standardOutput);
    environment.SetIniDataUser(kClipSection, "Avi", m_config.aviOutput);
    environment.SetIniDataUser(kClipSection, "Package", m_config.packageOutput);
}
