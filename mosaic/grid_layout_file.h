#pragma once
#include <optional>

#include "platform/window/cstring.h"
#include "platform/window/win32.h"

// The small file through which one grid editor hands its client rectangle to the next: exactly 16
// bytes, left, top, right and bottom as 32-bit signed little-endian integers, no text translation.
namespace grid_layout_file {

inline constexpr const char kFileName[] = "_masaic.dat";

// The file in the client's temporary folder.
CString DefaultPath();
bool Write(const CString& path, const RECT& client);
// Nothing when the file cannot be opened or holds fewer than 16 bytes.
std::optional<RECT> Read(const CString& path);

}  // namespace grid_layout_file
