#include <gtest/gtest.h>

#include "platform/theme/theme_controls.h"
#include "platform/window/ole_date_time.h"
#include "tests/scenarios/dialog_hand.h"
#include "tests/scenarios/scenario_client.h"
#include "tests/scenarios/scenario_files.h"
#include "tests/support/temp_files.h"

namespace {

// Clip mode marks this much on either side of the play time.
constexpr int kMarginMinutes = 5;
constexpr int kSampleBusChannels = 8;

// The operator pauses the bus's day, switches the bar to clip mode, which marks the minutes around the
// play time, opens the clip settings and cuts the clip with the configured output, the recorder's own
// files. They arrive in the clip folder under the recorder's name and the day, one for each channel,
// each ending where the marked range ends, and the clip's end is told once, with the folder.
TEST(OperatorScenario, AClipOfTheMinutesAroundThePlayTimeLandsUnderTheRecordersName) {
    SClientOptions options;
    options.device = CScenarioClient::kSampleBus;
    CScenarioClient client("clip", options, "[Playback]\nDefaultClip={folder}Clips\\");
    ASSERT_TRUE(client.IsUp());
    ASSERT_TRUE(client.WaitUntil([&] { return client.Text("InfoPlay") == "Playing"; },
                                 CScenarioClient::kStartTimeoutMs));
    ASSERT_TRUE(client.Press("Pause", "Paused"));
    COleDateTime pausedAt;
    ASSERT_TRUE(pausedAt.ParseDateTime(client.Text("InfoTime"))) << client.Text("InfoTime");
    const COleDateTime rangeEnd = pausedAt + COleDateTimeSpan(0, 0, kMarginMinutes, 0);

    const CDialogHand hand(client.Handle());
    ASSERT_TRUE(client.Click("Clip"));
    ASSERT_TRUE(client.WaitUntil([&] { return client.Click("ClipEx"); }, CScenarioClient::kStepTimeoutMs))
        << "clip mode offers no clip settings";
    auto* folderField = dynamic_cast<IThemeControlEdit*>(client.Find("ClipConfigFolder"));
    ASSERT_NE(folderField, nullptr);
    ASSERT_TRUE(client.WaitUntil([&] { return !folderField->GetEditText().IsEmpty(); },
                                 CScenarioClient::kStepTimeoutMs))
        << "the clip settings never came up";
    const std::string folder = client.Folder() + "Clips\\";
    EXPECT_EQ(std::string(folderField->GetEditText().GetString()), folder);
    ASSERT_TRUE(
        client.WaitUntil([&] { return client.Click("ClipConfigOk"); }, CScenarioClient::kStepTimeoutMs));
    ASSERT_TRUE(client.WaitUntil([&] { return !hand.Confirmed().empty(); }, CScenarioClient::kStepTimeoutMs))
        << "the clip never ended";

    const std::string dayFolder = folder + "B815\\2024-05-09\\";
    const std::vector<std::string> cut = scenario_files::Find(folder, "*.264", true);
    ASSERT_EQ(cut.size(), static_cast<size_t>(kSampleBusChannels)) << "in " << folder;
    const std::string ending = "_" + std::string(rangeEnd.Format("%H%M%S").GetString()) + ".264";
    for (size_t channel = 0; channel < cut.size(); ++channel) {
        char name[16];
        std::snprintf(name, sizeof name, "CH%02d_", static_cast<int>(channel) + 1);
        EXPECT_EQ(cut[channel].rfind(dayFolder + name, 0), 0u) << cut[channel];
        EXPECT_EQ(cut[channel].substr(cut[channel].size() - ending.size()), ending) << cut[channel];
        EXPECT_FALSE(test_support::ReadTextFile(cut[channel]).empty()) << cut[channel];
    }
    ASSERT_EQ(hand.Confirmed().size(), 1u);
    EXPECT_NE(hand.Confirmed().front().find(folder), std::string::npos)
        << "the end of the clip names its folder: " << hand.Confirmed().front();
}

}  // namespace
