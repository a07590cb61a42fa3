#include "host/tools/segment_export/video_abstract.h"

#include <mutex>
#include <string>

#include "host/tools/support/stand_in_failure.h"
#include "host/tools/support/tool_files.h"
#include "host/tools/support/tool_log.h"

namespace {

constexpr const char* kToolName = "Reelgate";
constexpr const char* kLogName = "Reelgate.log";
constexpr int kLowestPort = 1;
constexpr int kHighestPort = 65535;

bool IsDottedAddress(const std::string& text) {
    int parts = 0;
    size_t start = 0;
    while (true) {
        const size_t dot = text.find('.', start);
        const std::string part =
            text.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (part.empty() || part.size() > 3 || part.find_first_not_of("0123456789") != std::string::npos ||
            std::stoi(part) > 255) {
            return false;
        }
        ++parts;
        if (dot == std::string::npos) {
            return parts == 4;
        }
        start = dot + 1;
    }
}

// Why the call is refused, or empty when it is acceptable.
std::string RefusalReason(const std::string& path, const std::string& address, int port) {
    if (!tool_files::IsFile(path)) {
        return "no such file";
    }
    if (!IsDottedAddress(address)) {
        return "not an IPv4 address";
    }
    if (port < kLowestPort || port > kHighestPort) {
        return "port outside 1..65535";
    }
    return std::string();
}

std::mutex s_logLock;  // callers may come from several threads; the log lines must not mix

}  // namespace

extern "C" int __cdecl OpenVideoAbstractFile(const char* filePath, const char* ipAddress, int port) {
    try {
        const std::string path = filePath != nullptr ? filePath : "";
        const std::string address = ipAddress != nullptr ? ipAddress : "";
        std::string reason = RefusalReason(path, address, port);
        int result = reason.empty() ? kVideoAbstractAccepted : kVideoAbstractRefused;
        if (result == kVideoAbstractAccepted && IsMadeToFail(kToolName)) {
            reason = std::string("told to fail by ") + kSiblingFailVariable;
            result = kVideoAbstractFailed;
        }
        const std::string outcome = result == kVideoAbstractAccepted  ? std::string("accepted")
                                    : result == kVideoAbstractRefused ? "refused: " + reason
                                                                      : "failed: " + reason;
        const std::lock_guard lock(s_logLock);
        CToolLog(tool_files::FolderOf(tool_files::ModulePath()) + kLogName)
            .Write("file=" + path + "; ip=" + address + "; port=" + std::to_string(port) + "; " + outcome);
        return result;
    } catch (...) {
        return kVideoAbstractFailed;
    }
}
