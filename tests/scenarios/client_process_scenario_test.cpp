#include <gtest/gtest.h>

#include "platform/window/win32.h"
#include "tests/scenarios/scenario_client.h"
#include "tests/scenarios/scenario_files.h"
#include "tests/support/message_pump.h"
#include "tests/support/temp_files.h"

namespace {

using scenario_files::SBitmap;

constexpr char kClientProgram[] = "playback_host.exe";
constexpr DWORD kExitTimeoutMs = 30000;
// How long one press of the snapshot button may take to show its file before the operator presses again:
// until the day plays, a snapshot has nothing to take.
constexpr DWORD kSnapshotRetryMs = 3000;
constexpr int kSmallestPictureSide = 64;
constexpr int kFewestColours = 16;

// A program folder of the client's own, as an installation has it: the program, its libraries and tools,
// its settings, theme and configuration, and a user's folder with the shipped configuration.
std::string InstallClient(const std::string& folder) {
    const std::string built = CScenarioClient::ProgramFolder().GetString();
    const std::string program = folder + "Program\\";
    scenario_files::EmptyFolder(folder);
    for (const char* pattern : {kClientProgram, "*.dll", "*.CORE", "*.ini"}) {
        EXPECT_TRUE(scenario_files::CopyFolder(built, program, pattern, false)) << pattern;
    }
    for (const char* below : {"theme\\", "config\\", "Data\\"}) {
        EXPECT_TRUE(scenario_files::CopyFolder(built + below, program + below, "*", true)) << below;
    }
    EXPECT_TRUE(scenario_files::CopyFolder(built + "User\\", program + "User\\", "*.ini", false));
    scenario_files::ForgetWrittenFolders(program + "User\\User.ini");
    return program;
}

struct SMainWindowSearch {
    DWORD processId;
    std::string caption;
    HWND found = nullptr;
};

BOOL CALLBACK FindMainWindow(HWND window, LPARAM parameter) {
    auto& search = *reinterpret_cast<SMainWindowSearch*>(parameter);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    char caption[256] = {};
    GetWindowTextA(window, caption, sizeof caption);
    if (owner == search.processId && IsWindowVisible(window) && search.caption == caption) {
        search.found = window;
        return FALSE;
    }
    return TRUE;
}

// The client as the operator starts it: its own program from its own folder, with a recorder to play.
// The snapshot button is pressed where it lies in a client of the same size in this test program; the
// bitmap lands in the snapshot folder of the client's installation, and closing the window ends it.
TEST(OperatorScenario, TheClientStartedAsAProgramTakesASnapshotAndClosesCleanly) {
    CRect catchButton;
    CRect layoutClient;
    CString mainClass;
    {
        CScenarioClient layout("process-layout", SClientOptions());
        ASSERT_TRUE(layout.IsUp());
        ASSERT_TRUE(layout.WaitUntil(
            [&] {
                IThemeElement* button = layout.Find("Catch");
                return button != nullptr && !button->GetElementRect().IsRectEmpty();
            },
            CScenarioClient::kStartTimeoutMs));
        catchButton = layout.Find("Catch")->GetElementRect();
        GetClientRect(layout.Handle(), &layoutClient);
        char name[128] = {};
        GetClassNameA(layout.Handle(), name, sizeof name);
        mainClass = name;
    }

    const std::string folder = test_support::MakeTempFolder("scenario-process");
    const std::string program = InstallClient(folder);
    std::string commandLine =
        "\"" + program + kClientProgram + "\" /device:" + CScenarioClient::kSampleBus + " /unattended";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    ASSERT_TRUE(CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                               program.c_str(), &startup, &process))
        << GetLastError();
    // Whatever fails below, the client does not outlive the test.
    struct SProcessGuard {
        PROCESS_INFORMATION& process;
        ~SProcessGuard() {
            if (WaitForSingleObject(process.hProcess, 0) == WAIT_TIMEOUT) {
                TerminateProcess(process.hProcess, 1);
                WaitForSingleObject(process.hProcess, kExitTimeoutMs);
            }
            CloseHandle(process.hThread);
            CloseHandle(process.hProcess);
        }
    } guard{process};

    char title[128] = {};
    char version[64] = {};
    GetPrivateProfileStringA("System", "title", "", title, sizeof title, (program + "program.ini").c_str());
    GetPrivateProfileStringA("System", "Version", "", version, sizeof version,
                             (program + "program.ini").c_str());
    SMainWindowSearch search{process.dwProcessId, std::string(title) + " " + version};
    ASSERT_TRUE(test_support::PumpUntil(
        [&] {
            EnumWindows(&FindMainWindow, reinterpret_cast<LPARAM>(&search));
            return search.found != nullptr;
        },
        CScenarioClient::kStartTimeoutMs))
        << "no window \"" << search.caption << "\" of the client";
    char name[128] = {};
    GetClassNameA(search.found, name, sizeof name);
    EXPECT_EQ(mainClass, name);
    CRect client;
    GetClientRect(search.found, &client);
    ASSERT_EQ(client, layoutClient) << "the client's window is not the size of the layout it is clicked by";

    const std::string shots = program + "Config\\SaveImage\\";
    std::vector<std::string> taken;
    ULONGLONG pressedAt = 0;
    ASSERT_TRUE(test_support::PumpUntil(
        [&] {
            taken = scenario_files::Find(shots, "PB_*.bmp");
            if (!taken.empty()) {
                return true;
            }
            // A disabled window takes no clicks: a wait dialog is up.
            if (IsWindowEnabled(search.found) && GetTickCount64() - pressedAt >= kSnapshotRetryMs) {
                pressedAt = GetTickCount64();
                CScenarioClient::PostClick(search.found, catchButton.CenterPoint());
            }
            return false;
        },
        CScenarioClient::kStartTimeoutMs))
        << "no snapshot in " << shots;
    ASSERT_TRUE(scenario_files::WaitForWholeFile(taken[0], CScenarioClient::kStepTimeoutMs));
    EXPECT_NE(taken[0].find("PB_B815_20240509"), std::string::npos) << taken[0];
    SBitmap picture;
    std::string error;
    ASSERT_TRUE(scenario_files::ReadBitmap(taken[0], picture, error)) << error;
    EXPECT_GE(picture.width, kSmallestPictureSide);
    EXPECT_GE(picture.height, kSmallestPictureSide);
    EXPECT_GE(picture.DistinctColours(), kFewestColours) << "a blank picture";

    PostMessageA(search.found, WM_CLOSE, 0, 0);
    ASSERT_EQ(WaitForSingleObject(process.hProcess, kExitTimeoutMs), WAIT_OBJECT_0)
        << "the client did not end";
    DWORD exitCode = 1;
    GetExitCodeProcess(process.hProcess, &exitCode);
    EXPECT_EQ(exitCode, 0u);
}

}  // namespace
