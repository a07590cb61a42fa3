// The device library's header code that every module of the client compiles and exports.
#include "platform/device/device_classes.h"

template class CProviderOwner<CProviderNetDevice>;
template class CProviderOwner<CProviderNetStream>;
template class CProviderOwner<CProviderNetSearchFile>;
template class CProviderOwner<CProviderPlayerFile>;
template class CProviderOwner<CProviderNetDownload>;
template class CProviderOwner<CProviderNetPlayer>;
template class CProviderOwner<CProviderNetManage>;
