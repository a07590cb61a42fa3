// A random operator on the whole client: the device tree, the calendar and the page with its bar,
// time-line and lists, made from the program folder's markup with the host's data library. It clicks,
// drags, turns the wheel, presses keys, resizes the window (down to nothing), changes day and device
// and closes the page, while downloads are slow, interrupted or failing. After every batch of steps the
// client must still answer and no wait dialog may be left up.
//
//   KZ_OPERATOR_SEED=N    replays the run of that seed alone (each run prints its seed at the start)
//   KZ_OPERATOR_STEPS=N   the number of steps a run instead of 5000
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <random>
#include <string>

#include "frame/model/ref_ptr.h"
#include "host/client/client_dialog.h"
#include "host/client/client_main_window.h"
#include "host/data/stand_in_settings.h"
#include "host/theme/theme_setup.h"
#include "tests/stress/operator/modal_watch.h"
#include "tests/support/message_pump.h"
#include "tests/support/temp_files.h"

namespace {

constexpr uint32_t kDefaultSeed = 20240506;
// The full length, 20,000 steps, is four runs of 5,000, each with a seed of its own and pages of its
// own. Being consecutive tests, they fall into the four shards of the sanitizer program, where they run
// side by side (some three and four minutes under the address and thread sanitizers); in the
// Windows build, at about 7 ms a step, they take some two and a half minutes one after another.
constexpr int kRuns = 4;
constexpr int kStepsPerRun = 5000;
constexpr int kStepsPerBatch = 25;
// The page is closed and a new client window made after this many steps on average.
constexpr int kStepsPerPageOnAverage = 5000;
// Writing the sample set and the first search take a few seconds, more under the sanitizers.
constexpr DWORD kStartTimeoutMs = 120000;
// What the slowest search or download may take under the sanitizers before its wait dialog counts as
// stuck, and what the client may take to settle after a batch.
constexpr DWORD kWaitDialogLimitMs = 60000;
constexpr DWORD kSettleTimeoutMs = 90000;
constexpr int kNormalWidth = 1280;
constexpr int kNormalHeight = 800;
constexpr int kLargestWidth = 1920;
constexpr int kLargestHeight = 1080;

// Buttons of the bar an operator presses. Left out: those that cut clips or write snapshots into
// folders, and the dialogs of recorder settings, whose results this run does not look at.
constexpr std::array kButtons{"Play",
                              "Pause",
                              "Stop",
                              "Slow",
                              "Fast",
                              "SpeedMenu",
                              "JumpPreFrame",
                              "PlayPreFrame",
                              "NextFrame",
                              "PlayNextFrame",
                              "Sound",
                              "SoundBase",
                              "SoundBaseClose",
                              "Clip",
                              "ClipCancel",
                              "playbar_ZoomIn",
                              "playbar_ZoomOut",
                              "playbar_ZoomSize",
                              "HideBottom",
                              "PlaybackMainHideTab",
                              "PlaybackMainHideTabMain",
                              "ShowCalendar",
                              "ShowVideo",
                              "LayoutChange",
                              "PlayDisplayMode",
                              "InfoType"};
// Elements a random click or drag may land in.
constexpr std::array kAreas{"PlaySlider", "ScrollBar", "PlaySlider", "Volume", "InfoPane", "PlayBarTab"};
// Elements a random click must avoid: they write files or open the folder choosers.
constexpr std::array kAvoided{"ClipOk", "Clip_Save", "ClipEx", "Catch", "CatchSet", "Wmt", "DownloadPB"};
constexpr std::array<UINT, 14> kKeys{VK_LEFT,  VK_RIGHT, VK_UP,  VK_DOWN,     VK_SPACE,  VK_HOME,   VK_END,
                                     VK_PRIOR, VK_NEXT,  VK_ADD, VK_SUBTRACT, VK_ESCAPE, VK_RETURN, 'Z'};
constexpr std::array kRecorders{"DVR-BUS-0815", "DVR-TRN-2206", "CAR-BUS-0815", "CAR-TRN-2206"};
constexpr std::array kDays{6, 7, 8, 9, 10};
// A quarter-hour download runs once a slot, 96 slots a day: the slowest keeps a day's wait under the
// wait dialog's limit.
constexpr std::array kDownloadDelaysMs{0, 10, 50, 200};

uint32_t EnvironmentNumber(const char* name, uint32_t fallback) {
    char text[32] = {};
    if (GetEnvironmentVariableA(name, text, sizeof text) == 0) {
        return fallback;
    }
    return static_cast<uint32_t>(std::strtoul(text, nullptr, 10));
}

CString ProgramFolder() {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    const CString program(path);
    return program.Left(program.ReverseFind('\\') + 1);
}

BOOL CALLBACK CollectShownLists(HWND child, LPARAM context) {
    char name[32] = {};
    GetClassNameA(child, name, sizeof name);
    if (IsWindowVisible(child) && std::string(name) == "SysListView32") {
        reinterpret_cast<std::vector<HWND>*>(context)->push_back(child);
    }
    return TRUE;
}

// Some elements hold a window of their own (the time-line, the lists): input at a point of the main
// window goes to the deepest window under it, with the point in that window's terms, as the mouse's would.
HWND TargetAt(HWND window, CPoint& point) {
    for (;;) {
        const HWND child = ChildWindowFromPointEx(window, point, CWP_SKIPINVISIBLE | CWP_SKIPDISABLED);
        if (child == nullptr || child == window) {
            return window;
        }
        MapWindowPoints(window, child, &point, 1);
        window = child;
    }
}

LPARAM At(CPoint point) {
    return MAKELPARAM(point.x, point.y);
}

class CRandomOperator {
  public:
    CRandomOperator(uint32_t seed, const CString& programFolder, const CString& dataFolder)
        : m_random(seed), m_programFolder(programFolder), m_dataFolder(dataFolder) {}

