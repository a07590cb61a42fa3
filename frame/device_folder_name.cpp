#include "frame/device_folder_name.h"

#include <array>
#include <cstring>

#include "platform/window/win32.h"

namespace {

constexpr UINT kClientCodePage = 936;
constexpr int kMaxNameBytes = 100;
constexpr char kReplacement = '_';
// Besides what Windows refuses in a name: ';' ends a value of the packaging tool's parameter text.
constexpr const char kRefused[] = "<>:\"/\\|?*;";
constexpr std::array<const char*, 4> kReservedNames{{"CON", "PRN", "AUX", "NUL"}};

// The second byte of a double-byte character of code page 936.
constexpr unsigned char kFirstTrailByte = 0x40;
constexpr unsigned char kLastTrailByte = 0xFE;
constexpr unsigned char kNotATrailByte = 0x7F;

bool IsTrailByte(char value) {
    const auto byte = static_cast<unsigned char>(value);
    return byte >= kFirstTrailByte && byte <= kLastTrailByte && byte != kNotATrailByte;
}

bool IsRefused(unsigned char byte) {
    return byte < 0x20 || std::strchr(kRefused, byte) != nullptr;
}

bool IsReservedName(const CString& name) {
    CString stem = name;
    const int dot = stem.Find('.');
    if (dot >= 0) {
        stem = stem.Left(dot);
    }
    stem.MakeUpper();
    for (const char* reserved : kReservedNames) {
        if (stem == reserved) {
            return true;
        }
    }
    return stem.GetLength() == 4 && stem[3] >= '1' && stem[3] <= '9' &&
           (stem.Left(3) == "COM" || stem.Left(3) == "LPT");
}

}  // namespace

CString DeviceFolderName(const CString& deviceName) {
    CString safe;
    const char* text = deviceName.GetString();
    for (int i = 0; text[i] != '\0' && safe.GetLength() < kMaxNameBytes;) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (IsDBCSLeadByteEx(kClientCodePage, byte) && IsTrailByte(text[i + 1])) {
            if (safe.GetLength() + 2 > kMaxNameBytes) {
                break;
            }
            safe += text[i];
            safe += text[i + 1];
            i += 2;
            continue;
        }
        // A lead byte without its trail byte (a name cut mid-character) would take the '"' or '\\' that
        // follows the name in a command line or a path as its trail byte.
        safe += IsRefused(byte) || IsDBCSLeadByteEx(kClientCodePage, byte) ? kReplacement : text[i];
        ++i;
    }
    safe.TrimRight(" .");
    if (safe.IsEmpty()) {
        return CString(kReplacement);
    }
    return IsReservedName(safe) ? CString(kReplacement) + safe : safe;
}
