#pragma once
#include <cstddef>

// Copies text into a fixed field, always zero-terminated. Text that does not fit is cut before the
// character that would overrun, never inside a double-byte character of code page 936. True when the
// whole text fitted.
bool CopyFixedText(char* field, std::size_t size, const char* text);

template <std::size_t N>
bool CopyFixedText(char (&field)[N], const char* text) {
    return CopyFixedText(field, N, text);
}
