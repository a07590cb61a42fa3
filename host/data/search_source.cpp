/*
 * Holds the one search source of the process: its type, its key and the path worked out from them.
 * SetSearchSource looks the path up in the data tables and then replaces all three values under
 * s_lock; the getters copy them out under the same lock. Type and path come from separate calls,
 * so a change may fall between the two.
 */
#include "host/data/search_source.h"

#include <mutex>

#include "platform/data/kz_data_info.h"
#include "platform/data/system_api.h"

namespace {

std::mutex s_lock;
int s_type = KzData_None;
CString s_key;
CString s_path;

}  // namespace

void SetSearchSource(int dataType, CString key) {
    CKzDataInfo& data = *CKzDataInfo::GetData();
    CString path;
    switch (dataType) {
        case KzData_Car: {
            const SDataCarInfo* car = data.GetCars().GetData(key);
            // A car has no path of its own here; it is reached through its device, and a missing
            // car or device gives an empty path.
            const SDataDeviceInfo* device =
                car != nullptr ? data.GetDevices().GetData(car->m_deviceKey) : nullptr;
            path = device != nullptr ? CFSystemApi::DirNameFormat(device->m_path) : CString();
            break;
        }
        case KzData_Device: {
            const SDataDeviceInfo* device = data.GetDevices().GetData(key);
            path = device != nullptr ? CFSystemApi::DirNameFormat(device->m_path) : CString();
            break;
        }
        case KzData_FileDvrItem:
        case KzData_FileDvrItemEx: {
            const SDataFileDvrGroupItem* item =
                (dataType == KzData_FileDvrItem ? data.GetFileDvrItems() : data.GetFileDvrItemsEx())
                    .GetData(key);
            path = item != nullptr ? CFSystemApi::DirNameFormat(item->m_path) : CString();
            break;
        }
        case KzData_None:
            path = CFSystemApi::DirNameFormat(key);
            break;
        case kSearchSourceFile:
            path = key;
            break;
        default:
            break;
    }
    // Locked only after the lookups, so readers never wait for them. An unknown type is stored
    // too, with an empty path.
    std::lock_guard lock(s_lock);
    s_type = dataType;
    s_key = key;
    s_path = path;
}

void GetSearchSource(int& dataType, CString& key) {
    std::lock_guard lock(s_lock);
    dataType = s_type;
    key = s_key;
}

CString GetSearchSourcePath() {
    std::lock_guard lock(s_lock);
    return s_path;
}
