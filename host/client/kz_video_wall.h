#pragma once
#include <vector>

#include "frame/model/ref_ptr.h"
#include "platform/client/kz_video_wall.h"
#include "platform/window/wnd.h"

// The client's video wall: a tool bar of layouts over the video view, a grid of 1, 4, 9 or 16 windows
// with their titles. The players make their windows under GetViewWindow() and lay them out within its
// client area, which the wall resizes with the main window. A right click shows the context menu the
// page hands over; the chosen item's command goes to the listener. UI thread only.
class CKzVideoWall : public CWnd, public IKzVideoWall, public IKzVideoView, public IKzVideoWindow {
  public:
    CKzVideoWall() = default;
    ~CKzVideoWall() override;

    BOOL Create(CWnd* parent, const RECT& rect, UINT id);
    int GetFullWindow() const { return m_fullWindow; }
    // The cell of a window of the grid, in the view window's coordinates.
    RECT GetCellRect(int index) const;
    // The operator's click on a cell.
    void ClickCell(int index);
    void RunMenuCommand(UINT id);
    // A mask tool of a window's title bar, for that window's channel.
    void ClickMaskTool(int index, size_t tool);

    // IKzVideoWall
    void SetShowToolBar(int on) override;
    void SetSetting(int value) override { m_setting = value; }
    void SetListener(IKzVideoViewMain_Msg* listener) override { m_listener = listener; }
    IKzVideoView* GetVideoView() override { return this; }
    void SetContextMenu(HMENU menu) override { m_menu = menu; }
    void SetFullWindow(int on) override;
    IThemeElement* GetElement() override { return nullptr; }

    // IKzVideoView
    HWND GetViewWindow() override { return m_view.GetSafeHwnd(); }
    void AddObserver(IVideoView_Observer* observer) override;
    int GetWindowCount() override { return m_windowCount; }
    void SetWindowCount(int count) override;
    int GetCurrentIndex() override { return m_current; }
    int GetChannel(int index) override;
    IKzVideoWindow* GetChannelWindow(int channel) override;
    void SetCaption(int index, CString caption) override;
    void CloseChannelWindow(int channel) override;
    void Refresh() override;
    void Clear() override;
    void SetWindowClass(CString className, int value) override;
    void SetShowTitle(int on) override {
        m_showTitle = on;
        Refresh();
    }
    void SetShowTitleBar(int on) override {
        m_showTitleBar = on;
        Refresh();
    }
    void SetOption(int value) override { m_option = value; }
    void SetLayout(CString layout) override;
    void SetAspect(int width, int height) override;
    void GetAspect(int* width, int* height) override;
    void ShowVideoInfo(int on) override {
        m_showInfo = on;
        Refresh();
    }

    // IKzVideoWindow: the frame information, shown in the current window's title bar.
    void SetFrameInfo(CString text) override { m_frameInfo = text; }

  protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    class CViewWindow : public CWnd {
      public:
        explicit CViewWindow(CKzVideoWall& wall) : m_wall(wall) {}

      protected:
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

      private:
        CKzVideoWall& m_wall;
    };

    struct SCell {
        CString caption;
        int channel = -1;
    };

    void Layout();
    void PaintView(HDC dc);
    void ShowMenu();
    // A button pressed on the view or on a player's window over it; the point is in the view.
    void PressView(UINT button, LPARAM point);
    // Keep moves only the tools whose place changed; Raise also puts every tool back on top of the
    // players' windows.
    enum class EToolOrder { Keep, Raise };
    void LayoutWindowTools(EToolOrder order);
    int Columns() const;

    CViewWindow m_view{*this};
    std::vector<HWND> m_buttons;
    // The mask tools of each window, in window order; children of the view.
    std::vector<HWND> m_maskButtons;
    // Where a pop-up opened from a window's tool is placed: an element over that button.
    TRefPtr<IThemeElement> m_toolBarAnchor;
    std::vector<SCell> m_cells;
    std::vector<IVideoView_Observer*> m_observers;
    IKzVideoViewMain_Msg* m_listener = nullptr;
    HMENU m_menu = nullptr;
    CString m_windowClass;
    CString m_frameInfo;
    int m_windowCount = 0;
    int m_current = 0;
    int m_showToolBar = 1;
    int m_fullWindow = 0;
    int m_setting = 0;
    int m_option = 0;
    int m_showTitle = 1;
    int m_showTitleBar = 1;
    int m_showInfo = 1;
    int m_aspectWidth = -1;
    int m_aspectHeight = -1;
};
