#pragma once
// What the host's search objects search: the client's device tree sets it when it selects a node (a
// recorder, vehicle or recording-folder item by key), the search object when it opens a recording file
// (kSearchSourceFile, its path) or an unpacked archive (KzData_None, its folder). Safe from any thread.

#include "platform/window/cstring.h"
#include "platform/window/export.h"

inline constexpr int kSearchSourceFile = -1;

KZ_DATA_API void SetSearchSource(int dataType, CString key);
KZ_DATA_API void GetSearchSource(int& dataType, CString& key);
// The folder of the recordings of the current search source, or empty. For a single file, the file.
KZ_DATA_API CString GetSearchSourcePath();
