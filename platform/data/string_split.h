#pragma once
// A text table: records separated by ";", fields by ",". The first record names the columns; the records
// after it are the rows. A field that holds a separator or starts with a double quote is written in
// double quotes, with a quote inside doubled ("a,b" becomes "\"a,b\""); any other field is taken as it
// stands. Separators and quotes are single bytes below 0x40, which never occur as the second byte of a
// double-byte character, so double-byte text passes through unchanged.

#include <vector>

#include "platform/window/cstring.h"
#include "platform/window/export.h"
#include "platform/window/ole_date_time.h"

class KZ_DATA_API CStringSplit {
  public:
    CStringSplit();
    ~CStringSplit();

    // Replaces the whole table by the text: its first record is the header. Returns the row count.
    int Init(const char* text);
    // Separators for later reads and writes; the defaults are "," and ";".
    void SetFlag(char fieldSeparator, char recordSeparator);

    int GetRowCount() const;
    int GetColumnCount() const;
    CString GetColumnName(int column) const;
    // Index of the column of that name, or -1.
    int GetColoum(const char* name) const;

    // A cell, or the default when the row or column does not exist.
    CString GetData(int row, int column, const char* defaultValue = "") const;
    CString GetData(int row, const char* column, const char* defaultValue = "") const;
    // A cell as a decimal number (what follows the digits is ignored); the default when the cell is
    // missing, holds no number or one beyond an int.
    int GetData(int row, int column, int defaultValue) const;
    // A cell in the form "YYYY-MM-DD HH:MM:SS"; the default when it is missing or no such time.
    COleDateTime GetData(int row, int column, const COleDateTime& defaultValue) const;

    // The fields of a row, or null.
    const std::vector<CString>* GetRecordData(int row) const;
    // A row written back as one record (without its record separator), or empty.
    CString GetRecordDataCString(int row) const;

    // Appends a row; fields are quoted when written out as needed.
    int AddRecord(const std::vector<CString>& fields);
    // The whole table as text, header first, every record ended by the record separator.
    CString GetText() const;
    // Writes one field the way the table writes it.
    CString EscapeField(const char* field) const;

    // Rows removed, header kept.
    void ClearData();
    // Header and rows removed.
    void ClearAll();

  private:
    std::vector<std::vector<CString>> ParseRecords(const char* text) const;

    char m_fieldSeparator = ',';
    char m_recordSeparator = ';';
    std::vector<CString> m_columns;
    std::vector<std::vector<CString>> m_rows;
};
