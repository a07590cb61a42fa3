#include "host/tools/support/tool_files.h"

#include <algorithm>
#include <cstdio>

#include "platform/window/win32.h"

namespace tool_files {

namespace {

bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

// The place of the last separator, walking the text character by character: in code page 936 the
// second byte of a double-byte character may have the value of a backslash.
size_t LastSeparator(const std::string& path) {
    size_t found = std::string::npos;
    for (size_t i = 0; i < path.size(); ++i) {
        if (IsDBCSLeadByte(static_cast<BYTE>(path[i])) && i + 1 < path.size()) {
            ++i;
        } else if (IsSeparator(path[i])) {
            found = i;
        }
    }
    return found;
}

bool EndsWithSeparator(const std::string& path) {
    return !path.empty() && LastSeparator(path) == path.size() - 1;
}

void CollectFiles(const std::string& root, const std::string& relativeFolder,
                  std::vector<SFoundFile>& found) {
    WIN32_FIND_DATAA entry{};
    const HANDLE search = FindFirstFileA((root + relativeFolder + "*").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE) {
        return;
    }
    do {
        const std::string name = entry.cFileName;
        if (name == "." || name == "..") {
            continue;
        }
        if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
            CollectFiles(root, relativeFolder + name + "\\", found);
        } else {
            const uint64_t size = (static_cast<uint64_t>(entry.nFileSizeHigh) << 32) | entry.nFileSizeLow;
            found.push_back({relativeFolder + name, size});
        }
    } while (FindNextFileA(search, &entry));
    FindClose(search);
}

}  // namespace

bool IsFolder(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool IsFile(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool CreateFolders(const std::string& path) {
    std::string folder = path;
    while (EndsWithSeparator(folder)) {
        folder.pop_back();
    }
    if (folder.empty() || IsFolder(folder)) {
        return !folder.empty();
    }
    const std::string parent = FolderOf(folder);
    if (!parent.empty() && parent.size() < folder.size()) {
        CreateFolders(parent);
    }
    return CreateDirectoryA(folder.c_str(), nullptr) != 0 || IsFolder(folder);
}

std::vector<SFoundFile> ListFiles(const std::string& folder) {
    std::vector<SFoundFile> found;
    CollectFiles(WithBackslash(folder), "", found);
    std::sort(found.begin(), found.end(),
              [](const SFoundFile& a, const SFoundFile& b) { return a.relativePath < b.relativePath; });
    return found;
}

std::string WithBackslash(std::string folder) {
    while (EndsWithSeparator(folder)) {
        folder.pop_back();
    }
    return folder + "\\";
}

std::string FileName(const std::string& path) {
    const size_t separator = LastSeparator(path);
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

std::string FolderOf(const std::string& path) {
    const size_t separator = LastSeparator(path);
    return separator == std::string::npos ? std::string() : path.substr(0, separator + 1);
}

std::string Stem(const std::string& path) {
    const std::string name = FileName(path);
    const size_t dot = name.find_last_of('.');
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

std::string ModulePath() {
    HMODULE module = nullptr;
    // The module that holds this function: the program for the tools, the library for the DLL.
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCSTR>(&ModulePath), &module);
    char path[MAX_PATH * 4] = {};
    const DWORD length = GetModuleFileNameA(module, path, sizeof path);
    return std::string(path, length < sizeof path ? length : 0);
}

bool ReadWholeFile(const std::string& path, std::string& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return false;
    }
    bytes.clear();
    char buffer[64 * 1024];
    size_t read = 0;
    while ((read = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        bytes.append(buffer, read);
    }
    const bool ok = std::ferror(file) == 0;
    std::fclose(file);
    return ok;
}

bool WriteWholeFile(const std::string& path, const std::string& bytes) {
    const std::string partial = path + ".part";
    std::FILE* file = std::fopen(partial.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    if (std::fclose(file) != 0 || !written) {
        DeleteFileA(partial.c_str());
        return false;
    }
    if (MoveFileExA(partial.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING) == 0) {
        DeleteFileA(partial.c_str());
        return false;
    }
    return true;
}

}  // namespace tool_files
