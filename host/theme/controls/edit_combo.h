#pragma once
#include "host/theme/controls/windowed_control.h"
#include "platform/theme/theme_controls.h"
#include "platform/window/controls.h"

// A one-line edit field over the system's edit control ("Edit"); "Text" gives its first text.
class CThemeEdit final : public TWindowedControl<CThemeEdit, CEdit, IThemeControlEdit> {
  public:
    CString GetEditText() override;
    int SetEditText(CString text) override;
    // Draws its frame in the theme's border colour.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  protected:
    bool CreateControl(CWnd& parent) override;

  private:
    TProperty<&CThemeEdit::SetEditText> m_text{this, "Text"};
};

// A drop-down list of texts over the system's combo box ("ComboBox"). Choosing a text raises a
// CThemeEventButton named after the combo box, its first integer the chosen index. The field is drawn
// by the theme; the drop-down list takes the theme's colours.
class CThemeComboBox final : public TWindowedControl<CThemeComboBox, CComboBox, IThemeControlComboBox> {
  public:
    int AddString(const char* text) override;
    int GetCurSel() override;
    int SetCurSel(int index) override;
    bool OnReflectedCommand(UINT code, LRESULT& result) override;
    // The window reaches below the element by the height of its drop-down list.
    void SyncWindow() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  protected:
    bool CreateControl(CWnd& parent) override;

  private:
    void PaintField();
};
