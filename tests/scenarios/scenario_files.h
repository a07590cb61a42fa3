#pragma once
#include <cstdint>
#include <string>
#include <vector>

// What a scenario reads of the files the operator takes away. Windows paths throughout.
namespace scenario_files {

// Makes `to` (ending with a backslash) hold copies of the files of `from` whose names match the pattern,
// and with `below` of its subfolders whole. Copies, not links: Wine will not remove a link to a library
// that a running program has loaded, and a linked file written by one would change the other.
bool CopyFolder(const std::string& from, const std::string& to, const char* pattern, bool below);

// The paths of the files in a folder whose names match the pattern ("PB_*.bmp"), in name order; with
// `below`, those of its subfolders too.
std::vector<std::string> Find(const std::string& folder, const char* pattern, bool below = false);

// Until the file exists and its size has stopped growing between two looks, the client's messages
// handled meanwhile; false after the time.
bool WaitForWholeFile(const std::string& path, uint32_t timeoutMs);

// A picture file as a reader opens it: uncompressed 24- or 32-bit, rows from the top, 0x00RRGGBB.
struct SBitmap {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    int DistinctColours() const;
};

// False, with the reason, for a file that is no such picture or whose header does not fit its size.
bool ReadBitmap(const std::string& path, SBitmap& bitmap, std::string& error);

// The rows of a table that the export wrote, each as the texts of its cells joined by tabs; the heading
// row first.
std::vector<std::string> TableRows(const std::string& html);

// Empties the folders that a client writes back into its user's configuration once it has used them
// (snapshots, exports, the recording folder): a configuration copied from the program folder may
// carry another test program's, and a scenario's files belong in its own folders.
void ForgetWrittenFolders(const std::string& userIni);

}  // namespace scenario_files
