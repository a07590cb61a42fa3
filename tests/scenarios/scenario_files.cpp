#include "tests/scenarios/scenario_files.h"

#include <algorithm>
#include <set>

#include "platform/window/win32.h"
#include "tests/support/message_pump.h"
#include "tests/support/temp_files.h"

namespace scenario_files {

namespace {

constexpr size_t kFileHeaderBytes = 14;
constexpr size_t kInfoHeaderBytes = 40;
constexpr DWORD kGrowthLookMs = 200;

uint32_t Field(const std::string& bytes, size_t offset, size_t size) {
    uint32_t value = 0;
    for (size_t i = 0; i < size && offset + i < bytes.size(); ++i) {
        value |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[offset + i])) << (8 * i);
    }
    return value;
}

int64_t FileSize(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) {
        return -1;
    }
    return (static_cast<int64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

// The text of a cell with its tags dropped and the entities the writer uses turned back.
std::string CellText(const std::string& cell) {
    std::string text;
    bool inTag = false;
    for (char c : cell) {
        if (c == '<') {
            inTag = true;
        } else if (c == '>') {
            inTag = false;
        } else if (!inTag) {
            text += c;
        }
    }
    const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&amp;", "&"}};
    for (const auto& [entity, plain] : entities) {
        for (size_t at; (at = text.find(entity)) != std::string::npos;) {
            text.replace(at, std::char_traits<char>::length(entity), plain);
        }
    }
    return text;
}

}  // namespace

bool CopyFolder(const std::string& from, const std::string& to, const char* pattern, bool below) {
    CreateDirectoryA(to.c_str(), nullptr);
    bool copied = true;
    WIN32_FIND_DATAA entry{};
    HANDLE search = FindFirstFileA((from + pattern).c_str(), &entry);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::string name = entry.cFileName;
            if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
                const std::string source = from + name;
                const std::string target = to + name;
                copied = CopyFileA(source.c_str(), target.c_str(), FALSE) && copied;
            }
        } while (FindNextFileA(search, &entry));
        FindClose(search);
    }
    if (below) {
        search = FindFirstFileA((from + "*").c_str(), &entry);
        if (search != INVALID_HANDLE_VALUE) {
            do {
                const std::string name = entry.cFileName;
                if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 && name != "." && name != "..") {
                    copied = CopyFolder(from + name + "\\", to + name + "\\", "*", true) && copied;
                }
            } while (FindNextFileA(search, &entry));
            FindClose(search);
        }
    }
    return copied;
}

std::vector<std::string> Find(const std::string& folder, const char* pattern, bool below) {
    std::vector<std::string> found;
    WIN32_FIND_DATAA entry{};
    HANDLE search = FindFirstFileA((folder + pattern).c_str(), &entry);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
                found.push_back(folder + entry.cFileName);
            }
        } while (FindNextFileA(search, &entry));
        FindClose(search);
    }
    if (below) {
        search = FindFirstFileA((folder + "*").c_str(), &entry);
        if (search != INVALID_HANDLE_VALUE) {
            do {
                const std::string name = entry.cFileName;
                if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 && name != "." && name != "..") {
                    const std::vector<std::string> deeper = Find(folder + name + "\\", pattern, true);
                    found.insert(found.end(), deeper.begin(), deeper.end());
                }
            } while (FindNextFileA(search, &entry));
            FindClose(search);
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

bool WaitForWholeFile(const std::string& path, uint32_t timeoutMs) {
    int64_t lastSize = -1;
    ULONGLONG lastLook = 0;
    return test_support::PumpUntil(
        [&] {
            const ULONGLONG now = GetTickCount64();
            if (now - lastLook < kGrowthLookMs) {
                return false;
            }
            lastLook = now;
            const int64_t size = FileSize(path);
            const bool settled = size > 0 && size == lastSize;
            lastSize = size;
            return settled;
        },
        timeoutMs);
}

int SBitmap::DistinctColours() const {
    return static_cast<int>(std::set<uint32_t>(pixels.begin(), pixels.end()).size());
}

bool ReadBitmap(const std::string& path, SBitmap& bitmap, std::string& error) {
    const std::string bytes = test_support::ReadTextFile(path);
    if (bytes.size() < kFileHeaderBytes + kInfoHeaderBytes || bytes.compare(0, 2, "BM") != 0) {
        error = "no bitmap file";
        return false;
    }
    if (Field(bytes, 2, 4) != bytes.size()) {
        error = "the header gives " + std::to_string(Field(bytes, 2, 4)) + " bytes, the file has " +
                std::to_string(bytes.size());
        return false;
    }
    const auto width = static_cast<int32_t>(Field(bytes, 18, 4));
    const auto height = static_cast<int32_t>(Field(bytes, 22, 4));
    const uint32_t bits = Field(bytes, 28, 2);
    const uint32_t offset = Field(bytes, 10, 4);
    if (width <= 0 || height == 0 || (bits != 24 && bits != 32) || Field(bytes, 30, 4) != 0) {
        error = "an unexpected picture: " + std::to_string(width) + "x" + std::to_string(height) + ", " +
                std::to_string(bits) + " bits";
        return false;
    }
    const int rows = height < 0 ? -height : height;
    const size_t stride = ((static_cast<size_t>(width) * bits + 31) / 32) * 4;
    if (offset + stride * rows > bytes.size()) {
        error = "the pixels run past the end of the file";
        return false;
    }
    bitmap.width = width;
    bitmap.height = rows;
    bitmap.pixels.assign(static_cast<size_t>(width) * rows, 0);
    for (int y = 0; y < rows; ++y) {
        const size_t row = offset + stride * static_cast<size_t>(height < 0 ? y : rows - 1 - y);
        for (int x = 0; x < width; ++x) {
            const size_t at = row + static_cast<size_t>(x) * (bits / 8);
            bitmap.pixels[static_cast<size_t>(y) * width + x] = Field(bytes, at, 3);
        }
    }
    return true;
}

std::vector<std::string> TableRows(const std::string& html) {
    std::vector<std::string> rows;
    for (size_t start = html.find("<tr"); start != std::string::npos; start = html.find("<tr", start + 1)) {
        const size_t end = html.find("</tr>", start);
        const std::string row =
            html.substr(start, end == std::string::npos ? std::string::npos : end - start);
        std::string joined;
        bool first = true;
        for (size_t cell = row.find("<t", 1); cell != std::string::npos; cell = row.find("<t", cell + 1)) {
            const size_t open = row.find('>', cell);
            const size_t close = row.find("</t", open);
            if (open == std::string::npos || close == std::string::npos) {
                break;
            }
            joined += (first ? "" : "\t") + CellText(row.substr(open + 1, close - open - 1));
            first = false;
        }
        rows.push_back(joined);
    }
    return rows;
}

void ForgetWrittenFolders(const std::string& userIni) {
    WritePrivateProfileStringA("System", "SaveImage", "", userIni.c_str());
    WritePrivateProfileStringA("PlayBack", "ExportLogPath", "", userIni.c_str());
    WritePrivateProfileStringA("Playback", "SaveClip", "", userIni.c_str());
}

}  // namespace scenario_files
