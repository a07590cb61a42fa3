#pragma once
#include <string>
#include <vector>

#include "platform/window/cstring.h"

// The text of a table that CStringSplit::Init reads: the header, then one record a row, fields joined
// by "," and every record ended by ";". A field that holds a separator or starts with a double quote is
// written in double quotes, a quote inside doubled, as the table reads it back: a recorder's text with
// a "," or ";" keeps its column.
class CTableText {
  public:
    // The header record, with its ";".
    explicit CTableText(const char* header) : m_text(header) {}

    void AddRecord(const std::vector<CString>& fields);
    const char* GetText() const { return m_text.c_str(); }

  private:
    void AddField(const CString& field);

    std::string m_text;
};
