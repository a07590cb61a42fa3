#pragma once
#include "platform/window/cstring.h"
#include "platform/window/ole_date_time.h"

// Texts the clip controller composes for the operator and for file names.

// A language text with one "%s", the value put in its place; a text without one stays as it is. The
// text is never used as a format, so a translation with another '%' cannot read missing arguments.
CString InsertTextValue(const CString& text, const CString& value);

// "<device>_<yyyymmdd>_<hhmmss>_<hhmmss>" of the start and of the end's time; the device name as
// DeviceFolderName makes it.
CString PackageName(const CString& deviceName, const COleDateTime& start, const COleDateTime& end);

// "yyyy-mm-dd".
CString ClipDateText(const COleDateTime& time);
