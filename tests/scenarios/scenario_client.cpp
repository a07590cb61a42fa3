#include "tests/scenarios/scenario_client.h"

#include <cstring>

#include "host/client/client_dialog.h"
#include "host/theme/dialogs/message_text.h"
#include "host/theme/theme_setup.h"
#include "platform/data/data_environment.h"
#include "platform/theme/theme_controls.h"
#include "tests/support/message_pump.h"
#include "tests/support/temp_files.h"

namespace {

constexpr UINT kDialogTickMs = 100;
constexpr char kFolderPlaceholder[] = "{folder}";
constexpr char kThemeWindowClass[] = "KzThemeWindow";

std::vector<CScenarioClient::DialogAction> s_dialogActions;
HWND s_mainWindow = nullptr;
UINT_PTR s_dialogTimer = 0;

// The theme's window keeps its object in the window's user data.
BOOL CALLBACK FindShownDialog(HWND window, LPARAM context) {
    char name[32] = {};
    GetClassNameA(window, name, sizeof name);
    if (window != s_mainWindow && IsWindowVisible(window) && std::string(name) == kThemeWindowClass) {
        *reinterpret_cast<CThemeWindowBase**>(context) =
            reinterpret_cast<CThemeWindowBase*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    }
    return TRUE;
}

CThemeWindowBase* ShownDialog() {
    CThemeWindowBase* found = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), &FindShownDialog, reinterpret_cast<LPARAM>(&found));
    return found;
}

void CALLBACK OnDialogTick(HWND, UINT, UINT_PTR, DWORD) {
    if (s_dialogActions.empty()) {
        return;
    }
    CThemeWindowBase* dialog = ShownDialog();
    if (dialog != nullptr && s_dialogActions.front()(*dialog)) {
        s_dialogActions.erase(s_dialogActions.begin());
    }
}

}  // namespace

void CScenarioClient::WhenDialogUp(DialogAction action) {
    s_dialogActions.push_back(std::move(action));
    if (s_dialogTimer == 0) {
        s_dialogTimer = SetTimer(nullptr, 0, kDialogTickMs, &OnDialogTick);
    }
}

bool CScenarioClient::DialogActionsDone() const {
    return s_dialogActions.empty();
}

bool CScenarioClient::ClickIn(CThemeWindowBase& dialog, const char* name, double across, double down) {
    IThemeElement* element = dialog.FindElement(name);
    if (element == nullptr || element->GetElementRect().IsRectEmpty()) {
        return false;
    }
    const CRect rect = element->GetElementRect();
    PostClick(dialog.GetSafeHwnd(), CPoint(rect.left + static_cast<int>(across * (rect.Width() - 1)),
                                           rect.top + static_cast<int>(down * (rect.Height() - 1))));
    return true;
}

CString CScenarioClient::MessageText(CThemeWindowBase& dialog) {
    auto* message = dynamic_cast<CMessageText*>(dialog.FindElement("Message"));
    return message != nullptr ? message->GetText() : CString();
}

CScenarioClient::DialogAction CScenarioClient::AnswerMessage(CString* text) {
    return [text](CThemeWindowBase& dialog) {
        if (dialog.FindElement("Message") == nullptr) {
            return false;
        }
        *text = MessageText(dialog);
        return ClickIn(dialog, "Ok") || ClickIn(dialog, "Yes");
    };
}

CString CScenarioClient::ProgramFolder() {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    const CString program(path);
    return program.Left(program.ReverseFind('\\') + 1);
}

CScenarioClient::CScenarioClient(const std::string& name, SClientOptions options, const std::string& userIni)
    : m_folder(test_support::MakeTempFolder("scenario-" + name)) {
    const CString program = ProgramFolder();
    const std::string user = m_folder + "User\\";
    CreateDirectoryA(user.c_str(), nullptr);
    CopyFileA((program + "User\\User.ini").GetString(), (user + "User.ini").c_str(), FALSE);
    CopyFileA((program + "User\\SearchBlackBox.ini").GetString(), (user + "SearchBlackBox.ini").c_str(),
              FALSE);
    // No question before a day plays: the operator's choices are those of the configuration.
    std::string section = "Playback";
    WritePrivateProfileStringA("Playback", "OpenConfig", "0", (user + "User.ini").c_str());
    size_t start = 0;
    while (start < userIni.size()) {
        size_t end = userIni.find('\n', start);
        end = end == std::string::npos ? userIni.size() : end;
        std::string line = userIni.substr(start, end - start);
        start = end + 1;
        if (const size_t at = line.find(kFolderPlaceholder); at != std::string::npos) {
            line.replace(at, std::strlen(kFolderPlaceholder), m_folder);
        }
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
    paths.configMain = ConfigFolder().c_str();
    CDataEnvironment::GetData()->Configure(paths);
    theme_setup::SetResourcesFolder(std::string(program.GetString()) + "theme\\kz\\");
    theme_setup::SetLanguage(options.language.GetString());
    client_dialog::SetUnattended(true);
    options.dataFolder = DataFolder().c_str();
    if (!options.openFile.IsEmpty() && options.openFile.Find('\\') < 0) {
        options.openFile = options.dataFolder + options.openFile;
    }
    m_window = TRefPtr<CClientMainWindow>::Adopt(new CClientMainWindow(options, program));
    m_window->Show();
    s_mainWindow = m_window->GetSafeHwnd();
}

CScenarioClient::~CScenarioClient() {
    if (IsUp()) {
        m_window->DestroyWindow();
    }
    m_window = TRefPtr<CClientMainWindow>();
    s_dialogActions.clear();
    if (s_dialogTimer != 0) {
        KillTimer(nullptr, s_dialogTimer);
        s_dialogTimer = 0;
    }
    s_mainWindow = nullptr;
    client_dialog::SetUnattended(false);
}

IThemeElement* CScenarioClient::Find(const char* name) {
    return IsUp() ? m_window->FindElement(name) : nullptr;
}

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
    if (own != nullptr && own != Handle()) {
        target = own;
        GetClientRect(own, &area);
    }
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
            return IsUp() && IsWindowEnabled(Handle()) && !PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE);
        },
        timeoutMs);
}

std::vector<std::string> FindFiles(const std::string& folder, const std::string& pattern, bool deep) {
    std::vector<std::string> found;
    WIN32_FIND_DATAA entry{};
    HANDLE search = FindFirstFileA((folder + pattern).c_str(), &entry);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
                found.push_back(folder + entry.cFileName);
            }
        } while (FindNextFileA(search, &entry));
        FindClose(search);
    }
    if (!deep) {
        return found;
    }
    search = FindFirstFileA((folder + "*").c_str(), &entry);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::string name = entry.cFileName;
            if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 && name != "." && name != "..") {
                for (std::string& file : FindFiles(folder + name + "\\", pattern, true)) {
                    found.push_back(std::move(file));
                }
            }
        } while (FindNextFileA(search, &entry));
        FindClose(search);
    }
    return found;
}

std::string ReadFileText(const std::string& path) {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return {};
    }
    std::string text(GetFileSize(file, nullptr), '\0');
    DWORD read = 0;
    ReadFile(file, text.data(), static_cast<DWORD>(text.size()), &read, nullptr);
    CloseHandle(file);
    text.resize(read);
    return text;
}
