#pragma once
#include "platform/window/export.h"

class CGantryMessage;

// The device library's listener: anything that wants the messages of a device.
class KZ_SHARED_API CGantryListen {
  public:
    virtual void OnGantryMessage(CGantryMessage* message) = 0;

  protected:
    ~CGantryListen() = default;
};
