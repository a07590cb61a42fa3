#pragma once
#include "frame/model/theme_control.h"

// The framework's basic controls, as the module reaches them after finding an element by name.

// A line or a few lines of text; its "Text" property comes from the markup.
class IThemeEleTextBlock : public virtual IThemeControl {
  public:
    virtual CString GetText() = 0;
    virtual int SetText(CString text) = 0;
};

// Anything the operator clicks; classes register under this interface name when they are controls
// the markup places like a button.
class IThemeButton : public virtual IThemeControlContent {};

// A push, check or radio button. A click raises a CThemeEventButton named after the button. The check
// state is 0 or 1; a push button keeps whatever it is given.
class IThemeControlButton : public virtual IThemeButton {
  public:
    virtual int GetCheckState() = 0;
    virtual int SetCheckState(int state) = 0;
};

// A horizontal slider or scroll bar over [minimum, maximum]; the page is the visible span of a scroll
// bar. Moving it raises a CThemeEventSlider.
class IThemeControlSlider : public virtual IThemeControl {
  public:
    virtual double GetMinimum() = 0;
    virtual int SetMinimum(double value) = 0;
    virtual double GetMaximum() = 0;
    virtual int SetMaximum(double value) = 0;
    virtual double GetPage() = 0;
    virtual int SetPage(double value) = 0;
    virtual double GetSliderValue() = 0;
    // Clamped to the range.
    virtual int SetSliderValue(double value) = 0;
};

// A drop-down choice of texts.
class IThemeControlComboBox : public virtual IThemeControl {
  public:
    virtual int AddString(const char* text) = 0;
    virtual int GetCurSel() = 0;
    virtual int SetCurSel(int index) = 0;
};

// A one-line edit field.
class IThemeControlEdit : public virtual IThemeControl {
  public:
    virtual CString GetEditText() = 0;
    virtual int SetEditText(CString text) = 0;
};

// A pop-up that shows its content in a window of its own, below the element it is placed at.
class IThemeControlPopup : public virtual IThemeControlContent {
  public:
    virtual void PlaceAt(IThemeElement* anchor) = 0;
    virtual void Open() = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() = 0;
};

// Pages with a header each; the children of the tab control are its pages.
class IThemeControlTab : public virtual IThemeControl {
  public:
    virtual int GetSelectedIndex() = 0;
    virtual int SetSelectedIndex(int index) = 0;
    virtual int GetPageCount() = 0;
};
