#pragma once
#include "frame/model/theme_event.h"
#include "platform/window/win32.h"

// Events the framework's own controls raise. The name is the raising element's name.

// A mouse action on an element, first integer the code, second the packed client point.
class CThemeEventMouse : public IThemeEvent {
  public:
    static constexpr int kClick = 1000;
    static constexpr int kDoubleClick = 1001;
    static constexpr int kRightClick = 1004;
    CThemeEventMouse() { SetEventType("CThemeEventMouse"); }
};

// A click of a button, a mouse event of code kClick whose second integer is the button's check state
// after the click. A combo box raises it too when a text is chosen, the first integer then the index.
class CThemeEventButton : public CThemeEventMouse {
  public:
    CThemeEventButton() {
        SetEventType("CThemeEventButton");
        SetParam1(kClick);
    }
};

// A slider or scroll bar was used, the first integer one of the codes below, the second the value
// truncated. A step is left to the listener: the scroll bar's value stays where it was.
class CThemeEventSlider : public IThemeEvent {
  public:
    static constexpr int kValueChanged = 0;
    static constexpr int kStepTowardsMinimum = 2;
    static constexpr int kStepTowardsMaximum = 3;
    static constexpr int kDragEnded = 8;
    CThemeEventSlider() { SetEventType("CThemeEventSlider"); }
};
