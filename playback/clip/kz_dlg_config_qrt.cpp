#include "playback/clip/kz_dlg_config_qrt.h"

#include <array>
#include <cstdlib>

#include "frame/element_helpers.h"
#include "frame/theme_text.h"
#include "platform/data/data_environment.h"
#include "platform/data/system_api.h"
#include "platform/theme/button_lists.h"
#include "platform/theme/theme_controls.h"

namespace {

constexpr char kSection[] = "Wmt";
constexpr char kDefaultAddress[] = "127.0.0.1";
constexpr char kChannelKeyPrefix[] = "C_";
constexpr char kChannelKeyFormat[] = "C_%04d";
constexpr int kChannelKeyDigits = 4;
constexpr char kSegmentKeyPrefix[] = "Data_";
constexpr char kSegmentTimeFormat[] = "%H:%M:%S";
constexpr int kDecimal = 10;
constexpr long kFirstPort = 1;
constexpr long kLastPort = 65535;
constexpr char kChannelListName[] = "UserRadioButtonList";

CDataEnvironment& Environment() {
    return *CDataEnvironment::GetData();
}

CString ChannelKey(int channel) {
    CString key;
    key.Format(kChannelKeyFormat, channel);
    return key;
}

void ShowWrongValue(const char* fieldKey) {
    CString message;
    message.Format("%s: %s", GetThemeText("Sys_DataWrong").GetString(), GetThemeText(fieldKey).GetString());
    ShowMessageBox(message, "");
}

}  // namespace

CKzDlgConfigQrt::CKzDlgConfigQrt() {
    SetMarkupFile(kMarkupFile);
}

CKzDlgConfigQrt::~CKzDlgConfigQrt() {
    if (m_library != nullptr) {
        FreeLibrary(m_library);
    }
}

void CKzDlgConfigQrt::SetRecordedFiles(const std::vector<SKzSearchFile>* files, int channelCount) {
    m_files = files;
    m_channelCount = channelCount;
}

int CKzDlgConfigQrt::CreateElement(IThemeElement* parent) {
    const int created = CThemeWindowBase::CreateElement(parent);
    SetDialogResult(0);
    m_segmentList = FindChild<IUserCheckButtonList>(this, "UserCheckButtonList");
    m_channelList = FindChild<IUserRadioButtonList>(this, kChannelListName);
    m_addressEdit = FindChild<IThemeControlEdit>(this, "Ip");
    m_portEdit = FindChild<IThemeControlEdit>(this, "Port");
    // The labels of the markup are language texts.
    SetTextBlockText(this, "ChannelTitle", GetThemeText("Sys_Channel"));
    SetTextBlockText(this, "SegmentTitle", GetThemeText("Client_Range"));
    SetTextBlockText(this, "IpTitle", GetThemeText("Sys_Ip"));
    SetTextBlockText(this, "PortTitle", GetThemeText("Sys_Port"));
    if (m_addressEdit != nullptr) {
        m_addressEdit->SetEditText(Environment().GetIniData(kSection, "Ip", kDefaultAddress));
    }
    if (m_portEdit != nullptr) {
        m_portEdit->SetEditText(Environment().GetIniData(kSection, "Port", "0"));
    }
    std::array<bool, kChannelSlots> recorded{};
    if (m_files != nullptr) {
        for (const SKzSearchFile& file : *m_files) {
            // A channel outside the table has nothing to offer.
            if (file.m_channel >= 0 && file.m_channel < kChannelSlots) {
                recorded[static_cast<size_t>(file.m_channel)] = true;
            }
        }
    }
    int firstChannel = -1;
    for (int channel = 0; channel < std::min(m_channelCount, kChannelSlots); ++channel) {
        if (!recorded[static_cast<size_t>(channel)]) {
            continue;
        }
        if (m_channelList != nullptr) {
            CString text;
            text.Format("%d", channel + 1);
            m_channelList->AddItem(ChannelKey(channel), text);
        }
        if (firstChannel == -1) {
            firstChannel = channel;
        }
    }
    if (firstChannel != -1) {
        if (m_channelList != nullptr) {
            m_channelList->SetItemCheck(ChannelKey(firstChannel), 1);
        }
        FillSegments(firstChannel);
    }
    // By its whole path: a library of that name elsewhere on the search path is not the client's.
    m_library = LoadLibraryA(CFSystemApi::GetExePath() + kLibraryName);
    if (m_library != nullptr) {
        m_entry = reinterpret_cast<OpenVideoAbstractFileEntry>(
            reinterpret_cast<void*>(GetProcAddress(m_library, kEntryName)));
    }
    return created;
}

