/*
 * Declares a list element that joins a text table to a list view. m_table holds the records,
 * m_columns maps them to list columns, and m_view shows the rows; a cell's text passes through all
 * three when GetCellText is called.
 */
#pragma once
#include "contracts/user_playback_event_list.h"
#include "eventlists/event_list_view.h"
#include "eventlists/table_list_columns.h"
#include "frame/theme_templates.h"
#include "platform/data/string_split.h"

class IThemeEleTextBlock;

// The day's recorded files, one row each; a double click plays from the file's start. UI thread only.
class CUserPlaybackEventList_File : public IUserPlaybackEventList,
                                    public CThemeControlUserImp<CUserPlaybackEventList_File> {
  public:
    // Assigns nothing. m_columns holds a reference, so the compiler could not generate a
    // memberwise assignment.
    CUserPlaybackEventList_File& operator=(const CUserPlaybackEventList_File&) { return *this; }

    IThemeElement* GetElement() override { return this; }
    void SetPlaybackData(IPlaybackData* data) override { m_data = data; }
    // Removes the rows only; m_table and its binding stay until the next day is loaded.
    void Clear() override { m_view.DeleteAllRows(); }
    void SetEventMsg(IUserPlaybackEventMsg* msg) override { m_eventMsg = msg; }
    void OnDayLoaded(int year, int month, int day) override;

    virtual void ReservedFileOption(int) {}
    // The table stays the caller's and is read again for each cell, so it must live as long as its
    // rows.
    virtual void FillList(CStringSplit* table);
    virtual void ResetRows() { m_view.DeleteAllRows(); }
    virtual void AddColumn(const char* header, int width, const char* key) {
        m_columns.AddColumn(header, width, key);
    }
    virtual void SetKeyColumn(const char* name) { m_columns.SetKeyColumn(name); }

    int CreateElement(IThemeElement* parent) override;
    int DestroyElement() override;
    int OnEvent(IThemeEvent* event) override;

    void SetTitle(const char* text);
    CString GetCellText(int row, int column) const { return m_columns.CellText(row, column); }
    int GetRowCount() const { return m_table.GetRowCount(); }

  private:
    int OnListEvent(IThemeEvent* event);

    CEventListView m_view;
    IThemeEleTextBlock* m_title = nullptr;
    IUserPlaybackEventMsg* m_eventMsg = nullptr;
    // Bound to m_view of the same object, which is therefore declared before it.
    CTableListColumns m_columns{m_view};
    CStringSplit m_table;
    IPlaybackData* m_data = nullptr;
};
