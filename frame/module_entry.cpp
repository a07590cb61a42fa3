// The module's entry points: the loader's and the one function the client looks up by name.
#include <exception>

#include "frame/model/library.h"
#include "platform/window/extension_module.h"
#include "platform/window/win32.h"

namespace {

AFX_EXTENSION_MODULE g_playbackModule = {};

constexpr char kLibraryName[] = "KZLIB";
constexpr char kLibraryVersion[] = "1.0";
constexpr int kLibraryNumber = 100;

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    switch (reason) {
        case DLL_PROCESS_ATTACH:
            if (!AfxInitExtensionModule(g_playbackModule, instance)) {
                return FALSE;
            }
            // The window framework keeps the link object in its list of modules and frees it.
            new CDynLinkLibrary(g_playbackModule);
            return TRUE;
        case DLL_PROCESS_DETACH:
            AfxTermExtensionModule(g_playbackModule, FALSE);
            return TRUE;
        default:
            return TRUE;
    }
}

extern "C" __declspec(dllexport) IVOVIZA* DVRGetLIB() {
    try {
        IVOVIZA* library = GetLIBInstance();
        if (library == nullptr) {
            return nullptr;
        }
        library->SetName(kLibraryName);
        library->SetVersion(kLibraryVersion);
        library->SetLibNumber(kLibraryNumber);
        return library;
    } catch (const std::exception&) {
        return nullptr;
    }
}
