#pragma once
#include <memory>

#include "platform/window/cstring.h"

class IKzVideoWall;
class IThemeElement;
class IThemeMenuEx;

// The right-click menu of the page's video wall: picture aspect, the video information overlay and
// full-window mode. Its state lives in the user's configuration section the page names. Without the
// client's menu class the wall simply has no menu. UI thread only.
class CKzPlaybackMenu {
  public:
    CKzPlaybackMenu();
    CKzPlaybackMenu(const CKzPlaybackMenu&) = delete;
    CKzPlaybackMenu& operator=(const CKzPlaybackMenu&) = delete;
    virtual ~CKzPlaybackMenu();

    void Build(IKzVideoWall* wall, const char* section, IThemeElement* pageElement);
    // Saves the aspect and destroys the menu.
    void Close();
    virtual int SetFullWindowCheck(int on);
    virtual void OnCommand(CString command);

  private:
    std::unique_ptr<IThemeMenuEx> m_menu;
    IKzVideoWall* m_wall = nullptr;
    CString m_section;
};

// The configuration value of an aspect: 1 for 16:9, 0 for 4:3, -1 for anything else.
int VideoRatioOfAspect(int width, int height);
