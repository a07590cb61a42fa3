#pragma once
// A text table read record by record, by the rules of the data library's tables (`CStringSplit`), so
// that a reader need not hold the whole table: a day's black-box table has a row a second.

#include <functional>
#include <vector>

#include "platform/window/cstring.h"

// The separators of a table that sets none.
constexpr char kTableFieldSeparator = ',';
constexpr char kTableRecordSeparator = ';';

// Hands each record's fields to `read`, header first, in the order of the text; stops early when
// `read` returns false. The fields may be moved from.
void ForEachTableRecord(const char* text, char fieldSeparator, char recordSeparator,
                        const std::function<bool(std::vector<CString>& fields)>& read);
