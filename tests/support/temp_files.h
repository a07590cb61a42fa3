#pragma once
// Files for tests, through the Windows calls, so that the paths are Windows paths in both builds (the
// sanitizer build's C++ library would take them for Unix paths).

#include <mutex>
#include <set>
#include <string>

#include "platform/window/win32.h"

namespace test_support {

// Deletes everything below a folder (named with its backslash), leaving the folder itself.
inline void EmptyFolder(const std::string& folder) {
    WIN32_FIND_DATAA entry{};
    HANDLE search = FindFirstFileA((folder + "*").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE) {
        return;
    }
    do {
        const std::string name = entry.cFileName;
        if (name == "." || name == "..") {
            continue;
        }
        if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
            EmptyFolder(folder + name + "\\");
            RemoveDirectoryA((folder + name).c_str());
        } else {
            SetFileAttributesA((folder + name).c_str(), FILE_ATTRIBUTE_NORMAL);
            DeleteFileA((folder + name).c_str());
        }
    } while (FindNextFileA(search, &entry));
    FindClose(search);
}

inline void RemoveFolderTree(const std::string& folder) {
    EmptyFolder(folder);
    RemoveDirectoryA(folder.c_str());
}

// A folder below the temporary folder, ending with a backslash, the same for every call of one name in
// a process. Wine gives process ids again, so what an earlier process of the same id left there is
// deleted the first time.
inline std::string MakeTempFolder(const std::string& name) {
    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    const std::string folder = std::string(temp) + name + "-" + std::to_string(GetCurrentProcessId()) + "\\";
    static std::mutex guard;
    static std::set<std::string> made;
    {
        const std::lock_guard<std::mutex> lock(guard);
        if (made.insert(folder).second) {
            RemoveFolderTree(folder);
        }
    }
    CreateDirectoryA(folder.c_str(), nullptr);
    return folder;
}

inline bool WriteTextFile(const std::string& path, const std::string& text) {
    HANDLE file =
        CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    DWORD written = 0;
    const BOOL ok = WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    CloseHandle(file);
    return ok && written == text.size();
}

// The whole file, whatever bytes it holds; empty when it cannot be read. Others may be writing it.
inline std::string ReadTextFile(const std::string& path) {
    std::string bytes;
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return bytes;
    }
    char chunk[4096];
    DWORD read = 0;
    while (ReadFile(file, chunk, sizeof chunk, &read, nullptr) && read > 0) {
        bytes.append(chunk, read);
    }
    CloseHandle(file);
    return bytes;
}

}  // namespace test_support
