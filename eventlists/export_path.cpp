#include "eventlists/export_path.h"

#include <cstring>

#include "platform/window/win32.h"

namespace {

constexpr char kReplacement = '_';
constexpr const char kForbidden[] = "\\/:*?\"<>|";

bool IsForbidden(unsigned char ch) {
    return ch < 0x20 || std::strchr(kForbidden, ch) != nullptr;
}

}  // namespace

CString ExportFolder(const CString& root, const CString& deviceName) {
    CString name;
    const char* text = deviceName.GetString();
    for (int i = 0; text[i] != '\0'; ++i) {
        const auto ch = static_cast<unsigned char>(text[i]);
        // A double-byte character keeps both bytes: its second byte may look like a backslash.
        if (IsDBCSLeadByteEx(936, ch) && text[i + 1] != '\0') {
            name += text[i];
            name += text[++i];
            continue;
        }
        name += IsForbidden(ch) ? kReplacement : text[i];
    }
    name.Trim();
    // Dots alone name the folder itself or its parent; a trailing dot is dropped by the system.
    if (name.IsEmpty() || name.SpanIncluding(".") == name || name.Right(1) == ".") {
        name += kReplacement;
    }
    return root + name + "\\";
}

CString ExportFileName(const CString& folder, const COleDateTime& localTime) {
    return folder + "EventList_" + localTime.Format("%Y%m%d%H%M%S") + ".xls";
}
