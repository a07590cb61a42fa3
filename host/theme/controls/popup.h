#pragma once
#include "frame/theme_templates.h"
#include <memory>

#include "platform/theme/theme_control_content_base.h"
#include "platform/theme/theme_controls.h"

class CPopupWindow;

// Content shown in a window of its own below an anchor element ("Popup"). In its parent's layout it
// takes no room and paints nothing. It closes on a press outside it, when another window than its owner
// takes the activation, when the application loses it, on Escape, or by Close.
class CThemePopup final : public CThemeControlContent<CThemePopup, IThemeControlPopup> {
  public:
    CThemePopup();
    ~CThemePopup() override;

    void PlaceAt(IThemeElement* anchor) override { m_anchor = anchor; }
    void Open() override;
    void Close() override;
    bool IsOpen() override;
    int DestroyElement() override;
    CSize Measure(CSize available) override;
    void Arrange(CRect rect) override;
    void Render(CDC* dc) override;
    CWnd* GetParentWnd() override;

    // Called by the popup's window.
    void PaintWindow(CDC* dc);
    void LayoutWindow();

  private:
    bool EnsureWindow();

    IThemeElement* m_anchor = nullptr;
    std::unique_ptr<CPopupWindow> m_window;
};
