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
// Whether a rectangle read back can be a window's client area: a width and height above zero and no
// larger than window coordinates reach. Anything else in the file is damage.
bool IsClientArea(const RECT& area);

}  // namespace grid_layout_file
