#pragma once
#include <memory>

#include "platform/theme/theme_control_content_base.h"

// The framework's half of a dialog or top-level window: a real window built from the markup file the
// window names, its message handling, and modal showing. The markup's root node describes the window
// itself; its child becomes the window's content.
class KZ_THEME_API CThemeWindowBase : public CThemeControlContentBase, public virtual IThemeWindow {
  public:
    // templateId is kept for the client; parent is the owner of the window, or null.
    explicit CThemeWindowBase(int templateId = 0, CWnd* parent = nullptr);
    ~CThemeWindowBase() override;

    int InitElement() override;
    int LoadConfig(IDVRStream* stream) override;
    // Reads the markup file and builds the window's elements; 0 when the markup is bad.
    int CreateElement(IThemeElement* parent) override;
    int DestroyElement() override;
    CSize Measure(CSize available) override;
    void Arrange(CRect rect) override;
    int OnEvent(IThemeEvent* event) override;

    int SetWindowState(WindowStateType value) override;
    void Show() override;
    // Runs a message loop of its own until the window closes; posted theme events keep arriving.
    bool ShowDialog() override;
    void Close() override;
    void Hide() override;
    bool Activate() override;
    void DragMove() override;
    CWnd* GetParentWnd() override;

    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL PreTranslateMessage(MSG* message);
    virtual BOOL OnInitDialog();
    // Enter: the dialog result 1, then close. Escape: close.
    virtual void OnOK();
    virtual void OnCancel();
    virtual void OnSize(UINT type, int width, int height);
    virtual BOOL DestroyWindow();

    // Once the window's elements exist; returns 1.
    virtual int OnLoaded();
    virtual void OnStateChanged();
    virtual void OnActivated();
    virtual void OnDeactivated();
    // Non-zero keeps the window open.
    virtual int OnClosing();
    // Closes the window; a window calls it to close itself.
    virtual void OnClosed();
    virtual void OnUnloaded();
    void SetTitle(const char* title);

    HWND GetSafeHwnd() const;
    // The theme window that made this system window, or null for any other window.
    static CThemeWindowBase* FromHandle(HWND window);

  private:
    struct SWindowState;
    bool EnsureWindow();
    // Builds the window's elements from its markup file once; true when there is none.
    bool LoadMarkup();
    void LayoutToClient();
    void Paint();
    static LRESULT CALLBACK StaticWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    int m_templateId;
    CWnd* m_owner;
    std::unique_ptr<SWindowState> m_state;
};
