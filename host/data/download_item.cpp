#include "platform/data/download_item.h"

#include <algorithm>
#include <string>

#include "host/data/file_text.h"
#include "platform/data/change_type.h"
#include "platform/data/string_split.h"
#include "platform/data/system_api.h"

int CKzDownloadItem::Add(const COleDateTime& start, const COleDateTime& end, const std::vector<int>& channels,
                         CString source, CString folder) {
    SKzDownloadJob job{start, end, channels, source, CFSystemApi::DirNameFormat(folder), -1};
    // The stand-in's recorder store is a folder of days: the chosen recordings are listed again in a day
    // folder below the output folder, which then reads as a recording folder of its own.
    CStringSplit table;
    std::string bytes;
    const CString day = CFChangeType::FAllChangeTypeDay(start);
    if (!day.IsEmpty() && !job.folder.IsEmpty() &&
        data_files::ReadAll(CFSystemApi::DirNameFormat(source) + "files.txt", bytes) &&
        table.Init(bytes.c_str()) >= 0) {
        CStringSplit chosen;
        chosen.Init("Channel,Start,End,Type,Size,File;");
        for (int row = 0; row < table.GetRowCount(); ++row) {
            const int channel = table.GetData(row, table.GetColoum("Channel"), -1);
            const COleDateTime from = table.GetData(row, table.GetColoum("Start"), COleDateTime());
            const COleDateTime to = table.GetData(row, table.GetColoum("End"), COleDateTime());
            const bool wanted =
                channels.empty() || std::find(channels.begin(), channels.end(), channel) != channels.end();
            if (wanted && !(to < start) && !(end < from)) {
                chosen.AddRecord({table.GetData(row, "Channel", ""), table.GetData(row, "Start", ""),
                                  table.GetData(row, "End", ""), table.GetData(row, "Type", ""),
                                  table.GetData(row, "Size", ""), table.GetData(row, "File", "")});
            }
        }
        const CString target = job.folder + day + "\\";
        if (CFSystemApi::DirCreate(target) &&
            data_files::WriteAll(target + "files.txt", chosen.GetText().GetString())) {
            job.done = 1;
        }
    }
    m_jobs.push_back(job);
    return job.done == 1 ? 1 : 0;
}

CKzDownloadItemManager* CKzDownloadItemManager::GetData() {
    static CKzDownloadItemManager manager;
    return &manager;
}

int CKzDownloadItemManager::GetDownloadDvr(CString deviceId, CString deviceName, int downloadType,
                                           int* created) {
    if (created != nullptr) {
        *created = 0;
    }
    if (deviceId.IsEmpty()) {
        return -1;
    }
    for (int i = 0; i < GetCount(); ++i) {
        if (GetAt(i)->m_key == deviceId) {
            return i;
        }
    }
    CKzDownloadItem item;
    item.m_key = deviceId;
    item.m_name = deviceName;
    item.m_deviceKey = deviceId;
    item.m_downloadType = downloadType;
    item.m_dataType = KzData_Download;
    if (!CBaseDataInfo<CKzDownloadItem>::AddData(item)) {
        return -1;
    }
    if (created != nullptr) {
        *created = 1;
    }
    return GetCount() - 1;
}

CKzDownloadItem* CKzDownloadItemManager::GetDownloadItem(int index) {
    return GetAt(index);
}
