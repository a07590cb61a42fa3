#pragma once
// Texts of the form "a;b;c" in the tab definitions and the frame information: the parts between the
// separators, where a missing part reads as empty.

#include <cstddef>
#include <vector>

#include "platform/window/cstring.h"
#include "platform/window/win32.h"

namespace timeline_text {

// One walk over the text. Searching anew from each part's start would walk the text from its beginning
// every time (a start inside a double-byte character has to be found first), which made a long list
// from the video engine take seconds.
inline std::vector<CString> SplitParts(const CString& text, char separator) {
    constexpr UINT kClientCodePage = 936;
    std::vector<CString> parts;
    const char* const bytes = text.GetString();
    const int length = text.GetLength();
    int start = 0;
    for (int at = 0; at < length; ++at) {
        if (IsDBCSLeadByteEx(kClientCodePage, static_cast<BYTE>(bytes[at])) && at + 1 < length) {
            ++at;  // a trail byte is never a separator
        } else if (bytes[at] == separator) {
            parts.emplace_back(bytes + start, at - start);
            start = at + 1;
        }
    }
    parts.emplace_back(bytes + start, length - start);
    return parts;
}

inline CString Part(const std::vector<CString>& parts, std::size_t index) {
    return index < parts.size() ? parts[index] : CString();
}

}  // namespace timeline_text
