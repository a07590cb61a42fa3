#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/model/class_object.h"
#include "frame/model/ref_ptr.h"
#include "frame/theme_text.h"
#include "host/client/user_clip_config.h"
#include "host/theme/element_builder.h"
#include "host/theme/theme_setup.h"
#include "platform/data/data_environment.h"
#include "platform/data/kz_data_info.h"
#include "platform/theme/theme_controls.h"
#include "platform/theme/theme_events.h"
#include "playback/clip/playback_clip.h"
#include "tests/playback/support/message_answerer.h"
#include "tests/playback/support/recording_slider.h"
#include "tests/playback/support/scripted_engine.h"
#include "tests/support/program_folder.h"
#include "tests/support/temp_files.h"

namespace {

using test_support::ProgramFolder;

// The client registers the panel with its own library object; this program does the same.
IDVRClassObjectImp<CUserClipConfig> g_clipPanel("UserClipConfig", "0");

class CEndCounter : public IMsgPlaybackClip {
  public:
    void OnClipEnd() override { ++ends; }
    int ends = 0;
};

COleDateTime At(int hour, int minute) {
    return COleDateTime(2013, 6, 8, hour, minute, 0);
}

// The controller over the client's panel as the bar holds it, built from the program folder's markup.
class ClipPanel : public ::testing::Test {
  protected:
    void SetUp() override {
        theme_setup::SetResourcesFolder(test_support::ProgramThemeFolder());
        const std::string root = test_support::MakeTempFolder("clip-panel");
        m_root = root.c_str();
        SDataEnvironmentPaths paths;
        paths.temp = m_root + "temp\\";
        paths.user = m_root + "user\\";
        CDataEnvironment::GetData()->Configure(paths);
        CDataEnvironment::GetData()->SetIniDataUser("Playback", "DefaultClip", m_root + "out\\");
        CDataEnvironment::GetData()->SetIniDataUser("Playback", "DirStandard", "Std");
        CKzDataInfo::GetData()->SetUserAdmin(1);
        const std::string markup = root + "bar.xaml";
        test_support::WriteTextFile(
            markup,
            "<StackPanel><StackPanel Name=\"GroupClipEx\" Visibility=\"Collapsed\">"
            "<UserClipConfig Name=\"UserClipConfig\" ConfigSource=\"Kz_UserClipConfig.xaml\"/>"
            "</StackPanel></StackPanel>");
        m_bar = element_builder::BuildFile(markup);
        ASSERT_TRUE(m_bar) << theme_setup::LastMarkupError();
        m_bar->CreateElement(nullptr);
        m_clip.Init(&m_engine, m_bar.Get(), &m_ends, &m_slider);
        m_slider.SetCurrentTime(At(9, 0));
        m_clip.SetClip(At(9, 0), At(9, 10), "B", 4, At(0, 0), At(23, 59));
    }
    void TearDown() override {
        if (m_bar) {
            m_bar->DestroyElement();
        }
    }

    template <class I>
    I* Child(const char* name) {
        return dynamic_cast<I*>(m_bar->FindElement(name));
    }

    // As a click reaches the panel on its way up from the button.
    void Click(const char* name) {
        CThemeEventButton click;
        click.SetName(name);
        Child<IThemeElement>("UserClipConfig")->OnEvent(&click);
    }

    CString m_root;
    TRefPtr<IThemeElement> m_bar;
    playback_test::CScriptedEngine m_engine;
    playback_test::CRecordingSlider m_slider;
    CEndCounter m_ends;
    CPlaybackClip m_clip;
};

// The panel shows the default folder and the range around the cursor, starts the chosen clip into the
// output kind's subfolder, and leaves the page free whichever way it closes.
TEST_F(ClipPanel, StartsTheChosenClipOrOnlyLeavesClipModeAndNeverKeepsThePageBusy) {
    ASSERT_NE(Child<IThemeControlEdit>("ClipConfigFolder"), nullptr);
    m_clip.SetClipMode(1);
    EXPECT_EQ(m_clip.IsConfigOpen(), 1);
    EXPECT_EQ(Child<IThemeElement>("GroupClipEx")->GetVisibility(), VisibilityType::Visible);
    EXPECT_EQ(Child<IThemeControlEdit>("ClipConfigFolder")->GetEditText(), m_root + "out\\");
    EXPECT_EQ(Child<IThemeEleTextBlock>("ClipConfigRange")->GetText(), "2013-06-08 08:55:00 - 09:05:00");

    Click("ClipConfigCancel");
    EXPECT_TRUE(m_engine.clips.empty());
    EXPECT_EQ(m_clip.IsConfigOpen(), 0);
    EXPECT_EQ(Child<IThemeElement>("GroupClipEx")->GetVisibility(), VisibilityType::Collapsed);

    // The bar's "ClipCancel" leaves clip mode past the panel's own buttons.
    m_clip.SetClipMode(1);
    m_clip.SetClipMode(0);
    EXPECT_TRUE(m_engine.clips.empty());
    EXPECT_EQ(m_clip.IsConfigOpen(), 0);
    EXPECT_EQ(Child<IThemeElement>("GroupClipEx")->GetVisibility(), VisibilityType::Collapsed);

    m_clip.SetClipMode(1);
    Child<IThemeControlEdit>("ClipConfigPackageKey")->SetEditText("k");
    playback_test::CMessageAnswerer answerer;
    Click("ClipConfigOk");
    ASSERT_EQ(m_engine.clips.size(), 1U);
    EXPECT_EQ(m_engine.clips[0].folder, m_root + "out\\Std\\");
    EXPECT_EQ(m_engine.clips[0].start, At(8, 55));
    EXPECT_EQ(m_engine.clips[0].channelMask, 0b1111);
    EXPECT_EQ(m_clip.IsConfigOpen(), 0);
    EXPECT_EQ(Child<IThemeElement>("GroupClipEx")->GetVisibility(), VisibilityType::Collapsed);
}

// Marking on the time-line: the panel hears when both marks are set and shows it.
TEST_F(ClipPanel, ShowsWhenBothMarksAreSet) {
    m_clip.SetClipMode(1);
    auto* marking = Child<IThemeControlButton>("ClipConfigMarking");
    ASSERT_NE(marking, nullptr);
    marking->SetCheckState(1);
    Click("ClipConfigMarking");
    m_clip.MarkStep(0, At(9, 1));
    EXPECT_EQ(Child<IThemeEleTextBlock>("ClipConfigMarkDone")->GetText(), " ");
    m_clip.MarkStep(1, At(9, 4));
    EXPECT_NE(Child<IThemeEleTextBlock>("ClipConfigMarkDone")->GetText(), " ");
    EXPECT_EQ(marking->GetCheckState(), 0);
    Click("ClipConfigCancel");
    EXPECT_EQ(Child<IThemeEleTextBlock>("ClipConfigMarkDone")->GetText(), " ");
}

// A clip asked for from a list row needs the client's dialog, which this program lacks: the operator
// is told.
TEST_F(ClipPanel, AListRowsClipWithoutTheClientsDialogIsReportedAsFailed) {
    playback_test::CMessageAnswerer answerer;
    m_clip.ShowClipConfig(At(8, 0), At(8, 10), {0});
    EXPECT_TRUE(m_engine.clips.empty());
    EXPECT_EQ(answerer.Texts(), std::vector<std::string>{GetThemeText("Sys_OperationFaild").GetString()});
    EXPECT_EQ(answerer.Captions(), std::vector<std::string>{GetThemeText("Sys_Clip").GetString()});
    EXPECT_EQ(m_clip.IsConfigOpen(), 0);
}

}  // namespace
