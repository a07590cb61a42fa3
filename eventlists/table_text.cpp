/*
 * Builds the table text in one growing string, quoting just the fields that would otherwise be
 * split or misread.
 */
#include "eventlists/table_text.h"

namespace {

constexpr char kFieldSeparator = ',';
constexpr char kRecordSeparator = ';';
constexpr char kQuote = '"';

// A quote inside a field needs no quoting by itself: 5"x is written as it stands.
bool NeedsQuotes(const CString& field) {
    return !field.IsEmpty() && (field.GetAt(0) == kQuote || field.Find(kFieldSeparator) >= 0 ||
                                field.Find(kRecordSeparator) >= 0);
}

}  // namespace

void CTableText::AddRecord(const std::vector<CString>& fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i != 0) {
            m_text += kFieldSeparator;
        }
        AddField(fields[i]);
    }
    m_text += kRecordSeparator;
}

void CTableText::AddField(const CString& field) {
    if (!NeedsQuotes(field)) {
        m_text += field.GetString();
        return;
    }
    m_text += kQuote;
    for (const char* c = field.GetString(); *c != '\0'; ++c) {
        // With a separator present the quotes are doubled: a"b,c becomes "a""b,c".
        if (*c == kQuote) {
            m_text += kQuote;
        }
        m_text += *c;
    }
    m_text += kQuote;
}