    void OpenClient() {
        SClientOptions options;
        options.device = kRecorders[Pick(kRecorders.size())];
        options.dataFolder = m_dataFolder;
        m_window = TRefPtr<CClientMainWindow>::Adopt(new CClientMainWindow(options, m_programFolder));
        m_window->Show();
        m_watch.SetMainWindow(m_window->GetSafeHwnd());
    }

    void CloseClient() {
        if (m_window) {
            m_window->DestroyWindow();
            m_window = TRefPtr<CClientMainWindow>();
            m_watch.SetMainWindow(nullptr);
        }
    }

    HWND Window() const { return m_window ? m_window->GetSafeHwnd() : nullptr; }

    // One random step of an operator; its messages are posted, as the input queue would hold them.
    void Step() {
        // Shares of ten thousand. A change of day or device searches and loads a whole day before it
        // returns, a thousand times the cost of any other step: it comes once in a thousand steps.
        const int kind = Chance(10000);
        if (kind < 3000) {
            ClickNamed(kButtons[Pick(kButtons.size())]);
        } else if (kind < 5000) {
            ClickIn(kAreas[Pick(kAreas.size())], Chance(4) == 0);
        } else if (kind < 6200) {
            Drag(kAreas[Pick(kAreas.size())]);
        } else if (kind < 7000) {
            Wheel();
        } else if (kind < 8000) {
            Key(kKeys[Pick(kKeys.size())]);
        } else if (kind < 8500) {
            ClickInList();
        } else if (kind < 9200) {
            Resize();
        } else if (kind < 9985) {
            ChangeDownloads();
        } else {
            const ULONGLONG started = GetTickCount64();
            if (kind < 9995) {
                ChangeDay();
            } else {
                ChangeDevice();
            }
            m_sourceChangeMs += GetTickCount64() - started;
            ++m_sourceChanges;
        }
    }

