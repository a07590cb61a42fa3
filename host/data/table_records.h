#pragma once
// A text table read record by record, by the rules of the data library's tables (`CStringSplit`), so
// that a reader need not hold the whole table: a day's black-box table has a row a second.

#include <functional>
#include <vector>

#include "platform/window/cstring.h"

// The separators of a table that sets none.
constexpr char kTableFieldSeparator = ',';
constexpr char kTableRecordSeparator = ';';

// The index of the first column of that name in a header record, or -1.
int TableColumnOf(const std::vector<CString>& header, const char* name);
// A record's field, or empty when the record has no such column.
CString TableCell(const std::vector<CString>& record, int column);
// A field as a decimal number (what follows the digits is ignored); the default when the field is empty,
// holds no number or one beyond an int.
int TableCellNumber(const CString& cell, int defaultValue);

// Hands each record's fields to `read`, header first, in the order of the text; stops early when
// `read` returns false. The fields may be moved from.
void ForEachTableRecord(const char* text, char fieldSeparator, char recordSeparator,
                        const std::function<bool(std::vector<CString>& fields)>& read);
