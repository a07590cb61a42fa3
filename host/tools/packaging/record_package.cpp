#include "host/tools/packaging/record_package.h"

#include <cstring>

namespace {

constexpr size_t kTrailerSize = 8 + 4 + sizeof kPackageMagic;

void AppendNumber(std::string& bytes, uint64_t value, int width) {
    for (int i = 0; i < width; ++i) {
        bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

uint64_t ReadNumber(const std::string& bytes, size_t at, int width) {
    uint64_t value = 0;
    for (int i = 0; i < width; ++i) {
        value |= static_cast<uint64_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    }
    return value;
}

}  // namespace

std::string BuildPackage(const std::string& programImage, const std::vector<SPackedFile>& files) {
    std::string package = programImage;
    const uint64_t firstFile = package.size();
    for (const SPackedFile& file : files) {
        AppendNumber(package, file.name.size(), 4);
        package += file.name;
        AppendNumber(package, file.bytes.size(), 8);
        package += file.bytes;
    }
    AppendNumber(package, firstFile, 8);
    AppendNumber(package, files.size(), 4);
    package.append(kPackageMagic, sizeof kPackageMagic);
    return package;
}

bool HasPackage(const std::string& bytes) {
    return bytes.size() >= kTrailerSize && std::memcmp(bytes.data() + bytes.size() - sizeof kPackageMagic,
                                                       kPackageMagic, sizeof kPackageMagic) == 0;
}

bool IsSafeRelativePath(const std::string& name) {
    if (name.empty() || name.front() == '\\' || name.front() == '/' || name.find(':') != std::string::npos) {
        return false;
    }
    size_t start = 0;
    while (start <= name.size()) {
        const size_t end = name.find_first_of("\\/", start);
        const std::string part =
            name.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (part.empty() || part == "." || part == "..") {
            return false;
        }
        if (end == std::string::npos) {
            return true;
        }
        start = end + 1;
    }
    return true;
}

bool ReadPackage(const std::string& bytes, std::vector<SPackedFile>& files, std::string& error) {
    files.clear();
    if (!HasPackage(bytes)) {
        error = "no package trailer";
        return false;
    }
    const size_t trailer = bytes.size() - kTrailerSize;
    const uint64_t firstFile = ReadNumber(bytes, trailer, 8);
    const uint64_t count = ReadNumber(bytes, trailer + 8, 4);
    if (firstFile > trailer) {
        error = "the first file lies past the trailer";
        return false;
    }
    size_t at = static_cast<size_t>(firstFile);
    for (uint64_t index = 0; index < count; ++index) {
        if (trailer - at < 4) {
            error = "file " + std::to_string(index) + " is cut off";
            return false;
        }
        const uint64_t nameLength = ReadNumber(bytes, at, 4);
        at += 4;
        if (trailer - at < nameLength + 8) {
            error = "file " + std::to_string(index) + " is cut off";
            return false;
        }
        SPackedFile file;
        file.name = bytes.substr(at, static_cast<size_t>(nameLength));
        at += static_cast<size_t>(nameLength);
        const uint64_t size = ReadNumber(bytes, at, 8);
        at += 8;
        if (trailer - at < size) {
            error = "the bytes of " + file.name + " are cut off";
            return false;
        }
        if (!IsSafeRelativePath(file.name)) {
            error = "a name that leaves the unpack folder: " + file.name;
            return false;
        }
        file.bytes = bytes.substr(at, static_cast<size_t>(size));
        at += static_cast<size_t>(size);
        files.push_back(std::move(file));
    }
    if (at != trailer) {
        error = "bytes left between the last file and the trailer";
        return false;
    }
    return true;
}
