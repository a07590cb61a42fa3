/*
 * Holds a text table as one header record and rows, and turns it back into text. Init parses
 * through ForEachTableRecord and takes the first record as the column names and the rest as rows;
 * the getters then read cells by row and column and fall back on the caller's default. Parsing and
 * writing share the two separators, so SetFlag belongs before Init.
 */
#include "platform/data/string_split.h"

#include <string>

#include "host/data/table_records.h"
#include "platform/data/change_type.h"

CStringSplit::CStringSplit() = default;
CStringSplit::~CStringSplit() = default;

std::vector<std::vector<CString>> CStringSplit::ParseRecords(const char* text) const {
    std::vector<std::vector<CString>> records;
    ForEachTableRecord(text, m_fieldSeparator, m_recordSeparator, [&](std::vector<CString>& fields) {
        // The fields may be taken, because the parser clears its record before it fills the next
        // one.
        records.push_back(std::move(fields));
        return true;
    });
    return records;
}

// The header is not counted: "a,b;1,2;3,4" gives two columns and returns 2. A header alone returns
// 0, as an empty text does.
int CStringSplit::Init(const char* text) {
    ClearAll();
    std::vector<std::vector<CString>> records = ParseRecords(text);
    if (records.empty()) {
        return 0;
    }
    m_columns = std::move(records.front());
    m_rows.assign(std::make_move_iterator(records.begin() + 1), std::make_move_iterator(records.end()));
    return GetRowCount();
}

void CStringSplit::SetFlag(char fieldSeparator, char recordSeparator) {
    // A zero would only be met as the end of the text, a quote opens quoted fields, and two equal
    // separators could not be told apart. Such a pair is ignored and the old one stays.
    if (fieldSeparator != '\0' && recordSeparator != '\0' && fieldSeparator != recordSeparator &&
        fieldSeparator != '"' && recordSeparator != '"') {
        m_fieldSeparator = fieldSeparator;
        m_recordSeparator = recordSeparator;
    }
}

int CStringSplit::GetRowCount() const {
    return static_cast<int>(m_rows.size());
}
int CStringSplit::GetColumnCount() const {
    return static_cast<int>(m_columns.size());
}

CString CStringSplit::GetColumnName(int column) const {
    return column >= 0 && column < GetColumnCount() ? m_columns[static_cast<size_t>(column)] : CString();
}

int CStringSplit::GetColoum(const char* name) const {
    return TableColumnOf(m_columns, name);
}

CString CStringSplit::GetData(int row, int column, const char* defaultValue) const {
    const std::vector<CString>* record = GetRecordData(row);
    // A row may be shorter or longer than the header, so the column is checked against this
    // record. A cell that exists but is empty comes back empty, not as the default.
    if (record == nullptr || column < 0 || column >= static_cast<int>(record->size())) {
        return defaultValue != nullptr ? defaultValue : "";
    }
    return (*record)[static_cast<size_t>(column)];
}

CString CStringSplit::GetData(int row, const char* column, const char* defaultValue) const {
    return GetData(row, GetColoum(column), defaultValue);
}

int CStringSplit::GetData(int row, int column, int defaultValue) const {
    return TableCellNumber(GetData(row, column, ""), defaultValue);
}

COleDateTime CStringSplit::GetData(int row, int column, const COleDateTime& defaultValue) const {
    COleDateTime time;
    return CFChangeType::ParseDateTime(GetData(row, column, ""), time) ? time : defaultValue;
}

// The pointer leads into m_rows, so it must not be kept across AddRecord, Init or a clear.
const std::vector<CString>* CStringSplit::GetRecordData(int row) const {
    return row >= 0 && row < GetRowCount() ? &m_rows[static_cast<size_t>(row)] : nullptr;
}

CString CStringSplit::GetRecordDataCString(int row) const {
    const std::vector<CString>* record = GetRecordData(row);
    CString text;
    if (record == nullptr) {
        return text;
    }
    for (size_t i = 0; i < record->size(); ++i) {
        if (i != 0) {
            text += m_fieldSeparator;
        }
        text += EscapeField((*record)[i]);
    }
    return text;
}

int CStringSplit::AddRecord(const std::vector<CString>& fields) {
    m_rows.push_back(fields);
    return GetRowCount();
}

CString CStringSplit::EscapeField(const char* field) const {
    const CString text = field != nullptr ? field : "";
    // A quote further inside needs no quoting, since the parser takes one as an opener only at the
    // start of a field: a"b stays as it is, while a,b becomes "a,b".
    const bool quote = !text.IsEmpty() && (text.GetAt(0) == '"' || text.Find(m_fieldSeparator) >= 0 ||
                                           text.Find(m_recordSeparator) >= 0);
    if (!quote) {
        return text;
    }
    CString quoted = "\"";
    for (int i = 0; i < text.GetLength(); ++i) {
        if (text.GetAt(i) == '"') {
            quoted += '"';
        }
        quoted += text.GetAt(i);
    }
    quoted += '"';
    return quoted;
}

CString CStringSplit::GetText() const {
    CString text;
    if (m_columns.empty() && m_rows.empty()) {
        return text;
    }
    const auto append = [&](const std::vector<CString>& record) {
        for (size_t i = 0; i < record.size(); ++i) {
            if (i != 0) {
                text += m_fieldSeparator;
            }
            text += EscapeField(record[i]);
        }
        text += m_recordSeparator;
    };
    // The header is written even when it is empty: a lone row 1 becomes ";1;", so that it is not
    // read back as the column names.
    append(m_columns);
    for (const std::vector<CString>& row : m_rows) {
        append(row);
    }
    return text;
}

void CStringSplit::ClearData() {
    m_rows.clear();
}

void CStringSplit::ClearAll() {
    m_rows.clear();
    m_columns.clear();
}