    // Time spent in the day's and device's changes, which run their searches before they return.
    double SourceChangeSeconds() const { return static_cast<double>(m_sourceChangeMs) / 1000.0; }
    int SourceChanges() const { return m_sourceChanges; }

    bool ShouldClosePage() { return Chance(kStepsPerPageOnAverage) == 0; }

    CModalWatch& Watch() { return m_watch; }

    // The last steps, oldest first, for the report of a failure.
    std::string LastSteps() {
        const std::lock_guard lock(m_journalMutex);
        std::string text;
        for (const std::string& step : m_journal) {
            text += "\n  " + step;
        }
        return text;
    }

    void Note(std::string step) {
        const std::lock_guard lock(m_journalMutex);
        m_journal.push_back(std::move(step));
        if (m_journal.size() > kJournalLength) {
            m_journal.pop_front();
        }
    }

  private:
    static constexpr size_t kJournalLength = 12;

    static std::string Describe(CPoint point) {
        return std::to_string(point.x) + "," + std::to_string(point.y);
    }

    size_t Pick(size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(m_random); }
    int Chance(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_random); }

    IThemeElement* Find(const char* name) { return m_window ? m_window->FindElement(name) : nullptr; }

    bool IsAvoided(CPoint point) {
        for (const char* name : kAvoided) {
            IThemeElement* element = Find(name);
            if (element != nullptr && element->GetElementRect().PtInRect(point)) {
                return true;
            }
        }
        return false;
    }

    // A point of the element, or of the window when it has no room on screen now.
    CPoint RandomPointIn(const char* name) {
        IThemeElement* element = Find(name);
        CRect rect = element != nullptr ? element->GetElementRect() : CRect();
        if (rect.IsRectEmpty()) {
            GetClientRect(Window(), &rect);
        }
        if (rect.IsRectEmpty()) {
            return CPoint();
        }
        return CPoint(rect.left + Chance(rect.Width()), rect.top + Chance(rect.Height()));
    }

    void Click(CPoint point, bool right) {
        if (IsAvoided(point)) {
            return;
        }
        Note(std::string(right ? "right click at " : "click at ") + Describe(point));
        const HWND window = TargetAt(Window(), point);
        PostMessageA(window, WM_MOUSEMOVE, 0, At(point));
        PostMessageA(window, right ? WM_RBUTTONDOWN : WM_LBUTTONDOWN, right ? MK_RBUTTON : MK_LBUTTON,
                     At(point));
        PostMessageA(window, right ? WM_RBUTTONUP : WM_LBUTTONUP, 0, At(point));
    }

    void ClickNamed(const char* name) {
        IThemeElement* element = Find(name);
        if (element != nullptr && !element->GetElementRect().IsRectEmpty()) {
            Note(std::string("press ") + name);
            Click(element->GetElementRect().CenterPoint(), false);
        }
    }

    void ClickIn(const char* name, bool right) { Click(RandomPointIn(name), right); }

    void Drag(const char* name) {
        const bool right = Chance(3) == 0;
        CPoint from = RandomPointIn(name);
        CPoint to = RandomPointIn(name);
        if (IsAvoided(from)) {
            return;
        }
        const CPoint origin = from;
        const HWND window = TargetAt(Window(), from);
        to.Offset(from.x - origin.x, from.y - origin.y);
        Note(std::string(right ? "right drag from " : "drag from ") + Describe(from) + " to " + Describe(to));
        const WPARAM held = right ? MK_RBUTTON : MK_LBUTTON;
        PostMessageA(window, WM_MOUSEMOVE, 0, At(from));
        PostMessageA(window, right ? WM_RBUTTONDOWN : WM_LBUTTONDOWN, held, At(from));
        constexpr int kMoves = 4;
        for (int i = 1; i <= kMoves; ++i) {
            const CPoint between(from.x + (to.x - from.x) * i / kMoves,
                                 from.y + (to.y - from.y) * i / kMoves);
            PostMessageA(window, WM_MOUSEMOVE, held, At(between));
        }
        PostMessageA(window, right ? WM_RBUTTONUP : WM_LBUTTONUP, 0, At(to));
    }

