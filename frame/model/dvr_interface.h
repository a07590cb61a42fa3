#pragma once

// Root of the frame's interfaces and of the interfaces a creatable class answers for. It is always
// inherited virtually, so an object that answers for several interfaces holds one root.
class IDVRInterface {
  public:
    virtual ~IDVRInterface() = default;
};
