/*
 * Checks playback speed codes, from single steps up to the pop-up and controls that report them. A
 * positive code is a multiple and a negative one a fraction, so 4 is x4 and -16 is x1/16. Both
 * reporters are given the same kind of recording listener, so the tests compare the whole sequence
 * of codes, not just the last.
 */
#include <gtest/gtest.h>

#include <vector>

#include "playback/controls/playback_ctrl_speed.h"
#include "playback/controls/playback_ctrls.h"
#include "playback/controls/playback_ctrls_msg.h"
#include "playback/controls/user_playback_speed_pop.h"

namespace {

TEST(SpeedLadder, StepsWrapToNormalBeyondEitherEnd) {
    struct SCase {
        int from;
        int direction;
        int to;
    };
    // The last three start off the ladder and step as if from 1: 3 up gives 2, 64 down gives -2.
    for (const SCase& c :
         {SCase{1, +1, 2}, SCase{16, +1, 32}, SCase{32, +1, 1}, SCase{1, -1, -2}, SCase{-2, +1, 1},
          SCase{-32, -1, 1}, SCase{-16, -1, -32}, SCase{3, +1, 2}, SCase{64, -1, -2}, SCase{0, +1, 2}}) {
        EXPECT_EQ(StepSpeed(c.from, c.direction), c.to) << c.from << " by " << c.direction;
    }
}

TEST(SpeedLadder, TextsShowTheFactor) {
    EXPECT_EQ(SpeedText(1), "x1");
    EXPECT_EQ(SpeedText(32), "x32");
    EXPECT_EQ(SpeedText(-16), "x1/16");
    EXPECT_EQ(SpeedText(0), "x0");
}

TEST(SpeedObject, EndsClampAsTheyAnswer) {
    CPlaybackCtrlSpeed speed;
    speed.SetSpeed(64);
    // AtMax() is asked before the speed is read, so the 32 is what remains after that answer.
    EXPECT_EQ(speed.AtMax(), 1);
    EXPECT_EQ(speed.GetSpeed(), 32);
    EXPECT_EQ(speed.AtMin(), 0);
    speed.SetSpeed(-40);
    EXPECT_EQ(speed.AtMin(), 1);
    EXPECT_EQ(speed.GetSpeed(), -32);
    EXPECT_EQ(speed.Faster(), -16);
}

// Notes the speeds it is told, in order.
class CSpeedListener : public IPlaybackCtrlsMsg {
  public:
    void OnSpeedChosen(int code) override { codes.push_back(code); }
    std::vector<int> codes;
};

TEST(SpeedPopUp, AClickReportsItsSpeedAndOtherNamesNothing) {
    CUserPlaybackSpeedPop pop;
    CSpeedListener listener;
    IThemeEvent click;
    click.SetName("Speed_1_16");
    EXPECT_EQ(pop.OnEvent(&click), 1) << "before a listener, the code is only kept";
    EXPECT_EQ(pop.GetSpeed(), -16);
    pop.SetListener(&listener);
    // Names match by case, so "speed_1" adds no code although OnEvent still returns 1. The earlier
    // -16 is not replayed to the new listener.
    for (const char* name : {"Speed_4", "speed_1", "Speed_1_2", "Other"}) {
        click.SetName(name);
        EXPECT_EQ(pop.OnEvent(&click), 1) << name;
    }
    EXPECT_EQ(listener.codes, (std::vector<int>{4, -2}));
    pop.SetSpeed(-32);
    EXPECT_EQ(pop.GetSpeed(), -32) << "no button for x1/32: nothing to tick, the code is kept";
}

// The controls of a bar whose markup holds none of their elements: the flags still follow the states.
TEST(PlayControls, StatesActOnlyOnceEnabledAndStoppingReportsNormalSpeed) {
    CPlaybackCtrls controls;
    CSpeedListener bar;
    controls.SetListener(&bar);
    controls.Bind(nullptr);
    EXPECT_EQ(bar.codes, (std::vector<int>{1}));
    controls.SetClipMode(1);
    EXPECT_EQ(controls.IsClipOn(), -1) << "not enabled yet: no clip mode, and no clip button";
    controls.SetEnabled(1);
    EXPECT_EQ(controls.Faster(), 2);
    controls.OnStop();
    // The 1 from setup, 2 from Faster(), then 1 again from OnStop().
    EXPECT_EQ(bar.codes, (std::vector<int>{1, 2, 1}));
    controls.SetClipMode(1);
    EXPECT_EQ(controls.IsClipOn(), 1);
    EXPECT_EQ(controls.GetVolume(), 100) << "no sound button counts as on";
}

}  // namespace
