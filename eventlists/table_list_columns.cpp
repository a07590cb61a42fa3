/*
 * Ties list columns to table columns by name. Bind looks the names up once per table, and CellText
 * then reads through the stored indices.
 */
#include "eventlists/table_list_columns.h"

void CTableListColumns::AddColumn(const char* header, int width, const char* key) {
    m_view.AddColumn(header, width);
    m_columnKeys.push_back(key);
}

void CTableListColumns::Fill(CStringSplit* table) {
    Bind(table);
    m_view.InsertRows(table != nullptr ? table->GetRowCount() : 0);
}

void CTableListColumns::Bind(CStringSplit* table) {
    m_source.table = table;
    m_source.keyColumnIndex = table != nullptr ? table->GetColoum(m_source.keyColumnName) : -1;
    // The indices run parallel to m_columnKeys, and -1 marks a name without a column.
    m_columnIndices.clear();
    for (const CString& key : m_columnKeys) {
        m_columnIndices.push_back(table != nullptr ? table->GetColoum(key) : -1);
    }
}

CString CTableListColumns::CellText(int row, int column) const {
    // A column added after the last Bind has no index yet and stays empty.
    if (m_source.table == nullptr || column < 0 || column >= static_cast<int>(m_columnIndices.size())) {
        return "";
    }
    return m_source.table->GetData(row, m_columnIndices[column], "");
}

COleDateTime CTableListColumns::RowTime(int row) const {
    return GetSplitDateTime(m_source, row);
}
