#pragma once
#include <vector>

#include "eventlists/event_list_view.h"
#include "frame/date_time_text.h"
#include "platform/data/string_split.h"

// A list whose rows are the records of a text table: each list column shows one table column, found by
// its name when a table is shown. Shared by the file list and the log list. No cell text is copied; each
// is read from the table when the list asks.
class CTableListColumns {
  public:
    explicit CTableListColumns(CEventListView& view) : m_view(view) {}

    void AddColumn(const char* header, int width, const char* key);
    void SetKeyColumn(const char* name) { m_source.SetKey(name); }
    // Takes the table (it stays the caller's) and finds its columns by their names.
    void Bind(CStringSplit* table);
    // Binds the table and inserts a row for each of its records; the rows must be emptied before.
    void Fill(CStringSplit* table);
    CString CellText(int row, int column) const;
    COleDateTime RowTime(int row) const;
    const SEventListColumn& Source() const { return m_source; }

  private:
    CEventListView& m_view;
    std::vector<CString> m_columnKeys;
    SEventListColumn m_source;
    std::vector<int> m_columnIndices;
};
