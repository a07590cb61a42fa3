#pragma once
#include <vector>

#include "platform/window/cstring.h"

// What an opened file is, by the kind digit of the user's file-type table.
enum class EOpenFileKind : int {
    None = -1,
    Single = 0,
    Zip = 1,
    Gps = 2,
};

// The extension of a path: what follows its last ".", or the whole path without one; upper-cased.
CString FileExtension(const CString& path);
// The kind the table gives the extension: the character that follows the extension's first occurrence
// in the table and one separator. An extension the table lacks, or whose kind would lie beyond the
// table's end, has none.
EOpenFileKind FileKindOf(const CString& path, const CString& table);
// The extensions the file chooser offers: the first field of every record of the table
// ("264,0;ZIP,1;GPS,2"), in order; empty records offer nothing.
std::vector<CString> OfferedExtensions(const CString& table);