    void Wheel() {
        CPoint point = RandomPointIn("PlaySlider");
        const HWND window = TargetAt(Window(), point);
        PostMessageA(window, WM_MOUSEMOVE, 0, At(point));
        ClientToScreen(window, &point);
        const int notches = Chance(5) - 2;
        Note("wheel " + std::to_string(notches) + " at " + Describe(point));
        PostMessageA(window, WM_MOUSEWHEEL, MAKEWPARAM(0, notches * WHEEL_DELTA), At(point));
    }

    void Key(UINT key) {
        Note("key " + std::to_string(key));
        PostMessageA(Window(), WM_KEYDOWN, key, 0);
        PostMessageA(Window(), WM_KEYUP, key, 0);
    }

    // A click or double click on a row of one of the Windows lists or trees of the page.
    void ClickInList() {
        std::vector<HWND> lists;
        EnumChildWindows(Window(), &CollectShownLists, reinterpret_cast<LPARAM>(&lists));
        if (lists.empty()) {
            return;
        }
        const HWND list = lists[Pick(lists.size())];
        RECT rect{};
        GetClientRect(list, &rect);
        if (rect.right <= 0 || rect.bottom <= 0) {
            return;
        }
        const CPoint point(Chance(rect.right), Chance(rect.bottom));
        Note("click in a list at " + Describe(point));
        PostMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, At(point));
        PostMessageA(list, WM_LBUTTONUP, 0, At(point));
        if (Chance(2) == 0) {
            PostMessageA(list, WM_LBUTTONDBLCLK, MK_LBUTTON, At(point));
            PostMessageA(list, WM_LBUTTONUP, 0, At(point));
        }
    }

    void Resize() {
        int width = kNormalWidth;
        int height = kNormalHeight;
        switch (Chance(4)) {
            case 0:
                width = height = 0;
                break;
            case 1:
                width = Chance(kLargestWidth);
                height = Chance(kLargestHeight);
                break;
            case 2:
                width = Chance(kNormalWidth / 4);
                height = Chance(kNormalHeight / 4);
                break;
            default:
                break;
        }
        Note("resize to " + std::to_string(width) + "x" + std::to_string(height));
        SetWindowPos(Window(), nullptr, 0, 0, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    }

    void ChangeDownloads() {
        SDataStandInSettings settings;
        settings.downloadDelayMs = kDownloadDelaysMs[Pick(kDownloadDelaysMs.size())];
        settings.downloadFails = Chance(4) == 0 ? 1 : 0;
        Note("downloads take " + std::to_string(settings.downloadDelayMs) + " ms" +
             (settings.downloadFails != 0 ? " and fail" : ""));
        SetDataStandInSettings(settings);
    }

    // The calendar's pick runs the day's search with its wait dialog and returns once it has closed.
    void ChangeDay() {
        PumpMessages();
        if (m_window) {
            const int day = kDays[Pick(kDays.size())];
            Note("pick the day 2024-05-" + std::to_string(day));
            m_window->GetCalendarView().PickDay(2024, 5, day);
        }
    }

    void ChangeDevice() {
        PumpMessages();
        if (m_window) {
            const char* recorder = kRecorders[Pick(kRecorders.size())];
            Note(std::string("choose ") + recorder);
            m_window->GetTreeView().SelectByKey(recorder);
        }
    }

    std::mt19937 m_random;
    CString m_programFolder;
    CString m_dataFolder;
    CModalWatch m_watch{GetCurrentThreadId(), kWaitDialogLimitMs};
    TRefPtr<CClientMainWindow> m_window;
    ULONGLONG m_sourceChangeMs = 0;
    int m_sourceChanges = 0;
    std::mutex m_journalMutex;  // the watch reads the journal from its own thread
    std::deque<std::string> m_journal;
};

