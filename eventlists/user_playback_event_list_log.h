#pragma once
#include <vector>

#include "contracts/user_playback_event_list.h"
#include "eventlists/event_list_filter.h"
#include "eventlists/event_list_view.h"
#include "eventlists/table_list_columns.h"
#include "frame/theme_templates.h"
#include "platform/data/kz_search_day.h"
#include "platform/data/string_split.h"

class IThemeEleTextBlock;

// The recorder's device log of the searched day in readable rows, filtered by type and text. It does
// not follow the play time, and it leaves the time-line alone: its records carry no event time.
class CUserPlaybackEventList_Log : public IUserPlaybackEventList,
                                   public CThemeControlUserImp<CUserPlaybackEventList_Log> {
  public:
    CUserPlaybackEventList_Log& operator=(const CUserPlaybackEventList_Log&) { return *this; }

    IThemeElement* GetElement() override { return this; }
    void SetPlaybackData(IPlaybackData* data) override { m_data = data; }
    void Clear() override;
    void SetEventMsg(IUserPlaybackEventMsg* msg) override { m_eventMsg = msg; }
    void OnLogLoaded() override;

    // Translates and shows a day's raw log; the raw table is consumed.
    virtual void SetLogData(CStringSplit* rawLog);
    virtual void FillList(CStringSplit* table) { m_columns.Fill(table); }
    virtual void ResetRows() { m_view.DeleteAllRows(); }
    virtual void AddColumn(const char* header, int width, const char* key) {
        m_columns.AddColumn(header, width, key);
    }
    virtual void SetKeyColumn(const char* name) { m_columns.SetKeyColumn(name); }

    int CreateElement(IThemeElement* parent) override;
    int DestroyElement() override;
    int OnEvent(IThemeEvent* event) override;

    void AddRecord(const CString& time, const CString& type, const CString& info);
    int RunFilter();

    CString GetCellText(int row, int column) const;
    int GetRowCount() const { return m_table.GetRowCount(); }
    const std::vector<SSearchEventDataIo>& GetRecords() const { return m_records; }
    CEventListFilter& GetFilter() { return m_filter; }
    // Shows the records that pass the filter; the full records and the checks stay.
    void ShowFiltered();

  private:
    void ShowRecords(const std::vector<SSearchEventDataIo>& records);

    CEventListView m_view;
    IThemeEleTextBlock* m_title = nullptr;
    IUserPlaybackEventMsg* m_eventMsg = nullptr;
    CTableListColumns m_columns{m_view};
    CStringSplit m_table;
    CEventListFilter m_filter;
    std::vector<SSearchEventDataIo> m_records;
    std::vector<SSearchEventDataIo>* m_shown = nullptr;
    IPlaybackData* m_data = nullptr;
};
