// The client program: sets up the libraries of the client, opens the main window and runs the loop.
#include <string>

#include "frame/model/ref_ptr.h"
#include "host/client/client_dialog.h"
#include "host/client/client_main_window.h"
#include "host/data/event_type_texts.h"
#include "host/theme/theme_setup.h"
#include "host/theme/theme_string.h"
#include "platform/data/data_environment.h"
#include "platform/window/message_loop.h"

namespace {

constexpr int kBadArguments = 2;
constexpr int kStartFailed = 3;

CString ProgramFolder() {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    CString folder(path);
    return folder.Left(folder.ReverseFind('\\') + 1);
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    SClientOptions options;
    std::string error;
    if (!SClientOptions::Parse(__argc, __argv, options, error)) {
        MessageBoxA(nullptr, error.c_str(), "playback_host", MB_OK | MB_ICONERROR);
        return kBadArguments;
    }
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_DATE_CLASSES | ICC_TREEVIEW_CLASSES |
                                                       ICC_PROGRESS_CLASS | ICC_STANDARD_CLASSES |
                                                       ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&controls);

    const CString folder = ProgramFolder();
    SDataEnvironmentPaths paths;
    paths.exe = folder;
    paths.user = folder + "User\\";
    paths.temp = folder + "Temp\\";
    paths.configMain = folder + "Config\\";
    CDataEnvironment::GetData()->Configure(paths);
    theme_setup::SetResourcesFolder(std::string(folder.GetString()) + "theme\\kz\\");
    if (!theme_setup::SetLanguage(options.language.GetString())) {
        MessageBoxA(nullptr, theme_setup::LastMarkupError().c_str(), "playback_host", MB_OK | MB_ICONERROR);
        return kStartFailed;
    }
    SetEventTypeTexts(HostLanguageText);
    client_dialog::SetUnattended(options.unattended);

    int result = 0;
    {
        const auto window = TRefPtr<CClientMainWindow>::Adopt(new CClientMainWindow(options, folder));
        window->Show();
        if (window->GetSafeHwnd() == nullptr) {
            MessageBoxA(nullptr, theme_setup::LastMarkupError().c_str(), "playback_host",
                        MB_OK | MB_ICONERROR);
            return kStartFailed;
        }
        result = RunMessageLoop();
    }
    return result;
}