class RandomOperator : public ::testing::TestWithParam<int> {};

TEST_P(RandomOperator, TheClientSurvivesAnOperatorAtRandom) {
    const bool replaying = GetEnvironmentVariableA("KZ_OPERATOR_SEED", nullptr, 0) != 0;
    if (replaying && GetParam() != 0) {
        GTEST_SKIP() << "one run replays the seed it was given";
    }
    const uint32_t seed = EnvironmentNumber("KZ_OPERATOR_SEED", kDefaultSeed + GetParam());
    const int steps = static_cast<int>(EnvironmentNumber("KZ_OPERATOR_STEPS", kStepsPerRun));
    std::printf("random operator: seed %u, %d steps (replay: KZ_OPERATOR_SEED=%u KZ_OPERATOR_STEPS=%d)\n",
                seed, steps, seed, steps);
    std::fflush(stdout);

    const CString folder = ProgramFolder();
    theme_setup::SetResourcesFolder(std::string(folder.GetString()) + "theme\\kz\\");
    ASSERT_TRUE(theme_setup::SetLanguage("en"));
    client_dialog::SetUnattended(true);
    const CString data = test_support::MakeTempFolder("random-operator").c_str();
    // What the client would open in the shell (a folder of exports or clips) is noted in a file instead.
    const std::string shellRecord = std::string(data.GetString()) + "shell.txt";
    SetEnvironmentVariableA("KZ_SHELL_RECORD", shellRecord.c_str());
    const ULONGLONG started = GetTickCount64();
    int pages = 0;
    {
        CRandomOperator chance(seed, folder, data);
        int step = 0;
        chance.Watch().SetReport([&] {
            return "seed " + std::to_string(seed) + ", near step " + std::to_string(step) +
                   "; the last steps:" + chance.LastSteps();
        });
        chance.OpenClient();
        ASSERT_NE(chance.Window(), nullptr) << theme_setup::LastMarkupError();
        ++pages;
        ASSERT_TRUE(
            test_support::PumpUntil([&] { return chance.Watch().OpenWaitDialogs() == 0; }, kStartTimeoutMs));
        std::printf("random operator: the client was up after %.1f s\n",
                    static_cast<double>(GetTickCount64() - started) / 1000.0);
        for (; step < steps; ++step) {
            if (chance.ShouldClosePage()) {
                chance.Note("close the page and open a new client");
                chance.CloseClient();
                chance.OpenClient();
                ++pages;
            }
            chance.Step();
            if ((step + 1) % kStepsPerBatch != 0 && step + 1 != steps) {
                continue;
            }
            // The client answers: everything posted is handled and no wait dialog stays up.
            const bool settled = test_support::PumpUntil(
                [&] {
                    MSG message;
                    return chance.Watch().OpenWaitDialogs() == 0 &&
                           !PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE);
                },
                kSettleTimeoutMs);
            ASSERT_TRUE(settled) << "seed " << seed << ", step " << step
                                 << ": the client did not settle; the last steps:" << chance.LastSteps();
            ASSERT_TRUE(IsWindow(chance.Window())) << "seed " << seed << ", step " << step;
        }
        std::printf(
            "random operator: %d steps on %d pages in %.1f s (%.1f s of them on %d changes of day or "
            "device); %d windows in the way dismissed\n",
            steps, pages, static_cast<double>(GetTickCount64() - started) / 1000.0,
            chance.SourceChangeSeconds(), chance.SourceChanges(), chance.Watch().DismissedWindows());
        chance.CloseClient();
    }
    SetDataStandInSettings({});
    SetEnvironmentVariableA("KZ_SHELL_RECORD", nullptr);
    client_dialog::SetUnattended(false);
}

INSTANTIATE_TEST_SUITE_P(FourRuns, RandomOperator, ::testing::Range(0, kRuns));

}  // namespace
