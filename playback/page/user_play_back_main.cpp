#include "playback/page/user_play_back_main.h"

#include <array>
#include <exception>

#include "contracts/can_state_panel.h"
#include "contracts/kz_ctrl_slider.h"
#include "contracts/kz_mosaic_ctrl.h"
#include "contracts/kz_video_playback.h"
#include "contracts/playback_tab_strip.h"
#include "contracts/user_playback_event_list.h"
#include "contracts/user_playback_pane.h"
#include "frame/element_helpers.h"
#include "frame/theme_text.h"
#include "platform/client/client_dialogs.h"
#include "platform/client/client_host.h"
#include "platform/client/kz_data_tree.h"
#include "platform/client/kz_map.h"
#include "platform/data/data_environment.h"
#include "platform/data/kz_data_info.h"
#include "platform/theme/theme_controls.h"
#include "platform/theme/theme_dispatcher_timer.h"
#include "playback/bar/playback_bar.h"

namespace {

constexpr int kDefaultVolume = 100;
constexpr double kMapZoom = 13.0;
constexpr int kWallSetting = 32;
constexpr int kViewClassValue = 32;
constexpr int kViewOption = 1;
constexpr char kDefaultVideoClass[] = "UserVideoWindowPlayback";
constexpr char kDefaultSnapshotClass[] = "CKzDlgSaveImage";
constexpr char kVideoLayout[] = "Layout_4";

// The first of these set to 1 in [Menu] gives the device tree's one context-menu item.
struct SSearchMenuItem {
    const char* key;
    const char* textKey;
};
constexpr std::array<SSearchMenuItem, 3> kSearchMenuItems{{
    {"Dvr_SearchMainCode", "Sys_SearchMainCode"},
    {"Dvr_SearchSubCode", "Sys_SearchSubCode"},
    {"Dvr_SearchMainMirror", "PlaybackMain_73"},
}};

CDataEnvironment& Environment() {
    return *CDataEnvironment::GetData();
}

}  // namespace

CUserPlayBackMain::CUserPlayBackMain()
    : m_tabStrip(CreatePlaybackTabStrip()), m_data(CKzDataInfo::GetData()) {
    m_searchDay.Init();
    // The client's markup may name another file.
    SetConfigSource("Kz_UserPlaybackMain.xaml");
}

CUserPlayBackMain::~CUserPlayBackMain() {
    EndWorkersAndTimer();
    if (m_messageSubject != nullptr) {
        m_messageSubject->DelObject(static_cast<IKzNetDeviceObserver*>(this));
    }
    if (m_data != nullptr) {
        m_data->GetSubject().DelObject(this);
    }
    if (m_waitDialog != nullptr) {
        m_waitDialog->Close();
    }
}

void CUserPlayBackMain::EndWorkersAndTimer() {
    m_thread.Shutdown();
    m_openers.JoinAll();
    m_pageTimer.reset();  // a timer stops as it goes
}

int CUserPlayBackMain::CreateElement(IThemeElement* parent) {
    const int result = CThemeControlUserImp<CUserPlayBackMain>::CreateElement(parent);
    // Clicks of every child, the bar's included, rise through the page to its handlers.
    AddEventHander(this);
    m_bar = FindChild<IPlaybackBar>(this, "PlayBackBar");
    if (m_bar != nullptr) {
        AddEventList(m_bar->GetFollower());
    }
    // The bar fires its own events to its handlers, the page among them.
    m_barElement = FindElement("PlayBackBar");
    if (m_barElement != nullptr) {
        m_barElement->AddEventHander(this);
    }
    m_slider = FindChild<IKzCtrlSlider>(this, "PlaySlider");
    m_hideBottom = FindChild<IThemeControlButton>(this, "HideBottom");
    m_canPanel = FindChild<ICanStatePanel>(this, "CanBusState");
    m_mosaicPane = FindChild<IUserMosaicPan>(this, "UserMosaicPan");
    if (m_mosaicPane != nullptr && m_bar != nullptr) {
        m_mosaicPane->SetVideoPlayback(m_bar->GetCurrentPlayer());
    }

    m_thread.Wire(this, m_slider, m_search, m_tabStrip.get());
    m_searchDay.NewInit(&m_thread);
    if (m_tabStrip != nullptr) {
        m_tabStrip->Create(FindElement("PlayBarTab"), m_slider, m_searchDay.GetBlackBoxData());
    }
    if (m_slider != nullptr) {
        m_slider->SetBlackBoxData(m_searchDay.GetBlackBoxData());
    }
    if (m_bar != nullptr) {
        m_bar->SetShowChecks(0);
    }
    if (m_hideBottom != nullptr) {
        m_hideBottom->SetCheckState(0);
    }
    ClearDeviceInfoTexts(this);
    ShowBottomArea(GetIsMax() ? 1 : 0);

    const CString snapshotClass =
        GetCatchImageClass().IsEmpty() ? CString(kDefaultSnapshotClass) : GetCatchImageClass();
    const int volume = Environment().GetIniData("Playback", "SoundData", kDefaultVolume);
    if (m_bar != nullptr) {
        m_bar->SetSnapshotClass(snapshotClass);
        m_bar->SetVolume(volume);
        if (IKzVideoPlayback* player = m_bar->GetCurrentPlayer()) {
            player->SetVolume(volume);
        }
        m_bar->StartSound(volume != 0 ? 1 : 0);
    }
    m_elementCreated = true;
    return result;
}

