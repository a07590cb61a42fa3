// Figures of the whole page as the client holds it (the page from its markup with its bar, time-line,
// tab strip and lists, the real module and video engine), on the heavy day of the time-line figures and
// on two days a hundredth its size, all written as a recorder's folder and loaded as an operator loads
// them: by picking the day in the calendar.
//
//   play_tick_growth   one play time reaching every follower and painted, heavy day over light day
//   heavy_day_mb       working set that loading and playing the heavy day adds to that of the light day, MB
//   leave_heavy_ratio  a change from the heavy day to a light day over one between the two light days
//   load_heavy_ratio   a change from a light day to the heavy day, until its recordings, events and logs
//                      are in, over the data library's own read and parse of the same tables
//   day_change_growth  working set after the last round of day changes over that after the early rounds
//
// With --quick, the same figures from fewer runs.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "contracts/kz_play_back_main.h"
#include "contracts/kz_video_playback.h"
#include "contracts/user_playback_event_list.h"
#include "frame/model/ref_ptr.h"
#include "host/client/client_dialog.h"
#include "host/client/client_main_window.h"
#include "host/data/file_text.h"
#include "host/theme/theme_setup.h"
#include "platform/data/data_environment.h"
#include "platform/data/kz_data_info.h"
#include "platform/data/kz_search_day.h"
#include "playback/bar/playback_bar.h"
#include "tests/support/bitmap_file.h"
#include "platform/window/win32.h"
#include "platform/window/wnd.h"

#include <psapi.h>

