#pragma once
// File and folder helpers of the sibling tools, on the ANSI Win32 calls so that paths in the client's
// code page pass unchanged.
#include <cstdint>
#include <string>
#include <vector>

namespace tool_files {

// A regular file below a folder: its path relative to that folder ("Bus12\\01.264") and its size.
struct SFoundFile {
    std::string relativePath;
    uint64_t size = 0;
};

bool IsFolder(const std::string& path);
bool IsFile(const std::string& path);
// Creates the folder and every missing parent; true when it exists afterwards.
bool CreateFolders(const std::string& path);
// Every regular file below the folder, sub-folders included, sorted by relative path.
std::vector<SFoundFile> ListFiles(const std::string& folder);
// The folder with one trailing backslash.
std::string WithBackslash(std::string folder);
// The part of a path after its last backslash or slash.
std::string FileName(const std::string& path);
// The part of a path up to and including its last backslash or slash; empty when there is none.
std::string FolderOf(const std::string& path);
// The file name without its last extension.
std::string Stem(const std::string& path);
// The full path of the running program or of the library that holds this code.
std::string ModulePath();

bool ReadWholeFile(const std::string& path, std::string& bytes);
// Writes to "path.part" first and renames it over path, so that a reader never sees half a file.
bool WriteWholeFile(const std::string& path, const std::string& bytes);

}  // namespace tool_files
