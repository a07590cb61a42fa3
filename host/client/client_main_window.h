#pragma once
#include <memory>
#include <vector>

#include "frame/model/data_observers.h"
#include "frame/theme_templates.h"
#include "host/client/client_options.h"
#include "host/client/client_side_pane.h"
#include "host/client/kz_data_tree_view.h"
#include "host/client/kz_map_view.h"
#include "host/client/kz_video_wall.h"
#include "host/client/playback_module.h"
#include "host/client/user_calendar_search_view.h"
#include "platform/client/client_host.h"

class IKzPlayBackMain;
class IUserPlaybackEventList;
class CKzSearchDay;

// The client's main window: the device tree, the calendar, the video wall, the map and the event
// lists around the playback page, which it makes by class name and wires to them. Without the page the
// window says why in the page's place and the rest still works. UI thread only.
class CClientMainWindow : public CThemeWindow<CClientMainWindow, IThemeWindow>,
                          public IKzClientHost,
                          public IKzTreeHost,
                          public IKzDataTree_Observer,
                          public CClientSidePane::IListener {
  public:
    explicit CClientMainWindow(const SClientOptions& options = {}, CString programFolder = {});
    ~CClientMainWindow() override;

    // IKzClientHost
    CKzDataInfo* GetDataInfo() override;
    void ReservedA() override {}
    void ReservedB() override {}
    CFMessageSubject* GetMessageSubject() override { return &m_messageSubject; }
    // IKzTreeHost
    IKzDataTree* GetDataTree() override { return &m_tree; }

    void OnSelectItem(CString nodeName, int nodeType) override;
    void OnPaneChanged() override;

    void Arrange(CRect rect) override;

    const CKzDataTreeView& GetTreeView() const { return m_tree; }
    const CUserCalendarSearchView& GetCalendarView() const { return m_calendar; }
    // For drivers that act as the operator would on the tree and the calendar.
    CKzDataTreeView& GetTreeView() { return m_tree; }
    CUserCalendarSearchView& GetCalendarView() { return m_calendar; }
    CKzVideoWall& GetVideoWall() { return m_wall; }
    IThemeElement* GetPageElement() const { return m_pageElement; }

  protected:
    BOOL OnInitDialog() override;
    void OnUnloaded() override;
    // The main window is no dialog: Enter and Escape do not close it; Escape leaves full-window mode.
    BOOL PreTranslateMessage(MSG* message) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    struct SEventList {
        CString title;
        TRefPtr<IDVRObject> object;
        IThemeElement* element = nullptr;
        HWND button = nullptr;
    };

    void CreateComponents();
    void LoadRecorders();
    void CreatePage();
    void CreateEventLists();
    void ShowEventList(size_t index);
    void RunStartActions();
    void PressPlay();
    void ClosePage();
    CString PageMissingText() const;
    int PageWidthNeeded(int height) const;

    SClientOptions m_options;
    CString m_programFolder;
    CKzDataTreeView m_tree;
    CUserCalendarSearchView m_calendar;
    CKzMapView m_map;
    CKzVideoWall m_wall;
    CClientSidePane m_pane{*this};
    CFMessageSubject m_messageSubject;
    CPlaybackModule m_module;
    TRefPtr<IDVRObject> m_pageObject;
    IKzPlayBackMain* m_page = nullptr;
    IThemeElement* m_pageElement = nullptr;
    std::vector<SEventList> m_lists;
    size_t m_shownList = 0;
    // The calendar's days come from here while there is no page to hand over its own search object.
    std::unique_ptr<CKzSearchDay> m_ownSearch;
    HWND m_placeholder = nullptr;
    bool m_closed = false;
};
