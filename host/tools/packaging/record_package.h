#pragma once
// The self-playing package: a copy of the packaging program followed by the recorded files and a
// trailer. Started, the copy finds the trailer in its own file and unpacks the files instead of packing.
//
// Layout after the program image, all numbers little-endian:
//   per file: name length (uint32), name (relative path, backslashes), size (uint64), the bytes;
//   trailer:  offset of the first file (uint64), file count (uint32), kPackageMagic (8 bytes).
#include <cstdint>
#include <string>
#include <vector>

constexpr char kPackageMagic[8] = {'K', 'Z', 'R', 'E', 'C', 'P', 'K', '1'};

struct SPackedFile {
    std::string name;  // relative path below the recorded folder
    std::string bytes;
};

// The program image with the files appended.
std::string BuildPackage(const std::string& programImage, const std::vector<SPackedFile>& files);
// True when the bytes end in a package trailer.
bool HasPackage(const std::string& bytes);
// The files of a package; false for a damaged package or a name that would leave the unpack folder.
bool ReadPackage(const std::string& bytes, std::vector<SPackedFile>& files, std::string& error);
// A relative path that stays below its folder: no drive, no root, no "." or ".." part.
bool IsSafeRelativePath(const std::string& name);
