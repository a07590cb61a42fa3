#pragma once
// The client's video view for tests: every operation does nothing and asks for nothing. A test
// derives from it and overrides the few operations it watches. UI thread.

#include "platform/client/kz_video_wall.h"
#include "platform/window/wnd.h"

namespace test_support {

class CVideoViewStandIn : public IKzVideoView {
  public:
    HWND GetViewWindow() override { return nullptr; }
    void AddObserver(IVideoView_Observer*) override {}
    int GetWindowCount() override { return 0; }
    void SetWindowCount(int) override {}
    int GetCurrentIndex() override { return 0; }
    int GetChannel(int) override { return -1; }
    IKzVideoWindow* GetChannelWindow(int) override { return nullptr; }
    void SetCaption(int, CString) override {}
    void CloseChannelWindow(int) override {}
    void Refresh() override {}
    void Clear() override {}
    void SetWindowClass(CString, int) override {}
    void SetShowTitle(int) override {}
    void SetShowTitleBar(int) override {}
    void SetOption(int) override {}
    void SetLayout(CString) override {}
    void SetAspect(int, int) override {}
    void GetAspect(int*, int*) override {}
    void ShowVideoInfo(int) override {}
};

// The view as a video engine uses it: a hidden pop-up window, in pixels, under which the engine
// creates its channel windows.
class CWindowedVideoView final : public CVideoViewStandIn {
  public:
    CWindowedVideoView(int width, int height) {
        m_window.CreateEx(0, nullptr, "view", WS_POPUP, 0, 0, width, height, nullptr, nullptr);
    }
    void Resize(int width, int height) { m_window.MoveWindow(0, 0, width, height); }
    HWND GetViewWindow() override { return m_window; }

  private:
    CWnd m_window;
};

}  // namespace test_support
