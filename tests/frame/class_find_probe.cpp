// Run by the module-load test in a folder whose library manager walks with one cursor for every thread:
// two threads find a class of another library by name at once, and every find must reach it. The exit
// code names the first check that failed.
#include <atomic>
#include <cstdio>

#include "frame/model/class_object.h"
#include "platform/window/win32.h"

namespace {

enum ProbeResult : int {
    Passed = 0,
    ManagerMissing = 2,
    ThemeNotLoaded = 3,
    ClassMissing = 4,
    FindsMissed = 5,
};

constexpr int kFindsPerThread = 200000;
constexpr int kLibrariesBefore = 16;
constexpr const char kOtherLibrarysClass[] = "sysString";

struct SFinds {
    IDVRClassObject* expected = nullptr;
    std::atomic<int> missed{0};
};

DWORD WINAPI FindMany(LPVOID parameter) {
    auto* finds = static_cast<SFinds*>(parameter);
    for (int i = 0; i < kFindsPerThread; ++i) {
        if (FindClassObject(kOtherLibrarysClass) != finds->expected) {
            ++finds->missed;
        }
    }
    return 0;
}

}  // namespace

int main() {
    // Libraries without the class stand first in the manager's list, so that every find walks past them;
    // the theme framework's library object registers as it loads, after them.
    IVOVIZAMgr* manager = GetLIBMgr();
    if (manager == nullptr) {
        return ManagerMissing;
    }
    GetLIBInstance();
    static IVOVIZAImp<IVOVIZA> others[kLibrariesBefore];
    for (IVOVIZAImp<IVOVIZA>& other : others) {
        manager->AddLIB(&other);
    }
    if (LoadLibraryA("DVRLoomkit.dll") == nullptr) {
        return ThemeNotLoaded;
    }
    SFinds finds;
    finds.expected = FindClassObject(kOtherLibrarysClass);
    if (finds.expected == nullptr) {
        return ClassMissing;
    }
    HANDLE other = CreateThread(nullptr, 0, &FindMany, &finds, 0, nullptr);
    FindMany(&finds);
    WaitForSingleObject(other, INFINITE);
    CloseHandle(other);
    std::printf("%d of %d finds missed\n", finds.missed.load(), 2 * kFindsPerThread);
    return finds.missed.load() == 0 ? Passed : FindsMissed;
}