namespace {

constexpr char kDeviceKey[] = "BENCH-HEAVY";
constexpr int kYear = 2026;
constexpr int kMonth = 3;
constexpr int kHeavyDay = 1;
constexpr int kLightDay = 2;
constexpr int kSecondLightDay = 3;
// The heavy day of the time-line figures: 32 channels of 96 recordings, 100,000 events and a sample a
// second of every field; the light day has a hundredth of each.
constexpr int kChannels = 32;
constexpr int kRecordingsPerChannel = 96;
constexpr int kRecordingSeconds = 840;
constexpr int kRecordingPeriod = 900;
constexpr int kEvents = 100000;
constexpr int kLightScale = 100;
constexpr int kSecondsPerDay = 86400;
// Each round of day changes leaves the heavy day for a light one, goes to the other light day and back
// to the heavy day. Memory that a change leaves behind shows as growth between the early rounds and the
// last one; the heavy day is the one that would leave the most.
struct SRuns {
    int ticks;
    int rounds;
    int earlyRounds;
    int parses;
};
constexpr SRuns kFullRuns{15, 24, 4, 9};
constexpr SRuns kQuickRuns{5, 6, 2, 3};
constexpr DWORD kLoadTimeoutMs = 120000;
constexpr int kPlayPresses = 3;
constexpr double kBytesPerMb = 1024.0 * 1024.0;
constexpr int kWindowWidth = 1600;
constexpr int kWindowHeight = 1000;

// The fields the tab strip and the panels show.
const char* const kFields[] = {"speed:1",   "gpsx",  "gpsy",      "angle",   "accx",
                               "accy",      "accz",  "mileage:5", "voltage", "systemTemp:3",
                               "hddTemp:3", "door1", "brake",     "rpm",     "fuelLevel"};

CString ProgramFolder() {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    const CString program(path);
    return program.Left(program.ReverseFind('\\') + 1);
}

CString TimeText(int day, int second) {
    CString text;
    text.Format("%04d-%02d-%02d %02d:%02d:%02d", kYear, kMonth, day, second / 3600, second / 60 % 60,
                second % 60);
    return text;
}

double FieldValue(int field, int second) {
    return 50 + 40 * std::sin(second / 3000.0 + field) + (second * 7919 + field * 104729) % 600 / 100.0;
}

// One day of the recorder, with every kind of record divided by the scale.
bool WriteDay(const CString& recorder, int day, int scale) {
    CString folder;
    folder.Format("%s%04d-%02d-%02d\\", recorder.GetString(), kYear, kMonth, day);
    CreateDirectoryA(folder, nullptr);
    std::string files = "Channel,Start,End,Type,Size,File;\r\n";
    const int recordings = std::max(1, kRecordingsPerChannel / scale);
    for (int channel = 0; channel < kChannels; ++channel) {
        for (int i = 0; i < recordings; ++i) {
            const int start = i * kRecordingPeriod * (kRecordingsPerChannel / recordings);
            files += std::to_string(channel) + "," + TimeText(day, start).GetString() + "," +
                     TimeText(day, start + kRecordingSeconds).GetString() + "," + (i % 5 == 0 ? "1" : "0") +
                     ",1048576,;\r\n";
        }
    }
    std::string events = "Time,EndTime,Type,Name,Detail,Input,Text2;\r\n";
    const int eventCount = kEvents / scale;
    for (int i = 0; i < eventCount; ++i) {
        const int second = static_cast<int>(static_cast<int64_t>(i) * (kSecondsPerDay - 1) / eventCount);
        const std::string time = TimeText(day, second).GetString();
        switch (i % 4) {
            case 0:
                events += time + ",,SensorEvent,Sensor," + std::to_string(1 + i % 8) + ",0,;\r\n";
                break;
            case 1:
                events += time + ",,Input,Door," + std::to_string(1 + i % 8) + ",1,;\r\n";
                break;
            case 2:
                events += time + ",,G-Sensor,X,0.8,0,;\r\n";
                break;
            default:
                events += time + "," + TimeText(day, std::min(second + 40, kSecondsPerDay - 1)).GetString() +
                          ",Overspeed,Overspeed,61,0,;\r\n";
        }
    }
    std::string log = "Time,Code,Detail;\r\n";
    log += TimeText(day, 1).GetString() + std::string(",poweron,;\r\n");
    log += TimeText(day, kSecondsPerDay - 1).GetString() + std::string(",poweroff,;\r\n");
    std::string blackBox = "Time";
    for (const char* field : kFields) {
        blackBox += std::string(",") + field;
    }
    blackBox += ";\r\n";
    char cell[32];
    for (int second = 0; second < kSecondsPerDay; second += scale) {
        std::snprintf(cell, sizeof cell, "%02d:%02d:%02d", second / 3600, second / 60 % 60, second % 60);
        blackBox += cell;
        for (size_t field = 0; field < std::size(kFields); ++field) {
            std::snprintf(cell, sizeof cell, ",%.2f", FieldValue(static_cast<int>(field), second));
            blackBox += cell;
        }
        blackBox += ";\r\n";
    }
    return data_files::WriteAll(folder + "files.txt", files) &&
           data_files::WriteAll(folder + "events.txt", events) &&
           data_files::WriteAll(folder + "userlog.txt", log) &&
           data_files::WriteAll(folder + "blackbox.txt", blackBox);
}

bool WriteRecorder(const CString& recorder) {
    CreateDirectoryA(recorder, nullptr);
    CString settings;
    settings.Format("[Device]\r\nName=Bench\r\nChannels=%d\r\nCodeType=1\r\n", kChannels);
    if (!data_files::WriteAll(recorder + "device.ini", settings.GetString()) ||
        !WriteDay(recorder, kHeavyDay, 1) || !WriteDay(recorder, kLightDay, kLightScale) ||
        !WriteDay(recorder, kSecondLightDay, kLightScale)) {
        return false;
    }
    SDataDeviceInfo device;
    device.m_key = kDeviceKey;
    device.m_name = "Bench recorder";
    device.m_dataType = KzData_Device;
    device.m_channelCount = kChannels;
    device.m_path = recorder;
    CKzDataInfo::GetData()->GetDevices().AddData(device);
    return true;
}

// A follower of the page's own, added after the client's: it hears what the page tells when a day's
// parts are loaded.
class CLoadWatcher : public IUserPlaybackEventList {
  public:
    IThemeElement* GetElement() override { return nullptr; }
    void SetPlaybackData(IPlaybackData*) override {}
    void Clear() override {}
    void OnLogLoaded() override { ++logsLoaded; }
    void OnBlackFileLoaded() override { ++blackFilesLoaded; }
    int logsLoaded = 0;
    int blackFilesLoaded = 0;
};

void PumpPending() {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs) {
    const ULONGLONG until = GetTickCount64() + timeoutMs;
    while (!done()) {
        if (GetTickCount64() > until) {
            return false;
        }
        PumpPending();
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
    PumpPending();
    return true;
}

double WorkingSetMb() {
    PROCESS_MEMORY_COUNTERS_EX counters{};
    counters.cb = sizeof counters;
    GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters),
                         sizeof counters);
    return static_cast<double>(counters.WorkingSetSize) / kBytesPerMb;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// The first child window of a system class, such as "SysMonthCal32", and of that caption when one is
// given.
HWND FindChildOfClass(HWND window, const char* className, const char* caption = nullptr) {
    struct SSearch {
        const char* className;
        const char* caption;
        HWND found;
    } search{className, caption, nullptr};
    EnumChildWindows(
        window,
        [](HWND child, LPARAM param) -> BOOL {
            auto* search = reinterpret_cast<SSearch*>(param);
            char name[64] = {};
            GetClassNameA(child, name, sizeof name);
            char text[64] = {};
            GetWindowTextA(child, text, sizeof text);
            if (std::string(name) == search->className &&
                (search->caption == nullptr || std::string(text) == search->caption)) {
                search->found = child;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The data library's own read and parse of a day's recordings, events and logs, by a search object of
// the bench's on the recorder the page chose, showing nothing: what a change to the day cannot do
// without.
double LibraryReadMs(int day) {
    const auto start = std::chrono::steady_clock::now();
    CKzSearchDay search;
    std::vector<SKzSearchFile> files;
    int channels = 0;
    search.SearchFile(files, channels, kYear, kMonth, day);
    search.EventLog_Start();
    search.UserLog_Start();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

class CPageBench {
  public:
    bool Start(const CString& benchFolder) {
        SClientOptions options;
        options.dataFolder = benchFolder + "SampleData\\";
        options.device = kDeviceKey;
        options.day = TimeText(kLightDay, 0).Left(10);
        options.unattended = true;
        m_window = TRefPtr<CClientMainWindow>::Adopt(new CClientMainWindow(options, ProgramFolder()));
        m_window->Show();
        if (m_window->GetSafeHwnd() == nullptr) {
            std::fprintf(stderr, "page_bench: no main window: %s\n", theme_setup::LastMarkupError().c_str());
            return false;
        }
        ::MoveWindow(m_window->GetSafeHwnd(), 0, 0, kWindowWidth, kWindowHeight, TRUE);
        // The client picks the light day at start and presses Play once it is loaded.
        if (!PumpUntil(
                [&] {
                    return FindPage() && Player() != nullptr && Player()->GetState() == EPlayState::Playing;
                },
                kLoadTimeoutMs)) {
            std::fprintf(stderr, "page_bench: the start day never played\n");
            return false;
        }
        m_page->AddEventList(&m_watcher);
        m_calendar = FindChildOfClass(m_window->GetSafeHwnd(), "SysMonthCal32");
        return m_calendar != nullptr;
    }

    // Picks the day in the calendar as a click would, and waits for its logs and black-box data.
    bool ChangeDay(int day, bool play) {
        const int logs = m_watcher.logsLoaded;
        const int blackFiles = m_watcher.blackFilesLoaded;
        SYSTEMTIME picked{};
        picked.wYear = kYear;
        picked.wMonth = kMonth;
        picked.wDay = static_cast<WORD>(day);
        SendMessageA(m_calendar, MCM_SETCURSEL, 0, reinterpret_cast<LPARAM>(&picked));
        NMSELCHANGE change{};
        change.nmhdr.hwndFrom = m_calendar;
        change.nmhdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(m_calendar));
        change.nmhdr.code = MCN_SELECT;
        change.stSelStart = picked;
        change.stSelEnd = picked;
        SendMessageA(GetParent(m_calendar), WM_NOTIFY, change.nmhdr.idFrom,
                     reinterpret_cast<LPARAM>(&change));
        // The day's recordings and logs come with the pick; its black-box data once the day is played.
        bool loaded = PumpUntil([&] { return m_watcher.logsLoaded > logs; }, kLoadTimeoutMs);
        const auto blackBoxLoaded = [&] {
            return m_watcher.blackFilesLoaded > blackFiles && Player() != nullptr;
        };
        if (!play) {
            return loaded;
        }
        // A click that lands while the page still closes its wait dialog is lost; the operator clicks again.
        for (int press = 0; loaded && press < kPlayPresses && !blackBoxLoaded(); ++press) {
            PressPlay();
            PumpUntil(blackBoxLoaded, kLoadTimeoutMs / kPlayPresses);
        }
        loaded = loaded && blackBoxLoaded();
        if (!loaded) {
            std::fprintf(stderr, "page_bench: day %d did not load (logs %d, black-box data %d)\n", day,
                         m_watcher.logsLoaded - logs, m_watcher.blackFilesLoaded - blackFiles);
        }
        return loaded;
    }

    // The median time of one play time reaching every follower of the page and being painted.
    double TickMs(int day, int runs) {
        // Paused, so that only the timed seek reports a time.
        IKzVideoPlayback* player = Player();
        player->Pause(1);
        PumpPending();
        std::vector<double> times;
        for (int run = 0; run < runs; ++run) {
            const COleDateTime at(kYear, kMonth, day, 1 + run, run * 3, 30);
            const auto start = std::chrono::steady_clock::now();
            player->SeekTo(at);
            RedrawWindow(m_window->GetSafeHwnd(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
            times.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        return Median(times);
    }

    // Picks the day, shows the segment tree with its first segment open and saves the window's picture.
    bool SaveDayPicture(int day, const CString& path) {
        if (!ChangeDay(day, false)) {
            return false;
        }
        SendMessageA(FindChildOfClass(m_window->GetSafeHwnd(), "Button", "Segments"), BM_CLICK, 0, 0);
        auto* treeWindow = dynamic_cast<CWnd*>(m_window->FindElement("VideoSegmentTree"));
        HWND tree = treeWindow != nullptr ? treeWindow->GetSafeHwnd() : nullptr;
        const LPARAM first = SendMessageA(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0);
        SendMessageA(tree, TVM_EXPAND, TVE_EXPAND, first);
        RedrawWindow(m_window->GetSafeHwnd(), nullptr, nullptr,
                     RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        PumpPending();
        data_files::WriteAll(path, test_support::WindowPictureBytes(m_window->GetSafeHwnd()));
        return true;
    }

    void Close() {
        if (m_window) {
            m_window->DestroyWindow();
            PumpPending();
            m_window = TRefPtr<CClientMainWindow>();
        }
    }

  private:
    // A click at the centre of the bar's "Play", posted as the mouse posts it.
    void PressPlay() {
        IThemeElement* play = m_window->FindElement("Play");
        if (play == nullptr) {
            return;
        }
        const CPoint centre = play->GetElementRect().CenterPoint();
        const LPARAM at = MAKELPARAM(centre.x, centre.y);
        PostMessageA(m_window->GetSafeHwnd(), WM_MOUSEMOVE, 0, at);
        PostMessageA(m_window->GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, at);
        PostMessageA(m_window->GetSafeHwnd(), WM_LBUTTONUP, 0, at);
    }

    bool FindPage() {
        if (m_bar != nullptr) {
            return true;
        }
        IThemeElement* barElement = m_window->FindElement("PlayBackBar");
        m_bar = dynamic_cast<IPlaybackBar*>(barElement);
        for (IThemeElement* element = barElement; element != nullptr && m_page == nullptr;
             element = element->GetParentElement()) {
            m_page = dynamic_cast<IKzPlayBackMain*>(element);
        }
        if (m_page == nullptr) {
            m_bar = nullptr;
        }
        return m_bar != nullptr;
    }
    IKzVideoPlayback* Player() { return m_bar != nullptr ? m_bar->GetCurrentPlayer() : nullptr; }

    TRefPtr<CClientMainWindow> m_window;
    IPlaybackBar* m_bar = nullptr;
    IKzPlayBackMain* m_page = nullptr;
    HWND m_calendar = nullptr;
    CLoadWatcher m_watcher;
};

}  // namespace

// The day changes of the rounds, each timed from the pick until the day's logs are in.
struct SDayChangeTimes {
    std::vector<double> leaveHeavyMs;
    std::vector<double> betweenLightMs;
    std::vector<double> loadHeavyMs;
    double earlyMb = 0;
    double lateMb = 0;
};

bool TimedChange(CPageBench& bench, int day, std::vector<double>& times) {
    const auto start = std::chrono::steady_clock::now();
    if (!bench.ChangeDay(day, false)) {
        return false;
    }
    times.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    return true;
}

// Starts and ends on the heavy day.
bool ChangeDays(CPageBench& bench, const SRuns& runs, SDayChangeTimes& times) {
    for (int round = 1; round <= runs.rounds; ++round) {
        if (!TimedChange(bench, kLightDay, times.leaveHeavyMs) ||
            !TimedChange(bench, kSecondLightDay, times.betweenLightMs) ||
            !TimedChange(bench, kHeavyDay, times.loadHeavyMs)) {
            return false;
        }
        std::fprintf(stderr,
                     "page_bench: round %d: leaving the heavy day %.0f ms, between light days %.0f ms, "
                     "loading the heavy day %.0f ms, working set %.1f MB\n",
                     round, times.leaveHeavyMs.back(), times.betweenLightMs.back(), times.loadHeavyMs.back(),
                     WorkingSetMb());
        if (round == runs.earlyRounds) {
            times.earlyMb = WorkingSetMb();
        }
    }
    times.lateMb = WorkingSetMb();
    return true;
}

// With a Windows folder, instead saves a picture of the client on the heavy day and then on a light day.
int main(int argc, char** argv) {
    const std::string option = argc > 1 ? argv[1] : "";
    const SRuns& runs = option == "--quick" ? kQuickRuns : kFullRuns;
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_DATE_CLASSES | ICC_TREEVIEW_CLASSES |
                                                       ICC_PROGRESS_CLASS | ICC_STANDARD_CLASSES |
                                                       ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&controls);
    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    const CString benchFolder = CString(temp) + "kz-page-bench\\";
    CreateDirectoryA(benchFolder, nullptr);
    const CString program = ProgramFolder();
    SDataEnvironmentPaths paths;
    paths.exe = program;
    paths.user = benchFolder + "User\\";
    paths.temp = benchFolder + "Temp\\";
    paths.configMain = benchFolder + "Config\\";
    CDataEnvironment::GetData()->Configure(paths);
    theme_setup::SetResourcesFolder(std::string(program.GetString()) + "theme\\kz\\");
    if (!theme_setup::SetLanguage("en") || !WriteRecorder(benchFolder + "recorder\\")) {
        std::fprintf(stderr, "page_bench: could not set up the client or write the recorder\n");
        return 1;
    }
    client_dialog::SetUnattended(true);

    CPageBench bench;
    if (!bench.Start(benchFolder)) {
        return 1;
    }
    if (!option.empty() && option != "--quick") {
        const CString folder = CString(option.c_str()) + "\\";
        const bool saved = bench.SaveDayPicture(kHeavyDay, folder + "page-heavy-day.bmp") &&
                           bench.SaveDayPicture(kLightDay, folder + "page-light-day.bmp");
        bench.Close();
        return saved ? 0 : 1;
    }
    // The light day plays since the start; the heavy day is loaded whole, black-box data included, and
    // played; then the rounds of day changes, picks in the calendar that load each day's recordings,
    // events and logs.
    const double lightTickMs = bench.TickMs(kLightDay, runs.ticks);
    const double beforeHeavyMb = WorkingSetMb();
    if (!bench.ChangeDay(kHeavyDay, true)) {
        return 1;
    }
    const double heavyDayMb = WorkingSetMb() - beforeHeavyMb;
    const double heavyTickMs = bench.TickMs(kHeavyDay, runs.ticks);
    SDayChangeTimes changes;
    if (!ChangeDays(bench, runs, changes)) {
        return 1;
    }
    std::vector<double> libraryReads;
    for (int parse = 0; parse < runs.parses; ++parse) {
        libraryReads.push_back(LibraryReadMs(kHeavyDay));
    }
    bench.Close();
    const double leaveHeavyMs = Median(changes.leaveHeavyMs);
    const double betweenLightMs = Median(changes.betweenLightMs);
    const double loadHeavyMs = Median(changes.loadHeavyMs);
    const double libraryReadMs = Median(libraryReads);
    std::printf("play_tick_ms_light %.2f\n", lightTickMs);
    std::printf("play_tick_ms_heavy %.2f\n", heavyTickMs);
    std::printf("play_tick_growth %.2f\n", heavyTickMs / lightTickMs);
    std::printf("heavy_day_mb %.1f\n", heavyDayMb);
    std::printf("day_change_ms_leave_heavy %.0f\n", leaveHeavyMs);
    std::printf("day_change_ms_light %.0f\n", betweenLightMs);
    std::printf("day_change_ms_load_heavy %.0f\n", loadHeavyMs);
    std::printf("library_read_ms_heavy %.0f\n", libraryReadMs);
    std::printf("leave_heavy_ratio %.2f\n", leaveHeavyMs / betweenLightMs);
    std::printf("load_heavy_ratio %.2f\n", loadHeavyMs / libraryReadMs);
    std::printf("day_change_growth %.3f\n", changes.lateMb / changes.earlyMb);
    return 0;
}
