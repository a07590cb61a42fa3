#pragma once
// Whole-file reads and writes of the stand-in library, through the system's byte-exact file calls.

#include <string>

namespace data_files {

// The bytes of a file; false when it cannot be opened or read, or is larger than the limit.
bool ReadAll(const char* path, std::string& bytes, size_t limit = size_t{256} << 20);
// Replaces the file with the bytes; false when it cannot be written.
bool WriteAll(const char* path, const std::string& bytes);
bool AppendAll(const char* path, const std::string& bytes);

}  // namespace data_files
