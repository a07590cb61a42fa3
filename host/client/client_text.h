#pragma once
#include "platform/window/cstring.h"

// The text of a language key in the theme's current table, or fallback when the table has none.
CString ClientText(const char* key, const char* fallback);

// Text of the client's code page 936 as UTF-8, and back; what cannot be converted is dropped.
CString ClientTextToUtf8(const CString& text);
