#include "mosaic/grid_layout_file.h"

#include <array>
#include <cstdint>

#include "platform/data/data_environment.h"

namespace grid_layout_file {
namespace {

constexpr int kFieldCount = 4;
constexpr int kFieldBytes = 4;
constexpr DWORD kFileBytes = kFieldCount * kFieldBytes;
constexpr int kBitsPerByte = 8;
constexpr uint32_t kByteMask = 0xFF;
// The largest extent of a window, in pixels: the reach of the system's 16-bit window coordinates.
constexpr int64_t kLargestWindowExtent = 32767;

using Bytes = std::array<unsigned char, kFileBytes>;

void PutField(Bytes& bytes, int field, int32_t value) {
    const auto bits = static_cast<uint32_t>(value);
    for (int i = 0; i < kFieldBytes; ++i) {
        bytes[field * kFieldBytes + i] = static_cast<unsigned char>((bits >> (i * kBitsPerByte)) & kByteMask);
    }
}

int32_t GetField(const Bytes& bytes, int field) {
    uint32_t bits = 0;
    for (int i = 0; i < kFieldBytes; ++i) {
        bits |= static_cast<uint32_t>(bytes[field * kFieldBytes + i]) << (i * kBitsPerByte);
    }
    return static_cast<int32_t>(bits);
}

}  // namespace

CString DefaultPath() {
    return CDataEnvironment::GetData()->GetPathTemp() + CString(kFileName);
}

bool Write(const CString& path, const RECT& client) {
    Bytes bytes{};
    PutField(bytes, 0, client.left);
    PutField(bytes, 1, client.top);
    PutField(bytes, 2, client.right);
    PutField(bytes, 3, client.bottom);
    HANDLE file = CreateFileA(path.GetString(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    DWORD written = 0;
    const BOOL ok = WriteFile(file, bytes.data(), kFileBytes, &written, nullptr);
    CloseHandle(file);
    return ok != FALSE && written == kFileBytes;
}

std::optional<RECT> Read(const CString& path) {
    HANDLE file = CreateFileA(path.GetString(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return std::nullopt;
    }
    Bytes bytes{};
    DWORD read = 0;
    const BOOL ok = ReadFile(file, bytes.data(), kFileBytes, &read, nullptr);
    CloseHandle(file);
    if (ok == FALSE || read != kFileBytes) {
        return std::nullopt;
    }
    return RECT{GetField(bytes, 0), GetField(bytes, 1), GetField(bytes, 2), GetField(bytes, 3)};
}

bool IsClientArea(const RECT& area) {
    // In 64 bits: the difference of two 32-bit fields may not fit 32.
    const int64_t width = int64_t{area.right} - area.left;
    const int64_t height = int64_t{area.bottom} - area.top;
    return width > 0 && height > 0 && width <= kLargestWindowExtent && height <= kLargestWindowExtent;
}

}  // namespace grid_layout_file
