#pragma once
#include "frame/model/theme_event.h"

// Events the framework's own controls raise. The name is the raising element's name.

// A click of a button; the first integer is the button's check state after the click.
class CThemeEventButton : public IThemeEvent {
  public:
    CThemeEventButton() { SetEventType("CThemeEventButton"); }
};

// A slider moved: the first integer is one of the codes below, the second the value truncated.
class CThemeEventSlider : public IThemeEvent {
  public:
    static constexpr int kValueChanged = 1;
    static constexpr int kDragEnded = 2;
    CThemeEventSlider() { SetEventType("CThemeEventSlider"); }
};

// A mouse action on an element, first integer the code, second the packed client point.
class CThemeEventMouse : public IThemeEvent {
  public:
    static constexpr int kDoubleClick = 1001;
    static constexpr int kRightClick = 1004;
    CThemeEventMouse() { SetEventType("CThemeEventMouse"); }
};
