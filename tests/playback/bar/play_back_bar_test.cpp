#include <gtest/gtest.h>

#include "contracts/playback_data.h"
#include "contracts/playback_device.h"
#include "playback/bar/user_play_back_bar.h"
#include "tests/support/playback_data_stand_in.h"

namespace {

// The page with the recorder its test sets up.
class CPageData final : public test_support::CPlaybackDataStandIn {
  public:
    CString GetDeviceName() override { return device.name; }
    SPlaybackDevice* GetDeviceInfo() override { return &device; }
    SPlaybackDevice device;
};

// Without a video view, time-line or markup, and with or without the program's video engine, every
// command finds what it needs missing and leaves that feature off.
TEST(PlaybackBar, EveryCommandIsSafeWhateverIsMissing) {
    CUserPlayBackBar bar;
    CPageData page;
    bar.CreateElement(nullptr);
    bar.SetPlaybackData(&page);
    EXPECT_EQ(bar.HasDevice(), 0);
    page.device.channelCount = 4;
    page.device.dataType = kDataTypeRecorder;
    bar.OnDayLoaded(2024, 5, 6);
    for (const char* name : {"playbar_ZoomIn", "Pause", "Stop", "Fast", "Slow", "PlayPreFrame",
                             "PlayDisplayMode", "Catch", "Play", "Clip", "ClipCancel", "Sound", "SoundFloat",
                             "JumpPreFrame", "PlaybackMainHideTab", "SetTimeRange", "SpeedMenu"}) {
        IThemeEvent click;
        click.SetName(name);
        EXPECT_EQ(bar.OnEvent(&click), 0) << name;
    }
    bar.RestartPlay();
    bar.SeekTo(COleDateTime(2024, 5, 6, 8, 0, 0));
    bar.MoveTo(COleDateTime(2024, 5, 6, 9, 0, 0));
    bar.ShowBottomArea(0);
    EXPECT_EQ(bar.OnPlayError(0, 0), -1);
    bar.ClearOneDay();
    bar.DestroyElement();
    bar.MoveTo(COleDateTime(2024, 5, 6, 9, 0, 0));
}

}  // namespace
