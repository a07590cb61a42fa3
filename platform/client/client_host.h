#pragma once
#include "frame/model/dvr_interface.h"

class CKzDataInfo;
class CFMessageSubject;
class IKzDataTree;

// The client's main object as the playback page meets it in IKzPlayBackMain::Init. The reserved slots
// are the client's and keep their places.
class IKzClientHost : public virtual IDVRInterface {
  public:
    virtual CKzDataInfo* GetDataInfo() = 0;
    virtual void ReservedA() = 0;
    virtual void ReservedB() = 0;
    // Where network-device observers register.
    virtual CFMessageSubject* GetMessageSubject() = 0;
};

// The client's object that holds the device tree.
class IKzTreeHost : public virtual IDVRInterface {
  public:
    virtual void ReservedA() = 0;
    virtual IKzDataTree* GetDataTree() = 0;
};
