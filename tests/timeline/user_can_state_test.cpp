/*
 * Builds a page holding a CUserCanState panel from two markup files in a temp folder and drives it
 * with black box samples. The fixture builds the element tree anew for each test; the tests then
 * read the panel's signals, or move the play time and read the named buttons back through the
 * tree. One test fixes which buttons become signals, the other how a sample's value becomes a
 * button's enabled and check state.
 */
#include <gtest/gtest.h>

#include <string>

#include "frame/model/class_object.h"
#include "frame/model/ref_ptr.h"
#include "host/theme/element_builder.h"
#include "host/theme/theme_setup.h"
#include "platform/data/black_box_data.h"
#include "platform/theme/theme_controls.h"
#include "tests/support/temp_files.h"
#include "timeline/user_can_state.h"

namespace {

// This program is no module: it registers the panel with its own library object for the markup.
IDVRClassObjectImp<CUserCanState> g_canState("UserCanState", "0");

// ConfigSource names the second file, so SetUp must write kPanel under exactly that name.
const char* const kPage = R"(<StackPanel Name="Page">
  <UserCanState Name="CanBusState" ConfigSource="can.xaml"/>
</StackPanel>
)";

// Signals sit two levels below "State"; "XState_horn" is bound as "_horn", the rest are no signals.
const char* const kPanel = R"(<StackPanel Name="Panel">
  <StackPanel Name="State">
    <StackPanel Name="Row">
      <CheckBox Name="State_door"/>
      <CheckBox Name="State_brake"/>
      <CheckBox Name="XState_horn"/>
      <CheckBox Name="State_none"/>
      <CheckBox Name="Lamp"/>
    </StackPanel>
    <CheckBox Name="State_direct"/>
  </StackPanel>
  <CheckBox Name="State_outside"/>
</StackPanel>
)";

class CanStatePanel : public ::testing::Test {
  protected:
    void SetUp() override {
        const std::string folder = test_support::MakeTempFolder("can-state");
        ASSERT_TRUE(test_support::WriteTextFile(folder + "page.xaml", kPage));
        ASSERT_TRUE(test_support::WriteTextFile(folder + "can.xaml", kPanel));
        theme_setup::SetResourcesFolder(folder);
        m_root = element_builder::BuildFile("page.xaml");
        ASSERT_TRUE(m_root) << theme_setup::LastMarkupError();
        m_root->CreateElement(nullptr);
        m_panel = dynamic_cast<CUserCanState*>(m_root->FindElement("CanBusState"));
        ASSERT_NE(m_panel, nullptr);
    }
    // GoogleTest runs TearDown even when an ASSERT has ended SetUp early, so m_root may still be
    // null.
    void TearDown() override {
        if (m_root) {
            m_root->DestroyElement();
        }
    }
    IThemeControlButton* Button(const char* name) {
        return dynamic_cast<IThemeControlButton*>(m_root->FindElement(name));
    }
    // The date is the one At uses, so a sample and a play time with the same second meet.
    void Sample(int second, const char* field, double value) {
        m_data.SetSample(2026, 3, 1, second, m_data.AddField(field, BlackBoxUnit_None), value);
    }
    static COleDateTime At(int second) { return COleDateTime(2026, 3, 1, 0, 0, second); }

    TRefPtr<IThemeElement> m_root;
    CUserCanState* m_panel = nullptr;
    CBlackBoxData m_data;
};

// The expected names are the button names without their first six characters: "State_door" gives
// "door", "XState_horn" gives "_horn". State_direct sits one level too high and State_outside
// beside State, so neither is listed.
TEST_F(CanStatePanel, BindsTheButtonsUnderStateOnly) {
    std::vector<CString> names;
    for (const SCanStateSignal& signal : m_panel->Signals()) {
        names.push_back(signal.name);
    }
    EXPECT_EQ(names, (std::vector<CString>{"door", "brake", "_horn", "none"}));
    EXPECT_FALSE(m_panel->GetIsEnabled());
}

TEST_F(CanStatePanel, ShowsEachSwitchAtThePlayTime) {
    struct SCase {
        double value;
        bool enabled;
        int check;
    };
    // Whole parts count: 1.9 is off, 2.5 is on; 0, 3 and absurd values disable the button.
    const SCase cases[] = {{1.9, true, 0},  {2.5, true, 1},    {0.0, false, 1},
                           {3.0, false, 1}, {1e300, false, 1}, {-1.0, false, 1}};
    int second = 10;
    // Each case has its own second, 10 to 15, so every step of the second loop is a new time. The
    // brake stays at 2.0 as a control.
    for (const SCase& c : cases) {
        Sample(second, "door", c.value);
        Sample(second, "brake", 2.0);
        ++second;
    }
    m_panel->SetTime(At(10));  // no data yet: nothing happens
    EXPECT_TRUE(Button("State_door")->GetIsEnabled());
    m_panel->SetBlackBoxData(&m_data);
    second = 10;
    for (const SCase& c : cases) {
        m_panel->SetTime(At(second++));
        EXPECT_EQ(Button("State_door")->GetIsEnabled(), c.enabled) << c.value;
        // For a disabled button the table's check value is a filler and is not compared.
        if (c.enabled) {
            EXPECT_EQ(Button("State_door")->GetCheckState(), c.check) << c.value;
        }
        EXPECT_TRUE(Button("State_brake")->GetIsEnabled());
        EXPECT_EQ(Button("State_brake")->GetCheckState(), 1);
    }

    // The same time again changes nothing; a signal without a field never changes.
    Button("State_brake")->SetCheckState(0);
    // second is 16 after the loop, so this is 15 again, the time last shown. The brake's sample
    // there is 2.0: applied again, it would check the box just cleared by hand.
    m_panel->SetTime(At(second - 1));
    EXPECT_EQ(Button("State_brake")->GetCheckState(), 0);
    EXPECT_EQ(m_panel->Signals()[3].fieldId, -1);

    // Forgotten data: the buttons keep their look.
    m_panel->SetBlackBoxData(nullptr);
    // Time 10 differs from the last one shown, so it is the missing data, not the repeated time,
    // that keeps the button unchanged.
    m_panel->SetTime(At(10));
    EXPECT_EQ(Button("State_brake")->GetCheckState(), 0);
}

}  // namespace
