#pragma once
#include "platform/window/export.h"

// A message of a device, made by the device library and lent to listeners while they are called.
class KZ_DEVICE_API CGantryMessage {
  public:
    explicit CGantryMessage(int type = 0) : m_type(type) {}
    virtual ~CGantryMessage();
    int GetType() const { return m_type; }

  private:
    int m_type;
};
