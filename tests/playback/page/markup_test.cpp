#include <gtest/gtest.h>

#include <string>

#include "frame/model/class_object.h"
#include "frame/model/ref_ptr.h"
#include "platform/window/win32.h"

#include "host/theme/element_builder.h"
#include "host/theme/theme_setup.h"
#include "playback/bar/user_play_back_bar.h"
#include "timeline/theme_control_slider_kz.h"

namespace {

// This program is no module: it registers the classes the markup names with its own library object.
IDVRClassObjectImp<CPlaybackCtrls> g_controls("CPlaybackCtrls", "IPlaybackCtrls");
IDVRClassObjectImp<CPlaybackCtrlSpeed> g_speed("CPlaybackCtrlSpeed", "IPlaybackScrollBarSpeed");
IDVRClassObjectImp<CPlaybackImageBuffer> g_buffer("CPlaybackImageBuffer", "IPlaybackImageBuffer");
IDVRClassObjectImp<CPlaybackScrollBarTime> g_scrollBar("CPlaybackScrollBarTime", "IPlaybackScrollBarTime");
IDVRClassObjectImp<CUserPlayBackBar> g_bar("UserPlayBackBar", "IThemeButton");
IDVRClassObjectImp<CThemeControlSliderKZ> g_slider("SliderKz", "IThemeButton");

// The markup of the program folder: the page finds its bar, and the bar its controls.
TEST(PlaybackMarkup, ThePageMarkupHoldsTheBarAndItsControls) {
    char program[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, program, MAX_PATH);
    std::string folder(program);
    folder.erase(folder.find_last_of('\\') + 1);
    theme_setup::SetResourcesFolder(folder + "theme\\kz\\");
    const TRefPtr<IThemeElement> root = element_builder::BuildFile("Kz_UserPlaybackMain.xaml");
    ASSERT_TRUE(root) << theme_setup::LastMarkupError();
    root->CreateElement(nullptr);
    auto* bar = dynamic_cast<CUserPlayBackBar*>(root->FindElement("PlayBackBar"));
    ASSERT_NE(bar, nullptr) << theme_setup::LastMarkupError();
    for (const char* name :
         {"Play", "Pause", "InfoTime", "GridClipMode", "Buffering", "InfoPane", "PlaySlider"}) {
        EXPECT_NE(bar->FindElement(name), nullptr) << name;
    }
    IThemeEvent click;
    click.SetName("Play");
    bar->OnEvent(&click);  // no video engine: the bar only asks the page
    root->DestroyElement();
}

}  // namespace
