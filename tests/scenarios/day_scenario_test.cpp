#include <gtest/gtest.h>

#include "tests/scenarios/scenario_client.h"

namespace {

constexpr DWORD kStartTimeoutMs = CScenarioClient::kStartTimeoutMs;
constexpr DWORD kPlayTimeoutMs = CScenarioClient::kStepTimeoutMs;

// The client starts on the sample bus as scripts/run starts it: the bus in the tree, its last recorded
// day in the calendar, then Play. The play time runs; the operator pauses, plays on and stops.
TEST(OperatorScenario, ARecordersDayFromTheTreeToTheEndOfPlay) {
    SClientOptions options;
    options.device = "DVR-BUS-0815";
    CScenarioClient client("day", options);
    ASSERT_TRUE(client.IsUp());
    ASSERT_TRUE(client.WaitUntil([&] { return client.Text("InfoPlay") == "Playing"; }, kStartTimeoutMs))
        << client.Text("InfoPlay");
    EXPECT_EQ(client.Window().GetTreeView().GetSelectedKey(), "DVR-BUS-0815");
    const SYSTEMTIME shown = client.Window().GetCalendarView().GetShownDay();
    EXPECT_EQ(shown.wDay, 9);
    const CString started = client.Text("InfoTime");
    EXPECT_EQ(started.Left(10), "2024-05-09");
    EXPECT_TRUE(client.WaitUntil([&] { return client.Text("InfoTime") != started; }, kPlayTimeoutMs))
        << "the play time stands at " << started;

    struct SPress {
        const char* button;
        const char* state;
    };
    for (const SPress& press :
         {SPress{"Pause", "Paused"}, SPress{"Play", "Playing"}, SPress{"Stop", "Stopped"}}) {
        ASSERT_TRUE(client.Click(press.button)) << press.button;
        EXPECT_TRUE(client.WaitUntil([&] { return client.Text("InfoPlay") == press.state; }, kPlayTimeoutMs))
            << press.button << ": " << client.Text("InfoPlay");
    }
    EXPECT_FALSE(client.IsEnabled("Stop")) << "a stopped day cannot be stopped again";
    EXPECT_TRUE(client.IsEnabled("Play"));
}

}  // namespace

namespace {

struct SOpenedFile {
    const char* file;
    const char* day;  // the day that plays first, as the bar's time text begins
};

// The three kinds of file an operator opens from the command line: a recording file, an archive of a
// recorder's folder and a GPS file. Each plays its own day.
TEST(OperatorScenario, EachKindOfFilePlaysItsDay) {
    const SOpenedFile files[] = {
        {"bus-815-2024-05-08.264", "2024-05-08"},
        {"bus-815-two-days.zip", "2024-05-06"},
        {"bus-815-2024-05-10.gps", "2024-05-10"},
    };
    for (const SOpenedFile& opened : files) {
        SCOPED_TRACE(opened.file);
        SClientOptions options;
        options.openFile = opened.file;
        CScenarioClient client(std::string("file-") + opened.day, options);
        ASSERT_TRUE(client.IsUp());
        ASSERT_TRUE(client.WaitForQuiet(kStartTimeoutMs));
        std::printf("%s: %s %s\n", opened.file, client.Text("InfoPlay").GetString(),
                    client.Text("InfoTime").GetString());
        if (client.Text("InfoPlay") != "Playing") {
            client.Click("Play");
        }
        ASSERT_TRUE(client.WaitUntil([&] { return client.Text("InfoPlay") == "Playing"; }, kPlayTimeoutMs))
            << client.Text("InfoPlay");
        EXPECT_EQ(client.Text("InfoTime").Left(10), opened.day) << client.Text("InfoTime");
    }
}

}  // namespace
