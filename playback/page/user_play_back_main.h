#pragma once
#include <memory>
#include <vector>

#include "contracts/kz_play_back_main.h"
#include "contracts/kz_video_playback_observer.h"
#include "contracts/playback_data.h"
#include "contracts/playback_device.h"
#include "contracts/user_playback_event_msg.h"
#include "eventlists/user_playback_event_list_map.h"
#include "frame/model/data_observers.h"
#include "frame/model/dvr_property.h"
#include "frame/theme_templates.h"
#include "platform/client/kz_video_wall.h"
#include "platform/client/user_calendar_search_main.h"
#include "platform/data/kz_search_day.h"
#include "playback/page/kz_playback_menu.h"
#include "playback/search/owned_workers.h"
#include "playback/search/playback_search.h"
#include "playback/search/thread_playback_main.h"

class CThemeDispatcherTimer;
class ICanStatePanel;
class IKzDataTree;
class IKzDlgWait;
class IPlaybackBar;
class IPlaybackTabStrip;
class IThemeControlButton;
class IUserMosaicPan;
class Event_Thread_End;

// The playback page "UserPlaybackMain": chooses a source, runs the day search and the black-box
// download in the background, and fans the day, the logs, the data and the play time out to its
// followers (the bar first, then the lists and panels). UI thread only; every worker it starts is
// joined before its element goes.
class CUserPlayBackMain : public CThemeControlUserImp<CUserPlayBackMain>,
                          public IKzPlayBackMain,
                          public IKzVideoViewMain_Msg,
                          public IUserPlaybackEventMsg,
                          public IKzDataTree_Observer,
                          public IKzVideoPlaybackObserver,
                          public CKzDataInfoObserver,
                          public IUserCalendarSearchMainObserver,
                          public IVideoView_Observer,
                          public IPlaybackData,
                          public IKzNetDeviceObserver {
  public:
    // The page timer's one tick after an activation.
    static constexpr int kActivationTimerId = 1;
    static constexpr int kActivationTimerMs = 500;

    CUserPlayBackMain();
    CUserPlayBackMain(const CUserPlayBackMain&) = delete;
    CUserPlayBackMain& operator=(const CUserPlayBackMain&) = delete;
    ~CUserPlayBackMain() override;

    // Element.
    int CreateElement(IThemeElement* parent) override;
    int DestroyElement() override;
    void Arrange(CRect rect) override;
    int OnEvent(IThemeEvent* event) override;

    // IKzPlayBackMain.
    int Init(IKzClientHost* host, IKzTreeHost* treeHost) override;
    void Close() override;
    void Activate(int on) override;
    IThemeElement* GetElement() override { return this; }
    void SetSubPane(IUserPlaybackPane* pane) override;
    void AddEventList(IUserPlaybackEventList* follower) override;
    void SetCalendar(IUserCalendarSearchMain* calendar) override;
    void SetMapMain(IKzMapMain* map) override;
    void SetVideoWall(IKzVideoWall* wall) override;
    void AddPlaybackObserver(IKzVideoPlaybackObserver* observer) override;
    int OpenFile(CString path) override;
    int ClipRange(COleDateTime start, COleDateTime end, std::vector<int>* channels) override;
    void Show(int on) override;
    void SetDataInfo(CKzDataInfo* data, IKzDataTree* tree) override;
    bool GetIsMax() override { return m_isMax.Get(); }
    virtual int SetIsMax(bool value) override { return m_isMax.Store(value); }
    TProperty<&CUserPlayBackMain::SetIsMax> m_isMax{this, "IsMax", true};
    CString GetVideoClass() override { return m_videoClass.Get(); }
    virtual int SetVideoClass(CString value) override { return m_videoClass.Store(value); }
    TProperty<&CUserPlayBackMain::SetVideoClass> m_videoClass{this, "VideoClass"};
    CString GetCatchImageClass() override { return m_catchImageClass.Get(); }
    virtual int SetCatchImageClass(CString value) override { return m_catchImageClass.Store(value); }
    TProperty<&CUserPlayBackMain::SetCatchImageClass> m_catchImageClass{this, "CatchImageClass"};

    // IKzVideoViewMain_Msg.
    void OnFullWindowChanged(int on) override;
    void OnMenuCommand(CString itemId) override;
    void OnViewEvent(IThemeEvent* event) override { OnEvent(event); }

    // IUserPlaybackEventMsg.
    void PlayAt(COleDateTime time) override;
    int SetEventMarks(std::vector<SSearchEventDataIo>* events, IUserPlaybackEventList* caller) override;

    // IKzDataTree_Observer.
    void OnSelectItem(CString nodeName, int nodeType) override;
    void OnMenuCommand(int item, int flags, int nodeType, CString nodeName, CString command) override;

    // IKzVideoPlaybackObserver.
    int OnPlayMessage(int type, CString text) override;
    int OnVersionInfo(CString text) override;
    int PlayStateChange(int oldState, int newState) override;

    // CKzDataInfoObserver.
    int DataChange(EKzDataType type, EKzDataCmdType command, CString key) override;
    int DataChangeBefore(EKzDataType type, EKzDataCmdType command, CString key) override;

    // IUserCalendarSearchMainObserver.
    void ClearOneDay() override;
    int CanChangeDay() override;
    void OnDaySelected(int year, int month, int day) override;
    void OnDaySelectedAuto(int year, int month, int day) override;
    void OnCalendarNotify() override;

    // IVideoView_Observer.
    int OnToolBarClick(int channel, CString button, IThemeElement* toolBar) override;

    // IPlaybackData.
    IKzCtrlSlider* GetSlider() override { return m_slider; }
    CKzSearchDay* GetSearchDay() override { return &m_searchDay; }
    IKzMapView* GetMapView() override;
    CString GetDeviceName() override { return m_device.name; }
    SPlaybackDevice* GetDeviceInfo() override { return &m_device; }
    IKzPlayBackMain* GetOwner() override { return this; }

    // IKzNetDeviceObserver.
    int OnNetDeviceChange(CString device) override;

    // The day's search and download workers, whose download mode the playback configuration sets.
    CThreadPlaybackMain& GetThreadObject() { return m_thread; }

  private:
    // Joins the day's workers and the file openers and drops the page timer; the page's members
    // they use still stand. UI thread.
    void EndWorkersAndTimer();

    // Device choice and day flow.
    void ClearData();
    void SelectDevice(int streamCode, CString nodeName, int nodeType);
    void Search(ESourceKind kind);
    void SetDay(int year, int month, int day);
    void SelectDay(int year, int month, int day, int automatic);
    int StartDayPlayback();
    void ShowWaitDialog(const char* text);
    void SetWaitText(const char* text);
    void CloseWaitDlg();
    int OnThreadEvent(IThemeEvent* event);
    void OnThreadEnd(Event_Thread_End& event);
    void ShowClipMessage();
    bool IsClipBusy();

    // Play time, state and commands.
    void UpdatePlayTime(const COleDateTime& time);
    void ShowPane(int video);
    void ShowBottomArea(int show);
    int OnClick(IThemeEvent* event);
    void PlayNextArchiveDay();
    void RefetchStoppedBlackBox();

    // Opening files. The chooser offers the extensions of the user's file-type table.
    void ChooseFile();
    int StartOpenFileSingle(CString path);
    int StartOpenFileZip(CString path);
    int StartOpenFileGps(CString path);
    // Starts the opening's worker, owned by the page; false when it could not be started.
    bool StartOpener(AFX_THREADPROC worker, const CString& path);
    bool OnOpenFileEnd(Event_Thread_End& event);
    void OnOpenFileSingle(const SSearchFileRes& result);
    void OnOpenFileZip(const char* folder);
    void OnOpenFileGps();

    template <class Call>
    void ForEachFollower(Call call) {
        for (IUserPlaybackEventList* follower : m_followers) {
            call(follower);
        }
    }

    COleDateTime m_day{0.0};
    COleDateTime m_lastPlayTime{0.0};
    int m_savedSound = -1;
    IUserMosaicPan* m_mosaicPane = nullptr;
    CKzSearchDay m_searchDay;
    CPlaybackSearch m_searchAdapter{m_searchDay};
    IPlaybackSearch* const m_search = &m_searchAdapter;
    CThreadPlaybackMain m_thread;
    // The file-opening workers, which run to their own end.
    COwnedWorkers m_openers;
    CKzPlaybackMenu m_menu;
    std::unique_ptr<IPlaybackTabStrip> m_tabStrip;
    // The day's GPS track on the client's map; a follower once the client hands over its map.
    CUserPlaybackEventList_Map m_mapList;
    IThemeControlButton* m_hideBottom = nullptr;
    IKzDlgWait* m_waitDialog = nullptr;
    IUserCalendarSearchMain* m_calendar = nullptr;
    IPlaybackBar* m_bar = nullptr;
    IThemeElement* m_barElement = nullptr;  // the bar as the element whose events the page hears
    IKzDataTree* m_tree = nullptr;
    IKzCtrlSlider* m_slider = nullptr;
    ICanStatePanel* m_canPanel = nullptr;
    CKzDataInfo* m_data = nullptr;
    // Where the page listens for network-device messages, from Init until it goes.
    CFMessageSubject* m_messageSubject = nullptr;
    IUserPlaybackPane* m_pane = nullptr;
    IKzVideoWall* m_wall = nullptr;
    SPlaybackDevice m_device;
    ESourceKind m_sourceKind = ESourceKind::None;
    std::vector<IUserPlaybackEventList*> m_followers;
    IKzMapMain* m_map = nullptr;
    int m_fileSource = 0;
    int m_automaticDay = 0;
    // The day's playback was started (channels chosen, its download begun); Play then only resumes.
    bool m_dayStarted = false;
    // The player was stopped after the day started, and its black-box download with it.
    bool m_blackBoxStopped = false;
    int m_shown = 0;
    bool m_elementCreated = false;
    // One tick 500 ms after each activation, for the device tree's second refresh; made at the first
    // activation, released with the element.
    std::unique_ptr<CThemeDispatcherTimer> m_pageTimer;
};
