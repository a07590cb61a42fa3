/*
 * Splits a delimited text into records in one pass and reads cells out of them. ForEachTableRecord
 * keeps only the current record and hands it to the callback. TableColumnOf finds a column's index
 * in the header record, and TableCell uses such an index on the records that follow.
 */
#include "host/data/table_records.h"

#include <cstdlib>
#include <limits>
#include <string>

void ForEachTableRecord(const char* text, char fieldSeparator, char recordSeparator,
                        const std::function<bool(std::vector<CString>& fields)>& read) {
    if (text == nullptr) {
        return;
    }
    std::vector<CString> record;
    std::string field;
    bool fieldStarted = false;  // a record of nothing but its separator is still a record
    const char* at = text;
    while (*at != '\0') {
        // A quote opens a quoted field only while the field is empty, so a"b keeps its quote.
        // Inside, separators and line breaks are kept; what follows the closing quote is added to
        // the same field, and an unclosed quote runs to the end of the text.
        if (field.empty() && *at == '"') {
            // A quoted field runs to the quote that is not doubled.
            ++at;
            while (*at != '\0') {
                if (*at == '"' && at[1] == '"') {
                    field += '"';
                    at += 2;
                } else if (*at == '"') {
                    ++at;
                    break;
                } else {
                    field += *at++;
                }
            }
            fieldStarted = true;
            continue;
        }
        if (*at == fieldSeparator) {
            record.emplace_back(field.c_str(), static_cast<int>(field.size()));
            field.clear();
            fieldStarted = true;
        } else if (*at == recordSeparator) {
            record.emplace_back(field.c_str(), static_cast<int>(field.size()));
            if (!read(record)) {
                return;
            }
            record.clear();
            field.clear();
            fieldStarted = false;
        } else if (*at != '\r' && *at != '\n') {
            field += *at;
            fieldStarted = true;
        }
        ++at;
    }
    // The last record needs no separator: "a;b" delivers b here. After "a;" and a line break
    // nothing is pending, so no empty record follows.
    if (fieldStarted || !field.empty() || !record.empty()) {
        record.emplace_back(field.c_str(), static_cast<int>(field.size()));
        read(record);
    }
}

int TableColumnOf(const std::vector<CString>& header, const char* name) {
    if (name == nullptr) {
        return -1;
    }
    for (size_t i = 0; i < header.size(); ++i) {
        if (header[i] == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

CString TableCell(const std::vector<CString>& record, int column) {
    // The -1 of TableColumnOf for an unknown name ends up here as an empty cell.
    return column >= 0 && column < static_cast<int>(record.size()) ? record[static_cast<size_t>(column)]
                                                                   : CString();
}

int TableCellNumber(const CString& cell, int defaultValue) {
    char* end = nullptr;
    // In 64 bits whatever the platform's long, so that a number beyond an int reads the same everywhere.
    const long long value = std::strtoll(cell.GetString(), &end, 10);
    // strtoll stops at the 64-bit limits, which lie outside an int too, so longer numbers also
    // give the default. "12km" gives 12; "km" and "3000000000" give the default.
    const bool fits = value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
    return cell.IsEmpty() || end == cell.GetString() || !fits ? defaultValue : static_cast<int>(value);
}