int CUserPlayBackMain::DestroyElement() {
    // Every worker ends here, while the element they post to and the members they use still stand.
    m_thread.Stop();
    EndWorkersAndTimer();
    if (m_data != nullptr) {
        if (SDataFileDvrGroup* folder = m_data->GetDirDefault()) {
            Environment().SetIniDataUser("Playback", "SaveClip", folder->m_path);
        }
    }
    DelEventHander(this);
    if (m_barElement != nullptr) {
        m_barElement->DelEventHander(this);
        m_barElement = nullptr;
    }
    return CThemeControlUserImp<CUserPlayBackMain>::DestroyElement();
}

void CUserPlayBackMain::Arrange(CRect rect) {
    CThemeControlUserImp<CUserPlayBackMain>::Arrange(rect);
    if (m_slider != nullptr) {
        m_slider->Invalidate();
    }
}

int CUserPlayBackMain::Init(IKzClientHost* host, IKzTreeHost* treeHost) {
    if (host != nullptr) {
        m_messageSubject = host->GetMessageSubject();
        if (m_messageSubject != nullptr) {
            m_messageSubject->AddObject(static_cast<IKzNetDeviceObserver*>(this));
        }
        m_data = host->GetDataInfo();
    }
    m_tree = treeHost != nullptr ? treeHost->GetDataTree() : nullptr;
    if (m_tree != nullptr) {
        SDataTreeMenuItem item;
        for (const SSearchMenuItem& candidate : kSearchMenuItems) {
            if (Environment().GetIniData("Menu", candidate.key, 0) == 1) {
                item = {candidate.key, GetThemeText(candidate.textKey)};
                break;
            }
        }
        m_tree->SetMenuItems({item});
        m_tree->AddObserver(this);
    }
    if (m_data != nullptr) {
        m_data->GetSubject().AddObject(this);
    }
    return 1;
}

void CUserPlayBackMain::SetDataInfo(CKzDataInfo* data, IKzDataTree* tree) {
    m_data = data;
    m_tree = tree;
    if (m_tree != nullptr) {
        m_tree->AddObserver(this);
    }
    if (m_data != nullptr) {
        m_data->GetSubject().AddObject(this);
    }
}

void CUserPlayBackMain::SetSubPane(IUserPlaybackPane* pane) {
    m_pane = pane;
    AddEventList(pane);
}

void CUserPlayBackMain::AddEventList(IUserPlaybackEventList* follower) {
    if (follower == nullptr) {
        return;
    }
    follower->SetEventMsg(this);
    follower->SetPlaybackData(this);
    m_followers.push_back(follower);
}

void CUserPlayBackMain::SetCalendar(IUserCalendarSearchMain* calendar) {
    if (calendar == nullptr) {
        return;
    }
    m_calendar = calendar;
    calendar->SetSearchDay(&m_searchDay);
    calendar->AddObserver(this);
}

void CUserPlayBackMain::SetMapMain(IKzMapMain* map) {
    m_map = map;
    IKzMapView* view = GetMapView();
    m_mapList.SetMapMain(map, view);
    if (view != nullptr) {
        view->AddObserver(&m_mapList);
        view->SetZoom(kMapZoom);
    }
    AddEventList(&m_mapList);
}

