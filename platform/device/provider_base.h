#pragma once
#include "platform/window/export.h"
#include "platform/window/win32.h"

class CProviderOwnerBase;

// A device library object that does the work of a device class. The device library makes them; an
// owner holds one and forwards to it.
class KZ_DEVICE_API CProviderBase {
  public:
    virtual ~CProviderBase();
    virtual CProviderBase* GetParentProvider();
    // The owner that holds this provider, or null.
    virtual CProviderOwnerBase* GetProviderOwner();
    virtual DWORD GetProviderSupport(int kind, int value);
    // text carries a character pointer for the kinds that take a text, so it has the width of a pointer.
    virtual int SendProviderMessage(int type, int first, int second, INT_PTR text);
    virtual int GetProviderMessage(int type, int& first, int& second, int& third);
    virtual int SetMosaicsPara(DWORD channel, RECT* regions, DWORD count, LONG state, LONG blockWidth,
                               LONG blockHeight);
    virtual int GetMosaicsPara(DWORD channel, RECT* regions, DWORD& count, LONG& state, LONG& blockWidth,
                               LONG& blockHeight);
    virtual int SetMosaicsMode(DWORD channel, LONG mode);
    virtual int SetScalePara(DWORD channel, RECT* source, DWORD width, DWORD height, HWND window,
                             RECT* target);
};

// The providers of the seven device classes.
class KZ_DEVICE_API CProviderNetDevice : public CProviderBase {};
class KZ_DEVICE_API CProviderNetStream : public CProviderBase {};
class KZ_DEVICE_API CProviderNetSearchFile : public CProviderBase {};
class KZ_DEVICE_API CProviderPlayerFile : public CProviderBase {};
class KZ_DEVICE_API CProviderNetDownload : public CProviderBase {};
class KZ_DEVICE_API CProviderNetPlayer : public CProviderBase {};
class KZ_DEVICE_API CProviderNetManage : public CProviderBase {};
