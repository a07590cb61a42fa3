#pragma once
#include "platform/window/win32.h"

// A column width laid out for a small font, made to fit the list's actual font: a larger font widens
// the column in proportion, and the column is never narrower than its header caption. Without a list
// window the width stays as it is.
int FitColumnWidth(HWND list, const char* header, int width);