IKzMapView* CUserPlayBackMain::GetMapView() {
    return m_map != nullptr ? m_map->GetMapView() : nullptr;
}

void CUserPlayBackMain::SetVideoWall(IKzVideoWall* wall) {
    if (wall == nullptr) {
        return;
    }
    m_wall = wall;
    wall->SetShowToolBar(Environment().GetIniData("Playback", "VideoWallToolBar", 0));
    wall->SetSetting(kWallSetting);
    wall->SetListener(this);
    m_menu.Build(wall, "Playback", this);
    IKzVideoView* view = wall->GetVideoView();
    if (view == nullptr) {
        return;
    }
    const CString videoClass = GetVideoClass().IsEmpty() ? CString(kDefaultVideoClass) : GetVideoClass();
    view->SetWindowClass(videoClass, kViewClassValue);
    view->SetShowTitle(Environment().GetIniData("Playback", "Title", 1));
    view->SetShowTitleBar(Environment().GetIniData("Playback", "TitleBar", 1));
    view->SetOption(kViewOption);
    view->SetLayout(kVideoLayout);
    view->AddObserver(this);
    if (m_bar != nullptr) {
        m_bar->AttachVideoView(this, view);
    }
}

void CUserPlayBackMain::AddPlaybackObserver(IKzVideoPlaybackObserver* observer) {
    if (m_bar != nullptr && m_bar->GetCurrentPlayer() != nullptr) {
        m_bar->GetCurrentPlayer()->AddObserver(observer);
    }
}

void CUserPlayBackMain::Activate(int on) {
    Show(on);
    if (on != 0 && m_tree != nullptr) {
        m_tree->UpdateLayout();
        const unsigned char options[kDataTreeOptionSize] = {0, 1, 1, 1, 0, 0, 0, 0, 0, 0};
        m_tree->SetDisplayOptions(options);
        m_tree->SetOption(0);
    }
    if (on != 0) {
        if (m_pageTimer == nullptr) {
            m_pageTimer = std::make_unique<CThemeDispatcherTimer>();
            m_pageTimer->SetHander(this);
            m_pageTimer->SetID(kActivationTimerId);
            m_pageTimer->SetInterval(kActivationTimerMs);
        }
        m_pageTimer->Start();
    }
    if (m_tree != nullptr) {
        m_tree->SetActive(on);
    }
}

void CUserPlayBackMain::Close() {
    m_menu.Close();
    if (m_bar != nullptr) {
        Environment().SetIniDataUser("Playback", "SoundData", m_bar->GetVolume());
    }
    // A follower's failure must not keep the others from closing.
    ForEachFollower([](IUserPlaybackEventList* follower) {
        try {
            follower->Close();
        } catch (const std::exception&) {
        } catch (...) {
        }
    });
}

int CUserPlayBackMain::OnNetDeviceChange(CString /*device*/) {
    if (m_sourceKind == ESourceKind::Recorder) {
        ClearData();
    }
    return 1;
}

int CUserPlayBackMain::DataChangeBefore(EKzDataType type, EKzDataCmdType /*command*/, CString key) {
    if (static_cast<int>(type) == m_device.dataType && key == m_device.id) {
        ClearData();
    }
    return 1;
}

int CUserPlayBackMain::DataChange(EKzDataType /*type*/, EKzDataCmdType command, CString key) {
    if (command != KzDataCmd_Refresh) {
        return 0;
    }
    const bool removed = !key.IsEmpty() && key == m_device.id;
    // Only a source chosen in the device tree lives in the shared tables; an opened file, archive or
    // GPS file is in none of them, and a refresh (a finished clip raises one) must leave it be.
    const bool fromDeviceTree = m_sourceKind == ESourceKind::Recorder ||
                                m_sourceKind == ESourceKind::FolderItem ||
                                m_sourceKind == ESourceKind::SecondFolderItem;
    const bool gone = m_fileSource == 0 && fromDeviceTree && m_data != nullptr &&
                      m_data->GetData(m_device.id, static_cast<EKzDataType>(m_device.dataType)) == nullptr;
    if (removed || gone) {
        ClearData();
    }
    return 0;
}
