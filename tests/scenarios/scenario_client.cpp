/*
 * Starts the real main window on a private copy of the user's configuration and lets a scenario
 * read and click its elements by name. The constructor prepares the folder, the ini file and the
 * process-wide settings before it makes the window. Clicks are only posted, so nothing happens
 * until one of the waits pumps messages; a scenario therefore alternates between a click and a
 * wait for what it should bring about.
 */
#include "tests/scenarios/scenario_client.h"

#include <cstring>

#include "host/client/client_dialog.h"
#include "host/theme/theme_setup.h"
#include "platform/data/data_environment.h"
#include "platform/theme/theme_controls.h"
#include "tests/scenarios/scenario_files.h"
#include "tests/support/message_pump.h"
#include "tests/support/temp_files.h"

namespace {
constexpr char kFolderPlaceholder[] = "{folder}";
}  // namespace

CString CScenarioClient::ProgramFolder() {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    const CString program(path);
    // Keeps the last backslash: "C:\t\run.exe" gives "C:\t\".
    return program.Left(program.ReverseFind('\\') + 1);
}

CScenarioClient::CScenarioClient(const std::string& name, SClientOptions options, const std::string& userIni)
    : m_folder(test_support::MakeTempFolder("scenario-" + name)) {
    // Process ids come round again under Wine: nothing of an earlier run may be taken for this one's.
    test_support::EmptyFolder(m_folder);
    const CString program = ProgramFolder();
    const std::string user = m_folder + "User\\";
    CreateDirectoryA(user.c_str(), nullptr);
    // The client gets copies, so what a scenario changes in User.ini stays in its own folder.
    CopyFileA((program + "User\\User.ini").GetString(), (user + "User.ini").c_str(), FALSE);
    CopyFileA((program + "User\\SearchBlackBox.ini").GetString(), (user + "SearchBlackBox.ini").c_str(),
              FALSE);
    scenario_files::ForgetWrittenFolders(user + "User.ini");
    // No question before a day plays: the operator's choices are those of the configuration.
    std::string section = "Playback";
    // Written before the caller's lines, so that userIni can still set OpenConfig otherwise.
    WritePrivateProfileStringA("Playback", "OpenConfig", "0", (user + "User.ini").c_str());
    size_t start = 0;
    // Takes userIni line by line; the last line needs no line break. For
    // "[Playback]\nDefaultClip={folder}Clips" the first line ends at 10 and the second starts at
    // 11; no further break is found, so it ends at the size, 36, and start becomes 37, which ends
    // the loop.
    while (start < userIni.size()) {
        size_t end = userIni.find('\n', start);
        end = end == std::string::npos ? userIni.size() : end;
        std::string line = userIni.substr(start, end - start);
        start = end + 1;
        // Replaces the first placeholder of a line; a second one in the same line would stay as it
        // is.
        if (const size_t at = line.find(kFolderPlaceholder); at != std::string::npos) {
            line.replace(at, std::strlen(kFolderPlaceholder), m_folder);
        }
        // A section line is tested first, so it may contain an equals sign. Other lines split at
        // their first one, which lets a value contain more; a line without any is ignored. Keys
        // before the first section line go to Playback.
        if (line.size() > 2 && line.front() == '[' && line.back() == ']') {
            section = line.substr(1, line.size() - 2);
        } else if (const size_t equals = line.find('='); equals != std::string::npos) {
            WritePrivateProfileStringA(section.c_str(), line.substr(0, equals).c_str(),
                                       line.substr(equals + 1).c_str(), (user + "User.ini").c_str());
        }
    }
    SDataEnvironmentPaths paths;
    paths.exe = program;
    paths.user = user.c_str();
    paths.temp = (m_folder + "Temp\\").c_str();
    paths.configMain = (m_folder + "Config\\").c_str();
    // Paths, theme folder, language and the unattended flag are all set before the window is made,
    // so that it starts with them in place.
    CDataEnvironment::GetData()->Configure(paths);
    theme_setup::SetResourcesFolder(std::string(program.GetString()) + "theme\\kz\\");
    theme_setup::SetLanguage(options.language.GetString());
    client_dialog::SetUnattended(true);
    options.dataFolder = DataFolder().c_str();
    // Relies on dataFolder having been set just above. A name with a backslash in it is taken as a
    // path and left alone.
    if (!options.openFile.IsEmpty() && options.openFile.Find('\\') < 0) {
        options.openFile = options.dataFolder + options.openFile;
    }
    m_window = TRefPtr<CClientMainWindow>::Adopt(new CClientMainWindow(options, program));
    m_window->Show();
}

// The window is destroyed while the unattended flag still stands, then the reference is dropped.
// The flag outlives the object, so it has to be put back here. IsUp is false if the window was
// never made or is already gone.
CScenarioClient::~CScenarioClient() {
    if (IsUp()) {
        m_window->DestroyWindow();
    }
    m_window = TRefPtr<CClientMainWindow>();
    client_dialog::SetUnattended(false);
}

IThemeElement* CScenarioClient::Find(const char* name) {
    return IsUp() ? m_window->FindElement(name) : nullptr;
}

