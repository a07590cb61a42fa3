/*
 * Sends button and slider events to a mosaic pane and checks which mask operations reach a
 * scripted player. The fixture builds the pane over three named controls, connects it to the
 * player and keeps pointers to both sides, so a test can compare what is shown with what was sent.
 * Most tests first choose a channel, which makes the pane read the mask, then send an event and
 * look at the last recorded call. The last test uses a pane of its own, with neither content nor
 * player.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/theme/controls/button.h"
#include "host/theme/controls/panels.h"
#include "host/theme/controls/text_block.h"
#include "host/theme/host_control.h"
#include "mosaic/user_mosaic_pan.h"
#include "platform/theme/theme_events.h"
#include "tests/mosaic/scripted_player.h"

namespace {

using test_support::CScriptedPlayer;
using test_support::SameRects;

// A slider that only keeps its range and value.
class CTestSlider : public THostElement<CTestSlider, CThemeControlBase, IThemeControlSlider> {
  public:
    double GetMinimum() override { return minimum; }
    // The comma expression stores the value unclamped and then answers 1, so a test sees exactly
    // what the pane set.
    int SetMinimum(double value) override { return (minimum = value, 1); }
    double GetMaximum() override { return maximum; }
    int SetMaximum(double value) override { return (maximum = value, 1); }
    double GetPage() override { return 0; }
    int SetPage(double) override { return 1; }
    double GetSliderValue() override { return value; }
    int SetSliderValue(double given) override { return (value = given, 1); }
    double minimum = 0;
    double maximum = 100;
    double value = 0;
};

// The creator's reference is released once the panel has the element, which leaves the panel as
// its owner. The returned pointer holds no reference and is good only while the panel keeps the
// element.
template <class T>
T* AddNamed(CThemeStackPanel& panel, const char* name) {
    auto* element = new T();
    element->InitElement();
    element->SetName(name);
    panel.AddChildElement(element, nullptr);
    element->Release();
    return element;
}

class MosaicPane : public ::testing::Test {
  protected:
    // Leaves the pane connected but with no channel chosen, so no mask has been asked for by a
    // test yet.
    MosaicPane() {
        auto* panel = new CThemeStackPanel();
        m_hide = AddNamed<CThemeCheckBox>(*panel, "DesAddMosaic");
        m_slider = AddNamed<CTestSlider>(*panel, "SetingMosaic");
        m_text = AddNamed<CThemeTextBlock>(*panel, "SetingMosaicText");
        m_pane->SetContent(panel);
        panel->Release();
        m_pane->CreateElement(nullptr);
        m_pane->SetVideoPlayback(&m_player);
        m_player.regions = {RECT{10, 10, 30, 30}};
        m_player.state = kMosaicShown;
    }
    // The pane is let go in the body, while m_player still exists; members are destroyed only
    // after it.
    ~MosaicPane() override {
        m_pane->DestroyElement();
        m_pane->Release();
    }

    void Click(const char* name) {
        CThemeEventButton click;
        click.SetName(name);
        m_pane->OnEvent(&click);
    }

    // Only the event carries the new value; m_slider->value stays as it was. The default code is
    // the one that makes the pane write to the player.
    void MoveSlider(int value, int code = CThemeEventSlider::kDragEnded) {
        CThemeEventSlider moved;
        moved.SetName("SetingMosaic");
        moved.SetParam1(code);
        moved.SetParam2(value);
        m_pane->OnEvent(&moved);
    }

    CScriptedPlayer m_player;
    CUserMosaicPan* m_pane = new CUserMosaicPan();
    CThemeCheckBox* m_hide;
    CTestSlider* m_slider;
    CThemeTextBlock* m_text;
};

TEST_F(MosaicPane, TheSliderShowsHalfThePlayersBlockAndSendsTwiceItsValue) {
    // CTestSlider starts at 0 to 100, so this range was set by the pane.
    EXPECT_EQ(m_slider->minimum, 1);
    EXPECT_EQ(m_slider->maximum, 20);
    // Halving drops the remainder: a block of 7 shows as 3.
    m_player.block = 7;
    m_pane->SetChannel(3);
    EXPECT_EQ(m_slider->value, 3);
    EXPECT_EQ(m_text->GetText(), "3");
    MoveSlider(5, CThemeEventSlider::kValueChanged);
    EXPECT_EQ(m_player.Operations().back(), "get") << "nothing is sent while the slider moves";
    // Doubling 3 gives 6, not the 7 read before: an odd block size does not survive a drag back to
    // the same position.
    MoveSlider(3);
    const test_support::SMaskCall& sent = m_player.calls.back();
    EXPECT_EQ(sent.operation, "set");
    EXPECT_EQ(sent.channel, 3);
    EXPECT_EQ(sent.block, 6);
    EXPECT_EQ(sent.state, kMosaicShown);
    // A set replaces regions, state and size together, so the pane has to send back the regions
    // and state the player already held.
    EXPECT_TRUE(SameRects(sent.regions, {RECT{10, 10, 30, 30}}));
}

TEST_F(MosaicPane, TheSliderNeverWritesBackAMaskItCouldNotRead) {
    m_pane->SetChannel(1);
    // Set only after SetChannel, so the first read succeeds and the one made for the slider fails.
    m_player.readFails = true;
    MoveSlider(4);
    // The second get belongs to the slider; no set may follow it, since the regions to send back
    // are unknown.
    EXPECT_EQ(m_player.Operations(), (std::vector<std::string>{"get", "get"}));
    EXPECT_TRUE(SameRects(m_player.regions, {RECT{10, 10, 30, 30}}));
    EXPECT_EQ(m_text->GetText(), "4") << "the size shown is still the operator's";
}

TEST_F(MosaicPane, ABlockSizeNotReportedLeavesTen) {
    // First the read succeeds but reports a block of 0, then the read itself fails and writes
    // nothing.
    for (const bool fails : {false, true}) {
        m_player.block = 0;
        m_player.readFails = fails;
        m_pane->SetChannel(1);
        EXPECT_EQ(m_slider->value, 10) << fails;
        EXPECT_EQ(m_text->GetText(), "10") << fails;
    }
}

TEST_F(MosaicPane, ClearingSendsNoRegionsWithTheCurrentBlockSize) {
    m_player.block = 0;
    m_pane->SetChannel(1);
    Click("ClearMosaic");
    EXPECT_TRUE(m_player.regions.empty());
    // The slider fell back to 10 because the player reported 0, and 10 is sent doubled as 20.
    EXPECT_EQ(m_player.calls.back().block, 20);
    // Reading again gives the 20 just stored, which halves to the same 10.
    m_pane->SetChannel(1);
    EXPECT_EQ(m_slider->value, 10);
}

TEST_F(MosaicPane, TheHideButtonHidesAndShowsTheMask) {
    m_pane->SetChannel(1);
    // Click does not toggle the box, so the test sets the new check state first and the pane acts
    // on it.
    m_hide->SetCheckState(1);
    Click("DesAddMosaic");
    EXPECT_EQ(m_player.calls.back().operation, "mode");
    EXPECT_EQ(m_player.state, kMosaicHidden);
    EXPECT_EQ(m_pane->GetDesAddMosaic(), 1);
    m_hide->SetCheckState(0);
    Click("DesAddMosaic");
    EXPECT_EQ(m_player.state, kMosaicShown);
    EXPECT_EQ(m_pane->GetDesAddMosaic(), 0);
    // A hidden mask reported by the player checks the button.
    m_player.state = kMosaicHidden;
    m_pane->SetChannel(2);
    EXPECT_EQ(m_hide->GetCheckState(), 1);
}

TEST_F(MosaicPane, WithoutAPlayerOnlyTheControlsChange) {
    CUserMosaicPan* alone = new CUserMosaicPan();
    alone->CreateElement(nullptr);
    alone->SetChannel(1);
    CThemeEventButton click;
    for (const char* name : {"DesAddMosaic", "ClearMosaic"}) {
        click.SetName(name);
        alone->OnEvent(&click);
    }
    EXPECT_EQ(alone->GetDesAddMosaic(), -1) << "no hide button";
    alone->DestroyElement();
    alone->Release();
}

}  // namespace
