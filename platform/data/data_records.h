#pragma once
// The records of the shared data library's tables. Each begins with the id, key and name that the
// record sets rely on; the rest is what the client's modules read.

#include <vector>

#include "frame/model/kz_data_types.h"
#include "platform/window/cstring.h"
#include "platform/window/ole_date_time.h"
#include "platform/window/win32.h"

struct SDataRecord {
    LONG m_id = 0;
    CString m_key;
    CString m_name;
    EKzDataType m_dataType = KzData_None;
    int m_channelCount = 0;
};

struct SDataCarInfo : SDataRecord {
    CString m_deviceKey;  // key of the vehicle's recorder; empty when it has none
    CString m_plate;
};

struct SDataDeviceInfo : SDataRecord {
    CString m_nameSimple;  // short name; the name stands in when empty
    CString m_groupKey;
    int m_deviceFlag = 0;  // kind of recorder, read by the playback bar
    // The recorder's store. The stand-in library keeps a recorder's recordings in this folder.
    CString m_path;
};

struct SDataGroupInfo : SDataRecord {
    CString m_parentKey;
};

struct SDataChannelInfo : SDataRecord {
    CString m_deviceKey;
    int m_channel = 0;  // 0-based
};

// A recording folder on disk.
struct SDataFileDvrGroup : SDataRecord {
    CString m_path;
    int m_isDefault = 0;  // the folder clips are saved to
};

// A recorder's recordings found in a recording folder.
struct SDataFileDvrGroupItem : SDataRecord {
    CString m_groupKey;
    CString m_path;
};

struct SDataUserPermission : SDataRecord {
    // m_key is the right ("DvrClip", "DvrVideoCatchImage"...). The right holds for every device, or for
    // the devices named.
    int m_allDevices = 0;
    std::vector<CString> m_devices;
};

struct SDataChannelGroupItem : SDataRecord {
    CString m_groupKey;
    CString m_deviceKey;
    int m_channel = 0;
};

struct SDataChannelGroup : SDataRecord {};

struct SDataPatrol : SDataRecord {
    int m_intervalSeconds = 0;
};

struct SKzDownload : SDataRecord {
    CString m_deviceKey;
    int m_downloadType = 0;  // 0 first recording-folder item, 1 second, 2 recorder
};
