#include <gtest/gtest.h>

#include <string>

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
    test_support::EmptyFolder(folder);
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

// The client as the operator starts it: its own program from its own folder. Whatever fails, it does not
// outlive the test.
class CClientProcess {
  public:
    CClientProcess(const std::string& program, const std::string& arguments) {
        std::string commandLine = "\"" + program + kClientProgram + "\" " + arguments;
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        m_started = CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                   program.c_str(), &startup, &m_process) != FALSE;
        char title[128] = {};
        char version[64] = {};
        GetPrivateProfileStringA("System", "title", "", title, sizeof title,
                                 (program + "program.ini").c_str());
        GetPrivateProfileStringA("System", "Version", "", version, sizeof version,
                                 (program + "program.ini").c_str());
        m_search = SMainWindowSearch{m_process.dwProcessId, std::string(title) + " " + version};
    }
    ~CClientProcess() {
        if (!m_started) {
            return;
        }
        if (WaitForSingleObject(m_process.hProcess, 0) == WAIT_TIMEOUT) {
            TerminateProcess(m_process.hProcess, 1);
            WaitForSingleObject(m_process.hProcess, kExitTimeoutMs);
        }
        CloseHandle(m_process.hThread);
        CloseHandle(m_process.hProcess);
    }
    CClientProcess(const CClientProcess&) = delete;
    CClientProcess& operator=(const CClientProcess&) = delete;

    bool WaitForMainWindow() {
        return m_started && test_support::PumpUntil(
                                [&] {
                                    EnumWindows(&FindMainWindow, reinterpret_cast<LPARAM>(&m_search));
                                    return m_search.found != nullptr;
                                },
                                CScenarioClient::kStartTimeoutMs);
    }
    HWND MainWindow() const { return m_search.found; }
    HANDLE Handle() const { return m_process.hProcess; }

  private:
    PROCESS_INFORMATION m_process{};
    bool m_started = false;
    SMainWindowSearch m_search{};
};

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

    const std::string program = InstallClient(test_support::MakeTempFolder("scenario-process"));
    CClientProcess process(program, std::string("/device:") + CScenarioClient::kSampleBus + " /unattended");
    ASSERT_TRUE(process.WaitForMainWindow()) << "no main window of the client";
    const HWND mainWindow = process.MainWindow();
    char name[128] = {};
    GetClassNameA(mainWindow, name, sizeof name);
    EXPECT_EQ(mainClass, name);
    CRect client;
    GetClientRect(mainWindow, &client);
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
            if (IsWindowEnabled(mainWindow) && GetTickCount64() - pressedAt >= kSnapshotRetryMs) {
                pressedAt = GetTickCount64();
                CScenarioClient::PostClick(mainWindow, catchButton.CenterPoint());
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

    PostMessageA(mainWindow, WM_CLOSE, 0, 0);
    ASSERT_EQ(WaitForSingleObject(process.Handle(), kExitTimeoutMs), WAIT_OBJECT_0)
        << "the client did not end";
    DWORD exitCode = 1;
    GetExitCodeProcess(process.Handle(), &exitCode);
    EXPECT_EQ(exitCode, 0u);
}

// A visible text of the window's own children that holds the words.
bool ShowsText(HWND window, const std::string& words) {
    struct SSearch {
        const std::string& words;
        bool found = false;
    } search{words};
    EnumChildWindows(
        window,
        [](HWND child, LPARAM parameter) {
            auto& wanted = *reinterpret_cast<SSearch*>(parameter);
            char text[1024] = {};
            GetWindowTextA(child, text, sizeof text);
            wanted.found =
                IsWindowVisible(child) && std::string(text).find(wanted.words) != std::string::npos;
            return wanted.found ? FALSE : TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Installed without the library manager, the client says so where the page would be.
TEST(OperatorScenario, WithoutTheLibraryManagerThePagesPlaceSaysItIsMissing) {
    const std::string program = InstallClient(test_support::MakeTempFolder("scenario-no-manager"));
    ASSERT_TRUE(DeleteFileA((program + "VOVIZA.CORE").c_str()));
    CClientProcess process(program, "/unattended");
    ASSERT_TRUE(process.WaitForMainWindow()) << "no main window of the client";
    EXPECT_TRUE(test_support::PumpUntil([&] { return ShowsText(process.MainWindow(), "VOVIZA.CORE"); },
                                        CScenarioClient::kStartTimeoutMs));
    PostMessageA(process.MainWindow(), WM_CLOSE, 0, 0);
    EXPECT_EQ(WaitForSingleObject(process.Handle(), kExitTimeoutMs), WAIT_OBJECT_0);
}

}  // namespace
