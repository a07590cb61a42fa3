#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/model/class_object.h"
#include "frame/model/ref_ptr.h"
#include "platform/theme/theme_controls.h"
#include "platform/theme/theme_events.h"
#include "platform/window/win32.h"

#include "host/client/user_clip_config.h"
#include "host/client/user_video_layout.h"
#include "host/theme/element_builder.h"
#include "host/theme/theme_setup.h"
#include "mosaic/user_mosaic_pan.h"
#include "playback/bar/user_play_back_bar.h"
#include "playback/controls/user_playback_speed_pop.h"
#include "playback/snapshot/user_captureset_pan.h"
#include "tests/support/program_folder.h"
#include "tests/support/video_view_stand_in.h"
#include "timeline/theme_control_slider_kz.h"
#include "timeline/user_can_state.h"

namespace {

// The markup's classes register in page_markup.cpp; the client's layout chooser, which the bar puts in
// at run time, registers here.
IDVRClassObjectImp<CUserVideoLayout> g_videoLayout("UserVideoLayout", "IUserVideoLayout");

// The client's video view as the layout chooser uses it: it notes the layouts it is given.
class CLayoutRecord final : public test_support::CVideoViewStandIn {
  public:
    int GetWindowCount() override { return 4; }
    void SetLayout(CString layout) override { layouts.push_back(layout); }
    void GetAspect(int* width, int* height) override { *width = *height = -1; }
    std::vector<CString> layouts;
};

void Click(IThemeElement* element, const char* name) {
    CThemeEventButton click;
    click.SetName(name);
    element->OnEvent(&click);
}

int CheckStateOf(IThemeElement* root, const char* name) {
    auto* button = dynamic_cast<IThemeControlButton*>(root->FindElement(name));
    return button != nullptr ? button->GetCheckState() : -1;
}

// The markup of the program folder: the page finds its bar, the bar its time-line and controls, and
// the speed pop-up marks exactly the speed in force.
TEST(PlaybackMarkup, ThePageMarkupHoldsEveryNamedChild) {
    theme_setup::SetResourcesFolder(test_support::ProgramThemeFolder());
    const TRefPtr<IThemeElement> root = element_builder::BuildFile("Kz_UserPlaybackMain.xaml");
    ASSERT_TRUE(root) << theme_setup::LastMarkupError();
    root->CreateElement(nullptr);
    auto* bar = dynamic_cast<CUserPlayBackBar*>(root->FindElement("PlayBackBar"));
    ASSERT_NE(bar, nullptr) << theme_setup::LastMarkupError();
    for (const char* name : {"PlayBarTab", "DeviceInfo", "FWVER", "MCUVER", "UserMosaicPan", "PlaySlider"}) {
        EXPECT_NE(root->FindElement(name), nullptr) << name;
    }
    for (const char* name : {"Play",
                             "Pause",
                             "Stop",
                             "Slow",
                             "Fast",
                             "SpeedMenu",
                             "InfoSpeed",
                             "JumpPreFrame",
                             "NextFrame",
                             "Catch",
                             "Clip",
                             "Wmt",
                             "Sound",
                             "SoundBase",
                             "SoundBaseClose",
                             "Volume",
                             "GridClipMode",
                             "Clip_Save",
                             "ClipOk",
                             "ClipCancel",
                             "ClipEx",
                             "InfoType",
                             "InfoPlay",
                             "InfoTime",
                             "Buffering",
                             "BufferOk",
                             "ScrollBar",
                             "playbar_ZoomIn",
                             "playbar_ZoomOut",
                             "playbar_ZoomSize",
                             "SetTimeRange",
                             "InfoPane",
                             "PlaybackMainHideTab",
                             "PlaybackMainHideTabMain",
                             "HideBottom",
                             "ShowCalendar",
                             "ShowVideo",
                             "Popup_Sound",
                             "Pop_SpeedMenu",
                             "GroupPlayControl",
                             "GroupClipEx",
                             "UserClipConfig",
                             "CatchSet",
                             "Popup_CatchSet",
                             "UserCapturesetPan",
                             "Popup_UserVideoLayout",
                             "LayoutChange"}) {
        EXPECT_NE(bar->FindElement(name), nullptr) << name;
    }
    EXPECT_NE(dynamic_cast<CThemeControlSliderKZ*>(bar->FindElement("PlaySlider")), nullptr);
    for (const char* name : {"CheckBox1", "CheckBox2", "CheckBox3", "ScrollChannelBar"}) {
        EXPECT_NE(bar->FindElement("PlaySlider")->FindElement(name), nullptr) << name;
    }
    // The CAN-bus panel sits in the side pane and binds one signal for each switch of its markup.
    auto* canPanel = dynamic_cast<CUserCanState*>(root->FindElement("CanBusState"));
    ASSERT_NE(canPanel, nullptr);
    EXPECT_EQ(canPanel->Signals().size(), 5u);

    // The capture settings pane closes the pop-up four elements up.
    IThemeElement* paneUp = bar->FindElement("UserCapturesetPan");
    for (int level = 0; level < 4 && paneUp != nullptr; ++level) {
        paneUp = paneUp->GetParentElement();
    }
    EXPECT_EQ(paneUp, bar->FindElement("Popup_CatchSet"));

    auto* pop = dynamic_cast<CUserPlaybackSpeedPop*>(bar->FindElement("UserPlaybackSpeedPop"));
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(CheckStateOf(pop, "PopSpeed_1"), 1) << "the bar starts at x1";
    pop->SetSpeed(4);
    pop->SetSpeed(-8);
    EXPECT_EQ(CheckStateOf(pop, "PopSpeed_1_8"), 1);
    for (const char* name : {"PopSpeed_1", "PopSpeed_4"}) {
        EXPECT_EQ(CheckStateOf(pop, name), 0) << name;
    }

    IThemeEvent click;
    click.SetName("Play");
    bar->OnEvent(&click);  // no video engine: the bar only asks the page

    // The layout button shows once the bar has a view for the client's chooser to change; a choice sets
    // the view's layout and closes the chooser's pop-up.
    auto* layoutButton = bar->FindElement("LayoutChange");
    EXPECT_NE(layoutButton->GetVisibility(), VisibilityType::Visible);
    CLayoutRecord view;
    bar->AttachVideoView(nullptr, &view);
    EXPECT_EQ(layoutButton->GetVisibility(), VisibilityType::Visible);
    Click(bar, "LayoutChange");
    auto* popup = dynamic_cast<IThemeControlPopup*>(bar->FindElement("Popup_UserVideoLayout"));
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsOpen());
    ASSERT_NE(bar->FindElement("UserVideoLayout_9"), nullptr);
    Click(bar->FindElement("UserVideoLayout"), "UserVideoLayout_9");
    EXPECT_EQ(view.layouts, (std::vector<CString>{"Layout_9"}));
    EXPECT_FALSE(popup->IsOpen());
    bar->AttachVideoView(nullptr, nullptr);
    root->DestroyElement();
}

}  // namespace
