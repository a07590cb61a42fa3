#include "host/tools/support/tool_log.h"

#include <cstdio>

#include "platform/window/win32.h"

bool CToolLog::Write(const std::string& line) const {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d %02d:%02d:%02d ", now.wYear, now.wMonth, now.wDay,
                  now.wHour, now.wMinute, now.wSecond);
    // Binary mode: the log keeps Windows line ends whoever reads it.
    std::FILE* file = std::fopen(m_path.c_str(), "ab");
    if (file == nullptr) {
        return false;
    }
    const bool written =
        std::fputs(stamp, file) >= 0 && std::fputs(line.c_str(), file) >= 0 && std::fputs("\r\n", file) >= 0;
    return std::fclose(file) == 0 && written;
}
