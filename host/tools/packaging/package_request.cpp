#include "host/tools/packaging/package_request.h"

#include <array>

#include "platform/window/win32.h"

namespace {

constexpr std::array<const char*, 3> kFieldNames = {"Key", "Record", "Output"};
constexpr const char* kPackageExtension = ".exe";

bool EndsWithNoCase(const std::string& text, const char* ending) {
    const std::string tail = ending;
    return text.size() > tail.size() &&
           lstrcmpiA(text.substr(text.size() - tail.size()).c_str(), ending) == 0;
}

}  // namespace

bool ParsePackageRequest(const std::string& parameters, SPackageRequest& request, std::string& error) {
    std::string text = parameters;
    // A starter may quote the whole text as one argument.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
        text = text.substr(1, text.size() - 2);
    }
    std::array<std::string*, 3> values = {&request.key, &request.record, &request.output};
    size_t position = 0;
    for (size_t field = 0; field < kFieldNames.size(); ++field) {
        const std::string prefix = std::string(kFieldNames[field]) + "=";
        if (text.compare(position, prefix.size(), prefix) != 0) {
            error = "expected " + prefix + " at column " + std::to_string(position + 1);
            return false;
        }
        const size_t end = text.find(';', position + prefix.size());
        if (end == std::string::npos) {
            error = std::string(kFieldNames[field]) + " is not ended by ';'";
            return false;
        }
        *values[field] = text.substr(position + prefix.size(), end - position - prefix.size());
        position = end + 1;
    }
    if (text.find_first_not_of(" \t", position) != std::string::npos) {
        error = "text after Output: " + text.substr(position);
        return false;
    }
    if (request.record.empty()) {
        error = "empty Record";
        return false;
    }
    if (!EndsWithNoCase(request.output, kPackageExtension)) {
        error = "Output is not a program name ending in .exe: " + request.output;
        return false;
    }
    return true;
}
