#include "platform/data/kz_data_info.h"

#include <string>

#include "host/data/file_text.h"
#include "platform/data/ini_file.h"
#include "platform/data/string_split.h"
#include "platform/data/change_type.h"
#include "platform/data/data_environment.h"
#include "platform/data/system_api.h"

CString CDataDeviceInfo::GetNameSimple(CString key) {
    const SDataDeviceInfo* device = GetData(key);
    if (device == nullptr) {
        return CString();
    }
    return device->m_nameSimple.IsEmpty() ? device->m_name : device->m_nameSimple;
}

SDataFileDvrGroup* CDataFileDvrGroup::FindPath(CString path) {
    const CString wanted = CFSystemApi::DirNameFormat(path);
    if (wanted.IsEmpty()) {
        return nullptr;
    }
    for (int i = 0; i < GetCount(); ++i) {
        SDataFileDvrGroup* folder = GetAt(i);
        if (CFSystemApi::DirNameFormat(folder->m_path).CompareNoCase(wanted) == 0) {
            return folder;
        }
    }
    return nullptr;
}

int CDataFileDvrGroup::AddData(CString path, int dataType) {
    SDataFileDvrGroup folder;
    folder.m_path = CFSystemApi::DirNameFormat(path);
    if (folder.m_path.IsEmpty()) {
        return 0;
    }
    folder.m_key = folder.m_path;
    folder.m_name = folder.m_path;
    folder.m_dataType = static_cast<EKzDataType>(dataType);
    return AddData(folder);
}

int CKzOperationLog::AddLog(const char* operation, const char* device, const char* detail, int result) {
    SKzOperationLogEntry entry;
    entry.operation = operation != nullptr ? operation : "";
    entry.device = device != nullptr ? device : "";
    entry.detail = detail != nullptr ? detail : "";
    entry.result = result;
    entry.time = COleDateTime::GetCurrentTime();

    CStringSplit line;
    CString text;
    text.Format("%s,%s,%s,%s,%d;\r\n", CFChangeType::FAllChangeType(entry.time).GetString(),
                line.EscapeField(entry.operation).GetString(), line.EscapeField(entry.device).GetString(),
                line.EscapeField(entry.detail).GetString(), result);
    std::lock_guard lock(m_lock);
    m_entries.push_back(entry);
    const CString path = CDataEnvironment::GetData()->GetPathUser() + "OperationLog.txt";
    return data_files::AppendAll(path, text.GetString()) ? 1 : 0;
}

std::vector<SKzOperationLogEntry> CKzOperationLog::GetEntries() const {
    std::lock_guard lock(m_lock);
    return m_entries;
}

CKzDataInfo* CKzDataInfo::GetData() {
    static CKzDataInfo data;
    return &data;
}

SDataRecord* CKzDataInfo::GetData(CString key, EKzDataType type) {
    switch (type) {
        case KzData_Car:
            return m_cars.GetData(key);
        case KzData_Device:
            return m_devices.GetData(key);
        case KzData_Group:
            return m_groups.GetData(key);
        case KzData_Channel:
            return m_channels.GetData(key);
        case KzData_UserPermission:
            return m_userPermissions.GetData(key);
        case KzData_FileDvrItem:
            return m_fileDvrItems.GetData(key);
        case KzData_ChannelGroup:
            return m_channelGroups.GetData(key);
        case KzData_Patrol:
            return m_patrols.GetData(key);
        case KzData_FileDvrGroup:
            return m_fileDvrGroups.GetData(key);
        case KzData_FileDvrItemEx:
            return m_fileDvrItemsEx.GetData(key);
        default:
            return nullptr;
    }
}

SDataFileDvrGroup* CKzDataInfo::GetDirDefault() {
    for (int i = 0; i < m_fileDvrGroups.GetCount(); ++i) {
        if (m_fileDvrGroups.GetAt(i)->m_isDefault != 0) {
            return m_fileDvrGroups.GetAt(i);
        }
    }
    return nullptr;
}

int CKzDataInfo::RefreshDir() {
    // Every sub-folder of a recording folder that holds a recorder's days is one item of the table that
    // belongs to the folder's data type.
    for (int i = 0; i < m_fileDvrGroups.GetCount(); ++i) {
        const SDataFileDvrGroup* folder = m_fileDvrGroups.GetAt(i);
        CBaseDataInfo<SDataFileDvrGroupItem>& items =
            folder->m_dataType == KzData_FileDvrItemEx ? m_fileDvrItemsEx : m_fileDvrItems;
        const CString root = CFSystemApi::DirNameFormat(folder->m_path);
        WIN32_FIND_DATAA found{};
        HANDLE search = FindFirstFileA(root + "*", &found);
        if (search == INVALID_HANDLE_VALUE) {
            continue;
        }
        do {
            const CString name = found.cFileName;
            if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 || name == "." || name == "..") {
                continue;
            }
            SDataFileDvrGroupItem item;
            item.m_path = root + name + "\\";
            item.m_key = item.m_path;
            item.m_name = name;
            item.m_groupKey = folder->m_key;
            item.m_dataType =
                folder->m_dataType == KzData_FileDvrItemEx ? KzData_FileDvrItemEx : KzData_FileDvrItem;
            CFIniFile settings;
            settings.SetPathName(item.m_path + "device.ini");
            item.m_channelCount = settings.GetData("Device", "Channels", 0);
            items.AddData(item);  // an item already known keeps its record
        } while (FindNextFileA(search, &found));
        FindClose(search);
    }
    m_subject.DataChange(KzData_FileDvrGroup, KzDataCmd_Refresh, "");
    return 1;
}

int CKzDataInfo::GetUserPermission(const char* right, const char* device) {
    if (m_userAdmin != 0) {
        return 1;
    }
    const SDataUserPermission* permission = m_userPermissions.GetData(CString(right != nullptr ? right : ""));
    if (permission == nullptr) {
        return 0;
    }
    if (permission->m_allDevices != 0) {
        return 1;
    }
    for (const CString& allowed : permission->m_devices) {
        if (device != nullptr && allowed == device) {
            return 1;
        }
    }
    return 0;
}

void CKzDataInfo::EnableOperationLog(int enable) {
    if (enable == 0) {
        m_log.reset();
    } else if (m_log == nullptr) {
        m_log = std::make_unique<CKzOperationLog>();
    }
}
