// Run by the module-load test in a folder without the library manager: the module must load, answer
// DVRGetLIB and know its own classes. The exit code names the first check that failed.
#include <cstdio>

#include "frame/model/class_object.h"
#include "platform/window/win32.h"

namespace {
enum ProbeResult : int {
    Passed = 0,
    ManagerFound = 2,
    ModuleNotLoaded = 3,
    NoEntry = 4,
    NoLibraryObject = 5,
    OwnClassMissing = 6,
};
}  // namespace

int main() {
    if (LoadLibraryA("VOVIZA.CORE") != nullptr) {
        return ManagerFound;
    }
    HMODULE module = LoadLibraryA("Kz_Playback.dll");
    if (module == nullptr) {
        std::printf("LoadLibrary failed: %u\n", static_cast<unsigned>(GetLastError()));
        return ModuleNotLoaded;
    }
    auto entry =
        reinterpret_cast<IVOVIZA* (*)()>(reinterpret_cast<void*>(GetProcAddress(module, "DVRGetLIB")));
    if (entry == nullptr) {
        return NoEntry;
    }
    IVOVIZA* library = entry();
    if (library == nullptr) {
        return NoLibraryObject;
    }
    if (library->GetClassObjectCount() == 0 || library->FindClassObject("IKzVideoPlayback", 1) == nullptr) {
        return OwnClassMissing;
    }
    return Passed;
}
