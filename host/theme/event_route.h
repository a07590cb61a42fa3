#pragma once
#include "frame/model/theme_element.h"

// Delivers an event raised by source, at once, on the UI thread: to source and then to each of its
// parents in turn, each element's handlers first and then the element's own OnEvent. So the user
// control, content control or window whose markup holds the raising element hears of it, whether or
// not it added itself as a handler. No handler hears one event twice, and an element that goes while the
// event travels is skipped.
void RaiseThemeEvent(IThemeElement* source, IThemeEvent* event);
