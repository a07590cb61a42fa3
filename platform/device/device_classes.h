#pragma once
#include "platform/device/dvr_gantry_target.h"
#include "platform/device/provider_owner.h"
#include "platform/window/export.h"

// The device library's classes. Their own work is the library's; each hub forwards the device's
// messages and each owner holds the provider that does the work.
class KZ_DEVICE_API CNetDevice : public CDVRGantryTarget, public CProviderOwner<CProviderNetDevice> {
  public:
    CNetDevice();
    ~CNetDevice() override;
};

// Passes stream notifications on in its own way.
class KZ_DEVICE_API CNetStream : public CDVRGantryTarget, public CProviderOwner<CProviderNetStream> {
  public:
    CNetStream();
    ~CNetStream() override;
    void NotifyMessage(CGantryMessage* message) override;
};

class KZ_DEVICE_API CNetSearchFile : public CDVRGantryTarget, public CProviderOwner<CProviderNetSearchFile> {
  public:
    CNetSearchFile();
    ~CNetSearchFile() override;
};

class KZ_DEVICE_API CPlayerFile : public CDVRGantryTarget, public CProviderOwner<CProviderPlayerFile> {
  public:
    CPlayerFile();
    ~CPlayerFile() override;
};

class KZ_DEVICE_API CNetDownload : public CDVRGantryTarget, public CProviderOwner<CProviderNetDownload> {
  public:
    CNetDownload();
    ~CNetDownload() override;
};

class KZ_DEVICE_API CNetPlayer : public CDVRGantryTarget, public CProviderOwner<CProviderNetPlayer> {
  public:
    CNetPlayer();
    ~CNetPlayer() override;
};

class KZ_DEVICE_API CNetManage : public CDVRGantryTarget, public CProviderOwner<CProviderNetManage> {
  public:
    CNetManage();
    ~CNetManage() override;
};

// The device library's entry object.
class KZ_DEVICE_API CDVRGantry {
  public:
    CDVRGantry();
    virtual ~CDVRGantry();
};
