#include <gtest/gtest.h>

#include "tests/scenarios/dialog_hand.h"
#include "tests/scenarios/scenario_client.h"
#include "tests/scenarios/scenario_files.h"

namespace {

using scenario_files::SBitmap;

// A picture of a channel, not an icon or a stripe, and more than a flat fill.
constexpr int kSmallestPictureSide = 64;
constexpr int kFewestColours = 16;

// "2024-05-09 08:15:30" as the digits of a file name: "20240509081530".
std::string TimeDigits(const CString& text) {
    std::string digits;
    for (const char c : std::string(text.GetString())) {
        if (c >= '0' && c <= '9') {
            digits += c;
        }
    }
    return digits;
}

// The operator pauses the bus's day and presses the snapshot button: one bitmap of the paused picture
// arrives in the snapshot folder, named after the recorder and the play time, and a reader opens it: a
// picture of its size, not a blank.
TEST(OperatorScenario, ASnapshotOfThePausedDayIsABitmapNamedAfterItsPlayTime) {
    SClientOptions options;
    options.device = CScenarioClient::kSampleBus;
    CScenarioClient client("snapshot", options);
    ASSERT_TRUE(client.IsUp());
    ASSERT_TRUE(client.WaitUntil([&] { return client.Text("InfoPlay") == "Playing"; },
                                 CScenarioClient::kStartTimeoutMs));
    ASSERT_TRUE(client.Press("Pause", "Paused"));
    const std::string pausedAt = TimeDigits(client.Text("InfoTime"));

    const CDialogHand hand(client.Handle());
    const std::string shot = client.Snapshot();
    ASSERT_FALSE(shot.empty()) << "no single bitmap in " << client.SnapshotFolder();
    EXPECT_NE(shot.find("PB_B815_" + pausedAt + ".bmp"), std::string::npos) << shot << " at " << pausedAt;
    EXPECT_TRUE(hand.Confirmed().empty()) << "a message came up: " << hand.Confirmed().front();

    SBitmap picture;
    std::string error;
    ASSERT_TRUE(scenario_files::ReadBitmap(shot, picture, error)) << error;
    EXPECT_GE(picture.width, kSmallestPictureSide);
    EXPECT_GE(picture.height, kSmallestPictureSide);
    EXPECT_GE(picture.DistinctColours(), kFewestColours) << "a blank picture";
}

}  // namespace
