#include "playback/page/kz_playback_menu.h"

#include <cstdint>

#include "frame/theme_text.h"
#include "platform/client/kz_video_wall.h"
#include "platform/client/theme_menu_ex.h"
#include "platform/data/data_environment.h"
#include "playback/controls/created_object.h"

namespace {

constexpr char kFit[] = "Menu_Size_X_X";
constexpr char kFourThree[] = "Menu_Size_4_3";
constexpr char kSixteenNine[] = "Menu_Size_16_9";
constexpr char kVideoInfo[] = "Menu_ShowVideoInfo";
constexpr char kFullWindow[] = "Menu_FullWindow";

// The menu's groups: one check among the aspects, and a group of its own for each switch.
constexpr char kGroupSize[] = "X_X";
constexpr char kGroupVideoInfo[] = "ShowVideoInfo";
constexpr char kGroupFullWindow[] = "FullWindow";

struct SAspect {
    int ratio;
    const char* item;
    int width;
    int height;
};

constexpr SAspect kAspects[] = {{-1, kFit, -1, -1}, {0, kFourThree, 4, 3}, {1, kSixteenNine, 16, 9}};

}  // namespace

int VideoRatioOfAspect(int width, int height) {
    if (width == 16 && height == 9) {
        return 1;
    }
    return width == 4 && height == 3 ? 0 : -1;
}

CKzPlaybackMenu::CKzPlaybackMenu() = default;

CKzPlaybackMenu::~CKzPlaybackMenu() = default;

void CKzPlaybackMenu::Build(IKzVideoWall* wall, const char* section, IThemeElement* /*pageElement*/) {
    m_wall = wall;
    m_section = section;
    m_menu = CreateOwnedByName<IThemeMenuEx>("CThemeMenuEx");
    if (m_menu == nullptr || wall == nullptr) {
        return;
    }
    m_menu->SetOwner(reinterpret_cast<std::intptr_t>(wall->GetElement()));
    const CDataEnvironment& environment = *CDataEnvironment::GetData();
    m_menu->AddItem(kFit, GetThemeText("Sys_AutoFit"), kFit, kGroupSize);
    m_menu->AddItem(kFourThree, "4:3", kFourThree, kGroupSize);
    m_menu->AddItem(kSixteenNine, "16:9", kSixteenNine, kGroupSize);
    m_menu->AddSeparator();
    if (environment.GetIniData(m_section, "Menu_ShowVideoInfo", 1) == 1) {
        m_menu->AddItem(kVideoInfo, GetThemeText("PlaybackMain_49"), kVideoInfo, kGroupVideoInfo);
    }
    m_menu->AddSeparator();
    m_menu->AddItem(kFullWindow, GetThemeText("Sys_FullWindow"), kFullWindow, kGroupFullWindow);
    wall->SetContextMenu(m_menu->GetMenuHandle());

    IKzVideoView* view = wall->GetVideoView();
    const int ratio = environment.GetIniData(m_section, "VideoRatio", 1);
    for (const SAspect& aspect : kAspects) {
        if (aspect.ratio == ratio) {
            if (view != nullptr) {
                view->SetAspect(aspect.width, aspect.height);
            }
            m_menu->SetCheck(aspect.item, 1);
        }
    }
    const int info = environment.GetIniData(m_section, "VideoInfo", 1);
    m_menu->SetCheck(kVideoInfo, info);
    if (view != nullptr) {
        view->ShowVideoInfo(info != 0 ? 1 : 0);
    }
}

void CKzPlaybackMenu::Close() {
    if (m_wall != nullptr && m_wall->GetVideoView() != nullptr) {
        int width = 0;
        int height = 0;
        m_wall->GetVideoView()->GetAspect(&width, &height);
        CDataEnvironment::GetData()->SetIniDataUser(m_section, "VideoRatio",
                                                    VideoRatioOfAspect(width, height));
    }
    m_menu.reset();
}

int CKzPlaybackMenu::SetFullWindowCheck(int on) {
    if (m_menu == nullptr) {
        return 0;
    }
    m_menu->SetCheck(kFullWindow, on);
    return 1;
}

void CKzPlaybackMenu::OnCommand(CString command) {
    IKzVideoView* view = m_wall != nullptr ? m_wall->GetVideoView() : nullptr;
    if (view == nullptr || m_menu == nullptr || command.IsEmpty()) {
        return;
    }
    for (const SAspect& aspect : kAspects) {
        if (command == aspect.item) {
            view->SetAspect(aspect.width, aspect.height);
            m_menu->SetCheck(command, 1);
            return;
        }
    }
    if (command == kVideoInfo) {
        const int shown = m_menu->GetCheck(kVideoInfo);
        m_menu->SetCheck(kVideoInfo, shown != 0 ? 0 : 1);
        view->ShowVideoInfo(shown != 0 ? 0 : 1);
    } else if (command == kFullWindow) {
        m_wall->SetFullWindow(m_menu->GetCheck(kFullWindow) != 0 ? 0 : 1);
    }
}
