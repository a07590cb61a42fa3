#pragma once

// Told a chosen speed code: by the speed pop-up to the play controls, by the play controls to the bar.
class IPlaybackCtrlsMsg {
  public:
    virtual void OnSpeedChosen(int code) = 0;

  protected:
    ~IPlaybackCtrlsMsg() = default;
};
