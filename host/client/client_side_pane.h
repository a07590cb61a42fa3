#pragma once
#include "contracts/user_playback_pane.h"

// The client's pane beside the page, as the page sees it: it follows the page like a list and keeps
// what the page tells it about the open source, for the main window to lay itself out by.
class CClientSidePane : public IUserPlaybackPane {
  public:
    // Told when the page changes something the layout depends on.
    class IListener {
      public:
        virtual void OnPaneChanged() = 0;

      protected:
        ~IListener() = default;
    };

    explicit CClientSidePane(IListener& listener) : m_listener(listener) {}

    int GetVideoSide() const { return m_videoSide; }
    int GetOpenedFile() const { return m_openedFile; }
    int GetBottomArea() const { return m_bottomArea; }

    IThemeElement* GetElement() override { return nullptr; }
    void SetPlaybackData(IPlaybackData* data) override { m_data = data; }
    void Clear() override {}
    void ShowVideoSide(int video) override;
    void OnPaneClick(CString, IThemeEvent*) override {}
    void SetOpenedFile(int opened) override { m_openedFile = opened; }
    void SetBottomArea(int shown) override;
    void SetChannelWindow(int, int) override {}
    void SetShown(int on) override { m_shown = on; }

  private:
    IListener& m_listener;
    IPlaybackData* m_data = nullptr;
    int m_videoSide = 0;
    int m_openedFile = 0;
    int m_bottomArea = 1;
    int m_shown = 1;
};