// A missing element, or one that is no text block, reads as empty, so a wait for a certain text
// simply goes on until its time is up.
CString CScenarioClient::Text(const char* name) {
    auto* text = dynamic_cast<IThemeEleTextBlock*>(Find(name));
    return text != nullptr ? text->GetText() : CString();
}

bool CScenarioClient::IsEnabled(const char* name) {
    IThemeElement* element = Find(name);
    return element != nullptr && element->GetIsEnabled();
}

bool CScenarioClient::Click(const char* name) {
    return ClickAt(name, 0.5, 0.5);
}

// Find returns an element only while the window is up, so Handle is valid below the check.
bool CScenarioClient::ClickAt(const char* name, double across, double down) {
    IThemeElement* element = Find(name);
    if (element == nullptr || element->GetElementRect().IsRectEmpty()) {
        return false;
    }
    // An element that holds a window of its own is clicked within that window's area.
    const CRect rect = element->GetElementRect();
    HWND target = Handle();
    CRect area = rect;
    const HWND own = ChildWindowFromPointEx(Handle(), rect.CenterPoint(), CWP_SKIPINVISIBLE);
    // The call returns the parent itself when no child lies under the point, hence both tests.
    if (own != nullptr && own != Handle()) {
        target = own;
        // The parts now count over the child's whole client area, which starts at (0, 0), and no
        // longer over the element's rectangle.
        GetClientRect(own, &area);
    }
    // One less than the width keeps 1.0 on the last pixel: with left 10 and width 101, 0.5 gives
    // 60 and 1.0 gives 110, while the right edge, 111, is already outside.
    PostClick(target, CPoint(area.left + static_cast<int>(across * (area.Width() - 1)),
                             area.top + static_cast<int>(down * (area.Height() - 1))));
    return true;
}

void CScenarioClient::PostClick(HWND window, CPoint point) {
    // Some elements hold a window of their own (the time-line, the lists): the click goes to the
    // deepest window under the point, as the mouse's would.
    for (;;) {
        const HWND child = ChildWindowFromPointEx(window, point, CWP_SKIPINVISIBLE | CWP_SKIPDISABLED);
        if (child == nullptr || child == window) {
            break;
        }
        // The point is relative to the window's client area, so it must be converted at each level
        // down.
        MapWindowPoints(window, child, &point, 1);
        window = child;
    }
    const LPARAM at = MAKELPARAM(point.x, point.y);
    PostMessageA(window, WM_MOUSEMOVE, 0, at);
    PostMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageA(window, WM_LBUTTONUP, 0, at);
}

bool CScenarioClient::WaitUntil(const std::function<bool()>& condition, DWORD timeoutMs) {
    return test_support::PumpUntil(condition, timeoutMs);
}

bool CScenarioClient::WaitForQuiet(DWORD timeoutMs) {
    return WaitUntil(
        [&] {
            MSG message;
            // PM_NOREMOVE leaves the message for the pump to handle. A modal dialog disables the
            // main window, so the wait lasts while one is up.
            return IsUp() && IsWindowEnabled(Handle()) && !PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE);
        },
        timeoutMs);
}

bool CScenarioClient::Press(const char* button, const char* state) {
    // Waits for the text, not for a change: if the bar already reads it, the wait does not show
    // that the click was handled.
    return Click(button) && WaitUntil([&] { return Text("InfoPlay") == state; }, kStepTimeoutMs);
}

// The folder must hold no PB_*.bmp beforehand: an older one would end the wait before the new one
// is written. A scenario that takes several moves each away first.
std::string CScenarioClient::Snapshot() {
    std::vector<std::string> shots;
    const bool taken = Click("Catch") && WaitUntil(
                                             [&] {
                                                 shots = scenario_files::Find(SnapshotFolder(), "PB_*.bmp");
                                                 return !shots.empty();
                                             },
                                             kStepTimeoutMs);
    // A file can be found while it is still being written, so its path is returned only once it is
    // whole.
    return taken && shots.size() == 1 && scenario_files::WaitForWholeFile(shots[0], kStepTimeoutMs)
               ? shots[0]
               : std::string();
}

HWND CScenarioClient::FindShownWindow(const char* windowClass, const char* text) const {
    struct SSearch {
        const char* windowClass;
        const char* text;
        HWND found;
        RECT place;
    } search{windowClass, text, nullptr, {}};
    // Visits descendants at every depth. The callback can capture nothing, so the search travels
    // through the LPARAM.
    EnumChildWindows(
        Handle(),
        [](HWND window, LPARAM parameter) -> BOOL {
            auto& wanted = *reinterpret_cast<SSearch*>(parameter);
            char name[64] = {};
            GetClassNameA(window, name, sizeof name);
            char shown[256] = {};
            GetWindowTextA(window, shown, sizeof shown);
            // The class is compared without regard to case, the text exactly.
            if (IsWindowVisible(window) && lstrcmpiA(name, wanted.windowClass) == 0 &&
                (wanted.text == nullptr || lstrcmpA(shown, wanted.text) == 0)) {
                RECT place{};
                GetWindowRect(window, &place);
                // The higher window wins and left decides only between equal tops: top 40, left
                // 500 goes before top 41, left 0.
                if (wanted.found == nullptr || place.top < wanted.place.top ||
                    (place.top == wanted.place.top && place.left < wanted.place.left)) {
                    wanted.found = window;
                    wanted.place = place;
                }
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}
