#include "host/tools/support/stand_in_failure.h"

#include <string>

#include "platform/window/win32.h"

namespace {

bool SameNoCase(const std::string& a, const char* b) {
    return lstrcmpiA(a.c_str(), b) == 0;
}

std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) {
        return std::string();
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

constexpr DWORD kHoldPollMs = 20;

std::string Variable(const char* name) {
    char value[1024] = {};
    const DWORD length = GetEnvironmentVariableA(name, value, sizeof value);
    return length > 0 && length < sizeof value ? std::string(value) : std::string();
}

bool NamesTool(const char* variable, const char* toolName) {
    const std::string names = Variable(variable);
    size_t start = 0;
    while (start <= names.size()) {
        const size_t comma = names.find(',', start);
        const std::string name =
            Trimmed(names.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (SameNoCase(name, toolName) || SameNoCase(name, "all")) {
            return true;
        }
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    return false;
}

}  // namespace

bool IsMadeToFail(const char* toolName) {
    return NamesTool(kSiblingFailVariable, toolName);
}

void WaitWhileHeld(const char* toolName) {
    const std::string hold = Variable(kSiblingHoldVariable);
    if (hold.empty() || !NamesTool(kSiblingHoldToolsVariable, toolName)) {
        return;
    }
    for (DWORD waited = 0;
         waited < kSiblingHoldMs && GetFileAttributesA(hold.c_str()) != INVALID_FILE_ATTRIBUTES;
         waited += kHoldPollMs) {
        Sleep(kHoldPollMs);
    }
}
