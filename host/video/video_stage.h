#pragma once
// The engine's windows under the client's video view: one stage window that covers the view and holds
// a grid of channel windows, each showing its channel's picture. The stage also carries the frame
// timer. UI thread.

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "host/video/channel_picture.h"
#include "platform/window/wnd.h"

class CChannelWindow : public CWnd {
  public:
    CChannelPicture& GetPicture() { return m_picture; }
    // Shows nothing until the next picture is rendered, as a new window does.
    void ForgetPicture() { m_picture = CChannelPicture(); }

  protected:
    LRESULT WindowProc(UINT message, WPARAM wparam, LPARAM lparam) override;

  private:
    CChannelPicture m_picture;
};

// What every channel window shows at one moment.
struct SStageFrame {
    COleDateTime time;
    CString caption;
    // Whether the channel has a recording at that time; null means none has (nothing open).
    std::function<bool(int channel)> hasVideo;
    const std::map<int, SChannelMask>* masks = nullptr;
};

class CVideoStage : public CWnd {
  public:
    static constexpr UINT kFrameIntervalMs = 40;

    // onTick is called on every tick of the frame timer while it runs.
    bool CreateStage(HWND view, std::function<void()> onTick);
    // One window a channel, in this order, laid out in the most square grid.
    void SetChannels(const std::vector<int>& channels);
    const std::vector<int>& GetChannels() const { return m_channels; }
    void ShowFrame(const SStageFrame& frame);
    void StartTicks();
    void StopTicks();
    bool IsTicking() const { return m_ticking; }
    // The window of the channel, or null.
    CChannelWindow* GetChannelWindow(int channel);

  protected:
    LRESULT WindowProc(UINT message, WPARAM wparam, LPARAM lparam) override;

  private:
    static constexpr UINT_PTR kFrameTimer = 1;
    // Follows the view's size while nothing plays, so a paused picture is laid out again too.
    static constexpr UINT_PTR kLayoutTimer = 2;
    static constexpr UINT kLayoutIntervalMs = 250;
    // True when the view's size changed and the windows were laid out again.
    bool FollowView();
    void Layout();
    // The windows that show a channel: the first ones, one a channel. Those after them are hidden.
    size_t ShownWindowCount() const;

    HWND m_view = nullptr;
    std::function<void()> m_onTick;
    std::vector<int> m_channels;
    std::vector<std::unique_ptr<CChannelWindow>> m_windows;
    CRect m_viewRect;
    SStageFrame m_lastFrame;
    bool m_ticking = false;
};
