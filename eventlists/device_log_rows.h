#pragma once
#include "platform/window/cstring.h"

// One row of a recorder's log in readable form.
struct SDeviceLogRow {
    CString time;  // "YYYY-MM-DD HH:MM:SS"
    CString type;
    CString info;
};

// Translates one raw log row (its time field, code and detail words); false for a code the list does
// not show, such as the table's closing row.
bool TranslateDeviceLogRow(const CString& timeField, const CString& code, const CString& detail,
                           SDeviceLogRow& row);
