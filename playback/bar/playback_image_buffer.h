#pragma once
#include "frame/model/dvr_interface.h"
#include "frame/model/dvr_object.h"

class IThemeElement;

// Shows "Buffering" while the player waits for data and "BufferOk" otherwise. UI thread only.
class IPlaybackImageBuffer : public virtual IDVRInterface {
  public:
    virtual void Init(IThemeElement* root) = 0;
    virtual void SetBuffering(int on) = 0;
};

class CPlaybackImageBuffer : public IPlaybackImageBuffer,
                             public CDVRObject<CPlaybackImageBuffer, IDVRObject, 1> {
  public:
    CPlaybackImageBuffer() = default;
    CPlaybackImageBuffer(const CPlaybackImageBuffer&) = delete;
    // Nothing to copy: the elements stay with their own object.
    CPlaybackImageBuffer& operator=(const CPlaybackImageBuffer&) { return *this; }

    void Init(IThemeElement* root) override;
    void SetBuffering(int on) override;

  private:
    IThemeElement* m_bufferOk = nullptr;
    IThemeElement* m_buffering = nullptr;
};
