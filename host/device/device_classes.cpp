#include "platform/device/device_classes.h"

#include "platform/device/gantry_message.h"

CGantryMessage::~CGantryMessage() = default;

CNetDevice::CNetDevice() = default;
CNetDevice::~CNetDevice() = default;
CNetStream::CNetStream() = default;
CNetStream::~CNetStream() = default;
CNetSearchFile::CNetSearchFile() = default;
CNetSearchFile::~CNetSearchFile() = default;
CPlayerFile::CPlayerFile() = default;
CPlayerFile::~CPlayerFile() = default;
CNetDownload::CNetDownload() = default;
CNetDownload::~CNetDownload() = default;
CNetPlayer::CNetPlayer() = default;
CNetPlayer::~CNetPlayer() = default;
CNetManage::CNetManage() = default;
CNetManage::~CNetManage() = default;
CDVRGantry::CDVRGantry() = default;
CDVRGantry::~CDVRGantry() = default;

// Our streams have nothing of their own to add to a notification.
void CNetStream::NotifyMessage(CGantryMessage* message) {
    CDVRGantryTarget::NotifyMessage(message);
}
