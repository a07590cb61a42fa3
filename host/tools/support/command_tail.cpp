#include "host/tools/support/command_tail.h"

std::string CommandTail(const char* commandLine) {
    if (commandLine == nullptr) {
        return std::string();
    }
    const std::string line = commandLine;
    size_t position = 0;
    if (!line.empty() && line[0] == '"') {
        const size_t closing = line.find('"', 1);
        position = closing == std::string::npos ? line.size() : closing + 1;
    } else {
        position = line.find_first_of(" \t");
        position = position == std::string::npos ? line.size() : position;
    }
    const size_t first = line.find_first_not_of(" \t", position);
    return first == std::string::npos ? std::string() : line.substr(first);
}
