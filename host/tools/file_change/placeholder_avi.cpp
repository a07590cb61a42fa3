#include "host/tools/file_change/placeholder_avi.h"

#include <cstdint>

namespace {

void AppendUint32(std::string& bytes, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) {
        bytes.push_back(static_cast<char>((value >> shift) & 0xFF));
    }
}

// One chunk: identifier, little-endian size, the data, and a pad byte to an even length.
void AppendChunk(std::string& bytes, const char* identifier, const std::string& data) {
    bytes.append(identifier, 4);
    AppendUint32(bytes, static_cast<uint32_t>(data.size()));
    bytes += data;
    if (data.size() % 2 != 0) {
        bytes.push_back('\0');
    }
}

std::string ZeroTerminated(const std::string& text) {
    return text + std::string(1, '\0');
}

}  // namespace

std::string BuildPlaceholderAvi(const SPlaceholderAviInfo& info) {
    std::string list = "INFO";
    AppendChunk(list, "INAM", ZeroTerminated(info.title));
    AppendChunk(list, "ISFT", ZeroTerminated(kPlaceholderSoftware));
    AppendChunk(list, "ICMT", ZeroTerminated(info.comment));

    std::string form = "AVI ";
    AppendChunk(form, "LIST", list);

    std::string file;
    AppendChunk(file, "RIFF", form);
    return file;
}
