#pragma once
// Told by the quarter-hour black-box scheduler, on its thread, when every slot of a run is finished.

class CBlackFileDownloadMsg {
  public:
    virtual void OnDownloadEnd() = 0;

  protected:
    ~CBlackFileDownloadMsg() = default;
};
