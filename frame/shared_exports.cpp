// The record sets of the shared data library's tables, compiled into the module and exported from it,
// as every module of the client does with the shared headers.
#include "frame/model/base_data_info.h"
#include "frame/model/data_observers.h"
#include "platform/data/data_records.h"

template class KZ_SHARED_API CBaseDataInfo<SDataCarInfo>;
template class KZ_SHARED_API CBaseDataInfo<SDataDeviceInfo>;
template class KZ_SHARED_API CBaseDataInfo<SDataGroupInfo>;
template class KZ_SHARED_API CBaseDataInfo<SDataChannelInfo>;
template class KZ_SHARED_API CBaseDataInfo<SDataFileDvrGroup>;
template class KZ_SHARED_API CBaseDataInfo<SDataFileDvrGroupItem>;
template class KZ_SHARED_API CBaseDataInfo<SDataUserPermission>;
template class KZ_SHARED_API CBaseDataInfo<SDataChannelGroupItem>;
template class KZ_SHARED_API CBaseDataInfo<SDataChannelGroup>;
template class KZ_SHARED_API CBaseDataInfo<SDataPatrol>;
template class KZ_SHARED_API CBaseDataInfo<SKzDownload>;
