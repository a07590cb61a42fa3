#include <mutex>

#include "frame/model/class_object.h"
#include "platform/window/win32.h"

namespace {

// Creation by class name may run on the export worker while the UI thread does the same; the walk
// over the manager's libraries uses the manager's one cursor, so walks take turns.
std::mutex& LibraryWalkMutex() {
    static std::mutex mutex;
    return mutex;
}

// The manager keeps the library object for good and cannot be told to drop it: once it holds it, this
// module stays loaded, so that a later find by class name never runs into unloaded code.
void KeepModuleLoaded() {
    HMODULE self = nullptr;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN,
                       reinterpret_cast<LPCSTR>(&KeepModuleLoaded), &self);
}

}  // namespace

IVOVIZA* GetLIBInstance() {
    static IVOVIZA* const library = [] {
        auto* created = new (std::nothrow) IVOVIZAImp<IVOVIZA>();
        if (created != nullptr) {
            if (IVOVIZAMgr* manager = GetLIBMgr()) {
                manager->AddLIB(created);
                KeepModuleLoaded();
            }
        }
        return created;
    }();
    return library;
}

IVOVIZAMgr* GetLIBMgr() {
    // Looked up once; a missing library or entry is not tried again. The library stays loaded.
    static const DVRGetLIBMgrEntry entry = []() -> DVRGetLIBMgrEntry {
        HMODULE library = LoadLibraryA(kLibraryManagerFile);
        if (library == nullptr) {
            return nullptr;
        }
        auto found = reinterpret_cast<DVRGetLIBMgrEntry>(
            reinterpret_cast<void*>(GetProcAddress(library, kLibraryManagerEntry)));
        if (found == nullptr) {
            FreeLibrary(library);
        }
        return found;
    }();
    return entry != nullptr ? entry() : nullptr;
}

IDVRClassObject* FindClassObject(const char* className) {
    if (IVOVIZA* own = GetLIBInstance()) {
        if (IDVRClassObject* found = own->FindClassObject(className, 0)) {
            return found;
        }
    }
    IVOVIZAMgr* manager = GetLIBMgr();
    if (manager == nullptr) {
        return nullptr;
    }
    const std::lock_guard lock(LibraryWalkMutex());
    for (IVOVIZA* library = manager->GetFirstLIB(); library != nullptr; library = manager->GetNextLIB()) {
        if (IDVRClassObject* found = library->FindClassObject(className, 0)) {
            return found;
        }
    }
    return nullptr;
}
