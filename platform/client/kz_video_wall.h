#pragma once
#include "platform/window/cstring.h"
#include "platform/window/win32.h"

class IThemeElement;
class IThemeEvent;

// Callbacks of the client's video view, on the UI thread. An observer overrides what it needs.
class IVideoView_Observer {
  public:
    virtual int OnChannelSelected(int channel) {
        (void)channel;
        return 0;
    }
    virtual int OnViewText(CString text) {
        (void)text;
        return 0;
    }
    virtual int OnViewChanged() { return 0; }
    virtual int OnWindowOpened() { return 0; }
    virtual int OnWindowClosed() { return 0; }
    // A button of a window's tool bar, with the tool-bar element it sits on.
    virtual int OnToolBarClick(int channel, CString button, IThemeElement* toolBar) {
        (void)channel;
        (void)button;
        (void)toolBar;
        return 0;
    }
    virtual int OnLayoutChanged() { return 0; }

  protected:
    ~IVideoView_Observer() = default;
};

// One window of the video view.
class IKzVideoWindow {
  public:
    // The information text of the current frame, a JSON object.
    virtual void SetFrameInfo(CString text) = 0;

  protected:
    ~IKzVideoWindow() = default;
};

// The client's grid of video windows.
class IKzVideoView {
  public:
    // The window under which the players create theirs.
    virtual HWND GetViewWindow() = 0;
    // Adds an observer unless it is there already.
    virtual void AddObserver(IVideoView_Observer* observer) = 0;
    virtual int GetWindowCount() = 0;
    virtual void SetWindowCount(int count) = 0;
    virtual int GetCurrentIndex() = 0;
    // -1 when the window shows no channel.
    virtual int GetChannel(int index) = 0;
    // Null when no window shows the channel.
    virtual IKzVideoWindow* GetChannelWindow(int channel) = 0;
    virtual void SetCaption(int index, CString caption) = 0;
    virtual void CloseChannelWindow(int channel) = 0;
    virtual void Refresh() = 0;
    virtual void Clear() = 0;
    virtual void SetWindowClass(CString className, int value) = 0;
    virtual void SetShowTitle(int on) = 0;
    virtual void SetShowTitleBar(int on) = 0;
    virtual void SetOption(int value) = 0;
    virtual void SetLayout(CString layout) = 0;
    // (-1, -1) fits the picture to the window.
    virtual void SetAspect(int width, int height) = 0;
    virtual void GetAspect(int* width, int* height) = 0;
    virtual void ShowVideoInfo(int on) = 0;

  protected:
    ~IKzVideoView() = default;
};

// What the client's video wall tells its listener, the playback page.
class IKzVideoViewMain_Msg {
  public:
    virtual void OnFullWindowChanged(int on) = 0;
    virtual void OnMenuCommand(CString itemId) = 0;
    virtual void OnViewEvent(IThemeEvent* event) = 0;

  protected:
    ~IKzVideoViewMain_Msg() = default;
};

// The client's video wall: the video view with its tool bar and context menu.
class IKzVideoWall {
  public:
    virtual void SetShowToolBar(int on) = 0;
    virtual void SetSetting(int value) = 0;
    virtual void SetListener(IKzVideoViewMain_Msg* listener) = 0;
    virtual IKzVideoView* GetVideoView() = 0;
    virtual void SetContextMenu(HMENU menu) = 0;
    virtual void SetFullWindow(int on) = 0;
    virtual IThemeElement* GetElement() = 0;

  protected:
    ~IKzVideoWall() = default;
};

// The client's chooser of video layouts.
class IUserVideoLayout {
  public:
    virtual void SetVideoView(IKzVideoView* view, int value) = 0;

  protected:
    ~IUserVideoLayout() = default;
};
