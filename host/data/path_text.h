#pragma once
#include "platform/window/cstring.h"

// True when the text's last character is "\" or "/". Read by character, never by byte: in code page 936
// the second byte of a character may be 0x5C, as in "誠", and is no separator.
bool EndsWithPathSeparator(const CString& text);
