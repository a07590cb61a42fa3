#pragma once
// The shared data: the client's tables, their change subject, the signed-in user's rights and the
// operation log. One per process, used on the UI thread.

#include <memory>
#include <mutex>
#include <vector>

#include "frame/model/base_data_info.h"
#include "frame/model/data_observers.h"
#include "platform/data/data_records.h"
#include "platform/window/cstring.h"
#include "platform/window/export.h"

// The tables derived from record sets export their own members only: exporting the whole class would
// instantiate every member of the set in the library.
class CDataDeviceInfo : public CBaseDataInfo<SDataDeviceInfo> {
  public:
    // The short name of the recorder of that key, its name when it has none, empty when unknown.
    KZ_DATA_API CString GetNameSimple(CString key);
};

class CDataFileDvrGroup : public CBaseDataInfo<SDataFileDvrGroup> {
  public:
    using CBaseDataInfo<SDataFileDvrGroup>::AddData;
    // The recording folder of that path (compared after normalising, without regard to case), or null.
    KZ_DATA_API SDataFileDvrGroup* FindPath(CString path);
    // Adds a recording folder under its normalised path as key and name.
    KZ_DATA_API int AddData(CString path, int dataType);
};

// One line of the operation log.
struct SKzOperationLogEntry {
    CString operation;
    CString device;
    CString detail;
    int result = -1;
    COleDateTime time;
};

// The operations the signed-in user did, appended to "OperationLog.txt" in the user's folder.
class KZ_DATA_API CKzOperationLog {
  public:
    int AddLog(const char* operation, const char* device, const char* detail, int result);
    std::vector<SKzOperationLogEntry> GetEntries() const;

  private:
    mutable std::mutex m_lock;
    std::vector<SKzOperationLogEntry> m_entries;
};

class KZ_DATA_API CKzDataInfo {
  public:
    static CKzDataInfo* GetData();

    CBaseDataInfo<SDataCarInfo>& GetCars() { return m_cars; }
    CDataDeviceInfo& GetDevices() { return m_devices; }
    CBaseDataInfo<SDataGroupInfo>& GetGroups() { return m_groups; }
    CBaseDataInfo<SDataChannelInfo>& GetChannels() { return m_channels; }
    CDataFileDvrGroup& GetFileDvrGroups() { return m_fileDvrGroups; }
    CBaseDataInfo<SDataFileDvrGroupItem>& GetFileDvrItems() { return m_fileDvrItems; }
    CBaseDataInfo<SDataFileDvrGroupItem>& GetFileDvrItemsEx() { return m_fileDvrItemsEx; }
    CBaseDataInfo<SDataUserPermission>& GetUserPermissions() { return m_userPermissions; }
    CBaseDataInfo<SDataChannelGroupItem>& GetChannelGroupItems() { return m_channelGroupItems; }
    CBaseDataInfo<SDataChannelGroup>& GetChannelGroups() { return m_channelGroups; }
    CBaseDataInfo<SDataPatrol>& GetPatrols() { return m_patrols; }
    CKzDataInfoSubject& GetSubject() { return m_subject; }

    // The record of that key in the table of that type, or null. Cast it by the type: KzData_Car gives an
    // SDataCarInfo, KzData_Device an SDataDeviceInfo, KzData_FileDvrItem and KzData_FileDvrItemEx an
    // SDataFileDvrGroupItem, KzData_FileDvrGroup an SDataFileDvrGroup, and so on.
    SDataRecord* GetData(CString key, EKzDataType type);
    // The recording folder clips go to, or null.
    SDataFileDvrGroup* GetDirDefault();
    // Rebuilds both recording-folder item tables from the recording folders on disk and tells the
    // observers (KzData_FileDvrGroup, KzDataCmd_Refresh).
    int RefreshDir();

    // Non-zero when the signed-in user may use the right on the device. An administrator may use all.
    int GetUserPermission(const char* right, const char* device);
    void SetUserAdmin(int admin) { m_userAdmin = admin; }

    // The operation log, or null while the client keeps none.
    CKzOperationLog* GetOperationLog() { return m_log.get(); }
    void EnableOperationLog(int enable);

  private:
    CKzDataInfo() = default;

    CBaseDataInfo<SDataCarInfo> m_cars;
    CDataDeviceInfo m_devices;
    CBaseDataInfo<SDataGroupInfo> m_groups;
    CBaseDataInfo<SDataChannelInfo> m_channels;
    CDataFileDvrGroup m_fileDvrGroups;
    CBaseDataInfo<SDataFileDvrGroupItem> m_fileDvrItems;
    CBaseDataInfo<SDataFileDvrGroupItem> m_fileDvrItemsEx;
    CBaseDataInfo<SDataUserPermission> m_userPermissions;
    CBaseDataInfo<SDataChannelGroupItem> m_channelGroupItems;
    CBaseDataInfo<SDataChannelGroup> m_channelGroups;
    CBaseDataInfo<SDataPatrol> m_patrols;
    CKzDataInfoSubject m_subject;
    std::unique_ptr<CKzOperationLog> m_log;
    int m_userAdmin = 0;
};
