#pragma once
#include "frame/theme_templates.h"
#include "platform/client/kz_video_wall.h"

// "UserVideoLayout", the client's chooser of video layouts: a row of buttons, one a layout of the video
// view, shown in a pop-up of the playback bar. A choice sets the view's layout and closes the pop-up.
// UI thread only; the view is borrowed and may be null, when a choice does nothing.
class CUserVideoLayout : public CThemeControlUserImp<CUserVideoLayout>, public IUserVideoLayout {
  public:
    CUserVideoLayout();

    // Clicks of the chooser's buttons rise to it from its markup.
    int OnEvent(IThemeEvent* event) override;

    // Offers the layouts of at most `mostWindows` windows.
    void SetVideoView(IKzVideoView* view, int mostWindows) override;

  private:
    IKzVideoView* m_view = nullptr;
};
