#pragma once
// Whether a file or folder of that name is there, asked of Windows itself: the client's system
// helpers have no such question.

#include "platform/window/win32.h"

inline bool PathExists(const char* path) {
    return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES;
}