void CKzDlgConfigQrt::FillSegments(int channel) {
    if (m_files == nullptr || m_segmentList == nullptr) {
        return;
    }
    m_segmentList->ClearItems();
    for (size_t i = 0; i < m_files->size(); ++i) {
        const SKzSearchFile& file = (*m_files)[i];
        if (file.m_channel != channel) {
            continue;
        }
        CString key;
        key.Format("%s%d", kSegmentKeyPrefix, static_cast<int>(i));
        CString text;
        text.Format("%s - %s", file.m_start.Format(kSegmentTimeFormat).GetString(),
                    file.m_end.Format(kSegmentTimeFormat).GetString());
        m_segmentList->AddItem(key, text, 0);
    }
    m_segmentList->UpdateItems();
}

int CKzDlgConfigQrt::OnEvent(IThemeEvent* event) {
    CThemeWindowBase::OnEvent(event);
    if (event == nullptr) {
        return 1;
    }
    const CString name = event->GetName();
    if (name == "Close" || name == "Cancel") {
        Close();
    } else if (name == "Ok") {
        if (Export() != 0) {
            SetDialogResult(1);
            Close();
        }
    } else if (name.Find(kChannelKeyPrefix) >= 0 && name.GetLength() > 2) {
        FillSegments(atoi(name.Mid(2)));
    }
    if (auto* item = dynamic_cast<Event_CUserRadioButtonList_Item*>(event);
        item != nullptr && name == kChannelListName) {
        const CString key = item->GetItemKey();
        if (key.GetLength() >= kChannelKeyDigits) {
            FillSegments(atoi(key.Right(kChannelKeyDigits)));
        }
    }
    return 1;
}

int CKzDlgConfigQrt::Export() {
    const CString address = m_addressEdit != nullptr ? m_addressEdit->GetEditText() : CString();
    // The leading number of the text; one beyond the ports' range is refused, never cut to fit.
    const long port = m_portEdit != nullptr ? std::strtol(m_portEdit->GetEditText(), nullptr, kDecimal) : 0;
    std::vector<CString> keys;
    if (m_segmentList != nullptr) {
        m_segmentList->GetTickedKeys(keys);
    }
    if (keys.empty()) {
        ShowMessageBox(GetThemeText("PlaybackMain_56", "请选择时间段"), "");
        return 0;
    }
    if (CFSystemApi::IsIp(address) == 0) {
        ShowWrongValue("Sys_Ip");
        return 0;
    }
    if (port < kFirstPort || port > kLastPort) {
        ShowWrongValue("Sys_Port");
        return 0;
    }
    // Without the library nothing can be handed on; the operator must not be told it was.
    if (m_entry == nullptr || m_files == nullptr) {
        ShowMessageBox(GetThemeText("Sys_OperationFaild"), "");
        return 0;
    }
    const int prefixLength = static_cast<int>(sizeof(kSegmentKeyPrefix) - 1);
    for (const CString& key : keys) {
        const int index = atoi(key.Mid(prefixLength));
        if (index >= 0 && static_cast<size_t>(index) < m_files->size()) {
            m_entry((*m_files)[static_cast<size_t>(index)].m_path, address, static_cast<int>(port));
        }
    }
    Environment().SetIniDataUser(kSection, "Ip", address);
    Environment().SetIniDataUser(kSection, "Port", static_cast<int>(port));
    return 1;
}
