#pragma once
// Zip archives of recordings: written by the sample generator, unpacked when the operator opens one.

#include <string>
#include <vector>

#include "platform/window/cstring.h"

namespace zip_archive {

struct SEntry {
    std::string name;  // relative, "/" between folders
    std::string bytes;
};

// Writes the entries, deflated, with one fixed time stamp so that the same entries give the same bytes.
bool Write(const char* path, const std::vector<SEntry>& entries);

enum class EUnpack {
    Done,
    Damaged,  // not a zip archive, or an entry fails to inflate or its checksum
    Escapes,  // an entry's name would land outside the folder; nothing was written
    WriteFailed,
};

// True for a name that stays below the folder it is unpacked into: relative, no drive, no "..".
bool IsSafeEntryName(const std::string& name);

// Unpacks every entry below the folder (which ends with a backslash and is made when missing). Every name
// is checked before the first byte is written; a failure part-way removes what was unpacked.
EUnpack Unpack(const char* path, const CString& folder);

}  // namespace zip_archive
