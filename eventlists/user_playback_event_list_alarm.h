#pragma once
#include <memory>
#include <vector>

#include "contracts/user_playback_event_list.h"
#include "eventlists/event_list_filter.h"
#include "eventlists/event_list_view.h"
#include "frame/model/theme_event.h"
#include "frame/theme_templates.h"
#include "platform/client/client_dialogs.h"
#include "platform/data/kz_search_day.h"

class IThemeEleTextBlock;
class IUserPlaybackEventMsg;
class IPlaybackData;
struct SAlarmExportRun;

// The export worker's answer to the alarm list.
class CThemeEventEventList_Alarm : public IThemeEvent {
  public:
    static constexpr int kSucceeded = 200;
    static constexpr int kFailed = 201;

    CThemeEventEventList_Alarm(int code, CString text) : m_code(code), m_text(text) {
        SetEventType("CThemeEventEventList_Alarm");
    }
    virtual int GetCode() { return m_code; }
    virtual void SetCode(int code) { m_code = code; }
    virtual CString GetText() { return m_text; }
    virtual void SetText(CString text) { m_text = text; }

  private:
    int m_code;
    CString m_text;
};

// The system's text for an error code, or the language text of an unknown error.
CString SystemErrorText(DWORD code);

// The day's alarm and I/O events: one virtual row per record, following the play time, filtered by type
// and name, exported to a spreadsheet file. UI thread only, but for the export worker.
class CUserPlaybackEventList_Alarm : public IUserPlaybackEventList,
                                     public CThemeControlUserImp<CUserPlaybackEventList_Alarm> {
  public:
    static constexpr int kExportAll = 0;
    static constexpr int kExportShown = 1;

    CUserPlaybackEventList_Alarm();
    ~CUserPlaybackEventList_Alarm() override;
    CUserPlaybackEventList_Alarm& operator=(const CUserPlaybackEventList_Alarm&) { return *this; }

    IThemeElement* GetElement() override { return this; }
    void SetPlaybackData(IPlaybackData* data) override { m_data = data; }
    void Clear() override { Reset(); }
    // The search object empties the day's records on its worker when the next day's search starts: the
    // list lets go of them before.
    void ClearOneDay() override;
    void SetEventMsg(IUserPlaybackEventMsg* msg) override { m_eventMsg = msg; }
    void OnLogLoaded() override;
    void SetPlayTime(COleDateTime time) override;

    virtual void SetEventData(std::vector<SSearchEventDataIo>* records) { LoadEventData(records); }
    virtual void ReservedEventDataOption(int) {}
    virtual void LoadEventData(std::vector<SSearchEventDataIo>* records);

    int CreateElement(IThemeElement* parent) override;
    int DestroyElement() override;
    int OnEvent(IThemeEvent* event) override;

    void Reset();
    void UpdateTitle();
    int RunFilter();
    int FindRowForTime(const COleDateTime& time) const;
    int ExportExcel(int mode);

    // What a test or the page reads back.
    const std::vector<SSearchEventDataIo>* GetShownRecords() const { return m_shown; }
    CString GetCellText(int row, int column) const;
    CString GetExportFolder() const { return m_exportFolder; }

  private:
    struct SExportJob;

    void AnswerCellRequest(NMLVDISPINFOA* request);
    int OnListEvent(IThemeEvent* event);
    int OnExportEvent(IThemeEvent* event);
    void EnableExports();
    static UINT ExportThread(LPVOID job);
    void ReapEndedExports();
    void WaitForExports();
    CString FreeExportPath(const COleDateTime& started) const;

    CEventListView m_view;
    // The exports started and not yet seen to end.
    std::vector<std::shared_ptr<SAlarmExportRun>> m_exports;
    TRefPtr<IKzDlgWait> m_waitDialog;
    CString m_exportFolder;
    COleDateTime m_lastPlayTime;
    // The row the play time was last found at; where the search starts next time.
    mutable int m_followRow = -1;
    std::vector<SSearchEventDataIo>* m_shown = nullptr;
    std::vector<SSearchEventDataIo>* m_all = nullptr;
    CEventListFilter m_filter;
    IThemeEleTextBlock* m_title = nullptr;
    IUserPlaybackEventMsg* m_eventMsg = nullptr;
    IPlaybackData* m_data = nullptr;
};
