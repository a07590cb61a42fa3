#pragma once
#include "platform/window/cstring.h"

// A device's display name made fit to stand as one folder or file name inside a folder of ours, and
// inside a quoted or ';'-separated argument of a sibling program. A name may be a whole path (an opened
// file or archive), so separators, the characters Windows refuses in names, double quotes, ';' and
// control characters become '_'; trailing dots and blanks go (Windows drops them, and ".." would climb
// out); a reserved device name (CON, COM1...) gets a leading '_'; at most 100 bytes are kept, never
// half of a character; an empty result is "_". Double-byte characters of code page 936 are kept whole,
// so a trail byte that looks like '\' is no separator, and a lead byte without its trail byte becomes
// '_'; ordinary names, Chinese ones too, come out unchanged.
CString DeviceFolderName(const CString& deviceName);
