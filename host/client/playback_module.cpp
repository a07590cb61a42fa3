#include "host/client/playback_module.h"

#include "frame/model/class_object.h"
#include "frame/model/library.h"

namespace {
constexpr char kModuleFile[] = "Kz_Playback.dll";
constexpr char kModuleEntry[] = "DVRGetLIB";
using DVRGetLIBEntry = IVOVIZA* (*)();
}  // namespace

bool CPlaybackModule::Load(const CString& folder) {
#ifdef KZ_STATIC_LINK
    // The sanitizer build links the module into the program: its classes are already registered with
    // the program's own library object, where Create finds them.
    m_library = GetLIBInstance();
    return m_library != nullptr;
#endif
    const CString path = folder + kModuleFile;
    m_module = LoadLibraryA(path.GetString());
    if (m_module == nullptr) {
        m_error.Format("%s could not be loaded from %s (error %lu).", kModuleFile, folder.GetString(),
                       static_cast<unsigned long>(GetLastError()));
        return false;
    }
    auto entry =
        reinterpret_cast<DVRGetLIBEntry>(reinterpret_cast<void*>(GetProcAddress(m_module, kModuleEntry)));
    m_library = entry != nullptr ? entry() : nullptr;
    if (m_library == nullptr) {
        m_error.Format("%s has no usable %s entry; it is no playback module.", kModuleFile, kModuleEntry);
        return false;
    }
    // Its library object registered with the library manager as the module loaded, so the module's
    // classes and the client's find each other by name from here on. Without the manager the page finds
    // none of the client's classes it is made of, and would come up blank.
    if (GetLIBMgr() == nullptr) {
        m_error.Format("The library manager %s is missing from %s: the page cannot be made without it.",
                       kLibraryManagerFile, folder.GetString());
        return false;
    }
    return true;
}

TRefPtr<IDVRObject> CPlaybackModule::Create(const char* className) {
    IDVRClassObject* classObject = m_library != nullptr ? m_library->FindClassObject(className, 0) : nullptr;
    if (classObject == nullptr) {
        classObject = FindClassObject(className);
    }
    if (classObject == nullptr) {
        m_error.Format("%s has no class \"%s\" yet.", kModuleFile, className);
        return TRefPtr<IDVRObject>();
    }
    return TRefPtr<IDVRObject>::Adopt(classObject->CreateInstance());
}
