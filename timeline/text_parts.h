#pragma once
// Texts of the form "a;b;c" in the tab definitions and the frame information: the parts between the
// separators, where a missing part reads as empty.

#include <cstddef>
#include <vector>

#include "platform/window/cstring.h"

namespace timeline_text {

inline std::vector<CString> SplitParts(const CString& text, char separator) {
    std::vector<CString> parts;
    int start = 0;
    for (int at = text.Find(separator); at != -1; at = text.Find(separator, start)) {
        parts.push_back(text.Mid(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.Mid(start));
    return parts;
}

inline CString Part(const std::vector<CString>& parts, std::size_t index) {
    return index < parts.size() ? parts[index] : CString();
}

}  // namespace timeline_text
