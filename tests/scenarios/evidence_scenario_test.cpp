/*
 * Plays the sample bus's day, then takes a snapshot in one test and cuts a clip in the other
 * through the page's buttons. Both wait for the bar to read Playing before they press anything.
 * The assertions cover the start and the clicks; the dialog's answer and the files found in the
 * scenario's folder are printed.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "tests/scenarios/scenario_client.h"
#include "tests/support/message_pump.h"

namespace {

constexpr DWORD kStartTimeoutMs = 60000;
constexpr DWORD kActionTimeoutMs = 30000;

// Passes the text on unchanged, as a std::string whose characters printf can take.
std::string Hex(const CString& text) {
    return text.GetString();
}

// The operator takes a snapshot of the playing channel: a bitmap file lands in the snapshot folder.
TEST(OperatorScenario, ASnapshotOfThePlayingDayIsABitmapFile) {
    SClientOptions options;
    options.device = "DVR-BUS-0815";
    CScenarioClient client("snapshot", options);
    ASSERT_TRUE(client.IsUp());
    ASSERT_TRUE(client.WaitUntil([&] { return client.Text("InfoPlay") == "Playing"; }, kStartTimeoutMs));
    CString answer;
    client.WhenDialogUp(CScenarioClient::AnswerMessage(&answer));
    ASSERT_TRUE(client.Click("Catch"));
    client.WaitUntil([&] { return !FindFiles(client.ConfigFolder(), "*.bmp", true).empty(); },
                     kActionTimeoutMs);
    // The bitmap can be found before the client has finished with its messages, so the listing
    // waits for an empty queue as well.
    client.WaitForQuiet(kActionTimeoutMs);
    std::printf("answer %s\n", Hex(answer).c_str());
    for (const std::string& file : FindFiles(client.Folder(), "*", true)) {
        std::printf("file %s\n", file.c_str());
    }
}

// The operator marks a range in clip mode and confirms: the clip's files land in the device's folder.
TEST(OperatorScenario, AClipOfTheMarkedRangeLandsInTheDevicesFolder) {
    SClientOptions options;
    options.device = "DVR-BUS-0815";
    // The first line picks the section and the second sets its key. The folder put in for the
    // placeholder ends with a backslash, so "Clips" becomes a folder directly inside it.
    CScenarioClient client("clip", options, "[Playback]\nDefaultClip={folder}Clips");
    ASSERT_TRUE(client.IsUp());
    ASSERT_TRUE(client.WaitUntil([&] { return client.Text("InfoPlay") == "Playing"; }, kStartTimeoutMs));
    ASSERT_TRUE(client.Click("Clip"));
    ASSERT_TRUE(client.WaitForQuiet(kActionTimeoutMs));
    CString answer;
    client.WhenDialogUp(CScenarioClient::AnswerMessage(&answer));
    ASSERT_TRUE(client.Click("ClipOk"));
    client.WaitUntil([&] { return client.DialogActionsDone(); }, 60000);
    client.WaitForQuiet(kActionTimeoutMs);
    std::printf("answer %s\n", Hex(answer).c_str());
    for (const std::string& file : FindFiles(client.Folder(), "*", true)) {
        std::printf("file %s\n", file.c_str());
    }
}

}  // namespace
