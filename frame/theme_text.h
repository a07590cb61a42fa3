#pragma once
#include "platform/window/cstring.h"

class IThemeString;

// The language text of a key; a missing key gives the default, or the key itself when the default is
// empty. Never fails: a resource that is no text counts as missing.
CString GetThemeText(const char* key, const char* defaultText = "");

// The themed message box, modal. ShowMessageBox returns 0; AskMessageBox returns 1 for yes. When the
// box cannot be made, nothing is shown and the question counts as answered no.
int ShowMessageBox(const char* text, const char* caption = "");
int AskMessageBox(const char* text, const char* caption = "");

// A theme text object of the class "sysString" carrying text; the caller owns its reference. Null when
// the class is missing or makes no theme text.
IThemeString* CreateThemeString(const char* text);
