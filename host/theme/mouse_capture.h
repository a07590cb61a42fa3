#pragma once
#include "frame/model/theme_element.h"

// An element that goes while it holds the mouse lets go of it.
void ForgetMouseCapture(IThemeElement* gone);
