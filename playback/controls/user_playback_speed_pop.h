#pragma once
#include "frame/theme_templates.h"

class IPlaybackCtrlsMsg;

// The speed pop-up of the playback bar: one button per speed. A click tells the listener (the play
// controls) the speed; the play controls tick the button of the speed in force. UI thread only.
class CUserPlaybackSpeedPop : public CThemeControlUserImp<CUserPlaybackSpeedPop> {
  public:
    int CreateElement(IThemeElement* parent) override;
    void Arrange(CRect rect) override;
    // Takes every event; a click on a speed button reports its speed.
    int OnEvent(IThemeEvent* event) override;

    // Borrowed.
    void SetListener(IPlaybackCtrlsMsg* listener) { m_listener = listener; }
    // Ticks the button of the code ("PopSpeed_1" for a code without one), unticks the others and keeps
    // the code.
    void SetSpeed(int code);
    int GetSpeed() const { return m_code; }

  private:
    IPlaybackCtrlsMsg* m_listener = nullptr;
    int m_code = 1;
};
