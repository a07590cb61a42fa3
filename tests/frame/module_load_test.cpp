// Loads the built module the way a client does: by file name, then DVRGetLIB, then classes by name.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "frame/model/base_data_info.h"
#include "frame/model/class_object.h"
#include "frame/model/data_observers.h"
#include "frame/model/theme_resources.h"
#include "platform/data/data_records.h"
#include "platform/window/win32.h"

namespace {

namespace fs = std::filesystem;

using DVRGetLIBEntry = IVOVIZA* (*)();

// Passing a null module asks for the running program's own path, so the result is the folder of
// the test program, whatever the working directory is. RunProbeAlone takes the probe and the
// libraries from there.
fs::path ProgramFolder() {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    return fs::path(path).parent_path();
}

template <class Entry>
Entry EntryOf(HMODULE module, const char* name) {
    // The step through void* lets a FARPROC become an unrelated function type without a compiler
    // warning. GetProcAddress answers null for a name that is not exported and the casts keep it
    // null, so callers compare the result with nullptr before calling it.
    return reinterpret_cast<Entry>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

// The names in a loaded module's export table.
std::vector<std::string> ExportedNames(HMODULE module) {
    // A module handle is the address its image is mapped at, and the offsets in the headers count
    // from there. This holds for a library loaded to run, as the fixture's is.
    const auto* base = reinterpret_cast<const BYTE*>(module);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& directory = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
    std::vector<std::string> names;
    // A zero address marks a module without an export table, so the list is empty and nothing is
    // read through it.
    if (directory.VirtualAddress == 0) {
        return names;
    }
    const auto* exports = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(base + directory.VirtualAddress);
    // AddressOfNames leads to an array of offsets, each of which leads in turn to a
    // zero-terminated name. Both steps count from the module's base.
    const auto* nameOffsets = reinterpret_cast<const DWORD*>(base + exports->AddressOfNames);
    // NumberOfNames counts only the exports that have a name. One exported by ordinal alone would
    // not show up here.
    for (DWORD i = 0; i < exports->NumberOfNames; ++i) {
        names.emplace_back(reinterpret_cast<const char*>(base + nameOffsets[i]));
    }
    return names;
}

// Loads the module afresh for each test and has no teardown, so each test leaves one more load
// counted in this process. StaysLoadedOnceTheManagerHoldsItsLibraryObject has to free more often
// than that.
class ModuleLoad : public ::testing::Test {
  protected:
    void SetUp() override {
        m_module = LoadLibraryA("Kz_Playback.dll");
        // A failed ASSERT in SetUp keeps the test body from running, so the tests can use m_module
        // and m_entry unchecked.
        ASSERT_NE(m_module, nullptr) << "Kz_Playback.dll beside the test program";
        m_entry = EntryOf<DVRGetLIBEntry>(m_module, "DVRGetLIB");
        ASSERT_NE(m_entry, nullptr);
    }

    HMODULE m_module = nullptr;
    DVRGetLIBEntry m_entry = nullptr;
};

TEST_F(ModuleLoad, AnswersWithItsNamedLibraryObjectOnEveryCall) {
    IVOVIZA* library = m_entry();
    ASSERT_NE(library, nullptr);
    EXPECT_STREQ(library->GetName(), "KZLIB");
    EXPECT_STREQ(library->GetVersion(), "1.0");
    EXPECT_EQ(library->GetLibNumber(), 100);
    // The rename is expected to have no effect: the next call returns the same object, still
    // called KZLIB.
    library->SetName("renamed");
    EXPECT_EQ(m_entry(), library);
    EXPECT_STREQ(library->GetName(), "KZLIB");
}

TEST_F(ModuleLoad, ExportsOneUndecoratedName) {
    std::vector<std::string> plain;
    for (const std::string& name : ExportedNames(m_module)) {
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix. Names that begin with _Z are decorated C++ members, as listed in kSharedMembers,
        // and are left out.
        if (name.rfind("_Z", 0) != 0) {
            plain.push_back(name);
        }
    }
    // Comparing whole lists also fails when the plain name is missing or a second one appears.
    EXPECT_EQ(plain, std::vector<std::string>{"DVRGetLIB"});
}

// A member or two of each family of shared classes, by the decorated names a client imports them by.
constexpr const char* kSharedMembers[] = {
    "_ZN13CBaseDataInfoI12SDataCarInfoE7AddDataERKS0_",
    "_ZN13CBaseDataInfoI15SDataDeviceInfoE7GetDataE7CString",
    "_ZN13CBaseDataInfoI11SKzDownloadE10DeleteDataE7CString",
    "_ZN13CBaseDataInfoI11SDataPatrolE8ReadFileEP5CFile",
    "_ZN19CKzDataInfoObserver16DataChangeBeforeE11EKzDataType14EKzDataCmdType7CString",
    "_ZN18CKzDataInfoSubject9AddObjectEP19CKzDataInfoObserver",
    "_ZN18CKzDataInfoSubject10DataChangeE11EKzDataType14EKzDataCmdType7CString",
    "_ZN16CFMessageSubject9AddObjectEP17CFMessageObserver",
    "_ZN20IKzNetDeviceObserver17OnNetDeviceChangeE7CString",
    "_ZN20IKzDataTree_Observer12OnSelectItemE7CStringi",
    "_ZN16CDVRGantryTarget13NotifyMessageEP14CGantryMessage",
    "_ZN16CDVRGantryTarget9AddListenEP13CGantryListen",
    "_ZN14CProviderOwnerI18CProviderNetDeviceE11SetProviderEPS0_",
    "_ZN14CProviderOwnerI18CProviderNetManageE19SendProviderMessageEiiix",
};

TEST_F(ModuleLoad, ExportsTheMembersOfTheSharedClasses) {
    const std::vector<std::string> names = ExportedNames(m_module);
    for (const char* member : kSharedMembers) {
        EXPECT_NE(std::find(names.begin(), names.end(), member), names.end()) << member;
    }
}

// Called on objects of this program, which compiles the same headers: the module's code does the work.
TEST_F(ModuleLoad, ItsSharedMembersWorkWhenImportedByName) {
    using AddDataEntry = int (*)(CBaseDataInfo<SDataCarInfo>*, const SDataCarInfo&);
    using AddObjectEntry = int (*)(CKzDataInfoSubject*, CKzDataInfoObserver*);
    using DataChangeEntry = int (*)(CKzDataInfoSubject*, EKzDataType, EKzDataCmdType, CString);
    // The indexes 0, 5 and 6 pick AddData, AddObject and DataChange out of kSharedMembers, so new
    // entries belong at that table's end. Each member is called as a free function whose first
    // parameter is the object, which relies on the calling convention passing it just as it passes
    // this.
    const auto addData = EntryOf<AddDataEntry>(m_module, kSharedMembers[0]);
    const auto addObject = EntryOf<AddObjectEntry>(m_module, kSharedMembers[5]);
    const auto dataChange = EntryOf<DataChangeEntry>(m_module, kSharedMembers[6]);
    ASSERT_TRUE(addData != nullptr && addObject != nullptr && dataChange != nullptr);

    CBaseDataInfo<SDataCarInfo> cars;
    SDataCarInfo car;
    // The same car goes in twice and both calls answer 1. It is then found under "1", which has
    // become its name as well.
    EXPECT_EQ(addData(&cars, car), 1);
    EXPECT_EQ(addData(&cars, car), 1);
    ASSERT_NE(cars.GetData(CString("1")), nullptr) << "an empty key becomes the id";
    EXPECT_EQ(cars.GetData(CString("1"))->m_name, "1");

    struct CCounting : CKzDataInfoObserver {
        int told = 0;
        int DataChange(EKzDataType, EKzDataCmdType, CString text) override {
            // Only the exact text counts, so a CString that arrived damaged from the module's code
            // would leave the count at 0.
            told += text == "bus" ? 1 : 0;
            return 0;
        }
    } observer;
    CKzDataInfoSubject subject;
    EXPECT_EQ(addObject(&subject, &observer), 1);
    // The call goes into the module's code, which calls back through the observer's virtual
    // function into this program. Both sides must agree on the layout of the subject, the observer
    // and CString.
    EXPECT_EQ(dataChange(&subject, KzData_Device, KzDataCmd_Refresh, CString("bus")), 1);
    EXPECT_EQ(observer.told, 1);
}

// The module's classes in the order a client enumerates them, each with the interface it is found by.
const std::vector<std::pair<std::string, std::string>> kModuleClasses = {
    {"CPlaybackClip", "IPlaybackClip"},
    {"CPlaybackCtrls", "IPlaybackCtrls"},
    {"CPlaybackCtrlSpeed", "IPlaybackScrollBarSpeed"},
    {"CPlaybackImageBuffer", "IPlaybackImageBuffer"},
    {"CPlaybackSaveImage", "IPlaybackSaveImage"},
    {"CPlaybackScrollBarTime", "IPlaybackScrollBarTime"},
    {"CKzDlgConfigQrt", "0"},
    {"CKzDlgLogListFilter", "0"},
    {"CKzDlgMosaicConfig", "0"},
    {"CKzDlgMosaicConfigMORVA", "0"},
    {"CKzPlaybackTimer", "IKzVideoPlayback"},
    {"KzMosaic", "IThemeButton"},
    {"KzThemeDlgMosaicMORVA", "IKzMosaicCtrl"},
    {"CKzVideoPlaybackBlackFile", "IKzVideoPlayback"},
    {"UserFrameInfo", "IThemeControlFrameInfo"},
    {"SliderKz", "IThemeButton"},
    {"UserCanState", "0"},
    {"UserCapturesetPan", "0"},
    {"UserMosaicPan", "0"},
    {"UserPlayBackBar", "IThemeButton"},
    {"UserPlaybackEventList_Alarm", "IUserPlaybackEventList"},
    {"UserPlaybackEventList_File", "IUserPlaybackEventList"},
    {"UserPlaybackEventList_Log", "IUserPlaybackEventList"},
    {"UserPlaybackEventList_Range", "IUserPlaybackEventList"},
    {"UserPlaybackEventList_UserExdata", "IThemeButton"},
    {"UserPlaybackMain", "IKzPlayBackMain"},
    {"UserPlaybackSpeedPop", "0"},
};

TEST_F(ModuleLoad, RegistersEveryClassInItsOrderAndEachIsMadeAndDestroyed) {
    IVOVIZA* module = m_entry();
    ASSERT_NE(module, nullptr);
    std::vector<std::pair<std::string, std::string>> registered;
    for (IDVRClassObject* classObject = module->GetFirstClassObject(); classObject != nullptr;
         classObject = module->GetNextClassObject()) {
        registered.emplace_back(classObject->GetClassName(), classObject->GetInterfaceName());
    }
    // The order is part of the comparison, so a class that is added, dropped or moved in the
    // module needs the same change in kModuleClasses.
    EXPECT_EQ(registered, kModuleClasses);
    for (const auto& [className, interfaceName] : kModuleClasses) {
        // With 0 as the second argument the name is taken as a class name. The module probe passes
        // 1 to look up an interface name.
        IDVRClassObject* classObject = module->FindClassObject(className.c_str(), 0);
        ASSERT_NE(classObject, nullptr) << className;
        IDVRObject* made = classObject->CreateInstance();
        ASSERT_NE(made, nullptr) << className;
        // An instance must lead back to the very class object that made it, not just to one of the
        // same name.
        EXPECT_EQ(made->GetClassObject(), classObject) << className;
        // Gives up the reference that CreateInstance handed out, so the object's destruction is
        // exercised for every class too.
        made->Release();
    }
}

TEST_F(ModuleLoad, RegistersWithTheManagerWhichFindsOtherModulesClasses) {
    // The file name already has an extension, so LoadLibrary does not append .dll to it.
    HMODULE managerLibrary = LoadLibraryA("VOVIZA.CORE");
    ASSERT_NE(managerLibrary, nullptr);
    auto managerEntry = EntryOf<DVRGetLIBMgrEntry>(managerLibrary, "DVRGetLIBMgr");
    ASSERT_NE(managerEntry, nullptr);
    IVOVIZAMgr* manager = managerEntry();

    IVOVIZA* module = m_entry();
    bool moduleRegistered = false;
    IDVRClassObject* textClass = nullptr;
    // The walk runs to the end even after the text class is found, because the module may stand
    // anywhere in the manager's list and moduleRegistered needs every entry looked at.
    for (IVOVIZA* library = manager->GetFirstLIB(); library != nullptr; library = manager->GetNextLIB()) {
        moduleRegistered = moduleRegistered || library == module;
        if (textClass == nullptr) {
            textClass = library->FindClassObject("sysString", 0);
        }
    }
    EXPECT_TRUE(moduleRegistered);
    ASSERT_NE(textClass, nullptr) << "the theme framework's text class";
    // The text class must come from another library than the tested one, otherwise this would not
    // show that classes are found across modules.
    EXPECT_NE(textClass->GetLIB(), module);

    IDVRObject* created = textClass->CreateInstance();
    ASSERT_NE(created, nullptr);
    // The object was made in another module, so the cast works only if both sides share the type
    // information of IThemeString. It yields null otherwise.
    auto* text = dynamic_cast<IThemeString*>(created);
    ASSERT_NE(text, nullptr);
    text->SetString("回放");
    CString read;
    text->GetString(read);
    EXPECT_EQ(read, "回放");
    // The cast added no reference, so one Release through the first pointer is enough, and text
    // must not be used after it.
    created->Release();
}

// The manager keeps the library object and cannot drop it, so the module stays loaded once registered:
// freed by the client as often as it likes, a find by class name through the manager still reaches it.
TEST_F(ModuleLoad, StaysLoadedOnceTheManagerHoldsItsLibraryObject) {
    IVOVIZA* module = m_entry();
    ASSERT_NE(module, nullptr);
    HMODULE managerLibrary = LoadLibraryA("VOVIZA.CORE");
    ASSERT_NE(managerLibrary, nullptr);
    auto managerEntry = EntryOf<DVRGetLIBMgrEntry>(managerLibrary, "DVRGetLIBMgr");
    ASSERT_NE(managerEntry, nullptr);
    // More than every load of this process, each test's own included.
    constexpr int kFrees = 64;
    // Each call takes back one load. Without a further hold on the module the count would reach
    // zero within the 64 rounds and the module would be unmapped.
    for (int i = 0; i < kFrees; ++i) {
        FreeLibrary(m_module);
    }
    // GetModuleHandle adds no load of its own, so it reports the state without changing it. This
    // has to be an ASSERT, since the code below calls into the module and would crash if it were
    // gone.
    ASSERT_EQ(GetModuleHandleA("Kz_Playback.dll"), m_module);
    IVOVIZAMgr* manager = managerEntry();
    IDVRClassObject* page = nullptr;
    for (IVOVIZA* library = manager->GetFirstLIB(); library != nullptr && page == nullptr;
         library = manager->GetNextLIB()) {
        page = library->FindClassObject("UserPlaybackMain", 0);
    }
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetLIB(), module);
}

// Runs a probe of the program's folder in a folder of its own, with the program's libraries and, as the
// library manager, the given library or none. Returns the probe's exit code.
DWORD RunProbeAlone(const char* probe, const char* manager) {
    // The probe needs a process of its own because libraries already loaded into this one, the
    // manager among them, would hide what the test is about.
    const fs::path bin = ProgramFolder();
    // The probe's name and the process id keep the folders of different probes and of test
    // programs running at once apart.
    const fs::path isolated = fs::temp_directory_path() /
                              (std::string("kz-") + probe + "-" + std::to_string(GetCurrentProcessId()));
    // A folder left by an earlier run with the same process id would make copy_file fail, since it
    // does not overwrite.
    fs::remove_all(isolated);
    fs::create_directories(isolated);
    for (const fs::directory_entry& entry : fs::directory_iterator(bin)) {
        const std::string name = entry.path().filename().string();
        // The library manager's file does not end in .dll, so it stays behind and the probe finds
        // no manager unless one is given.
        if (entry.path().extension() == ".dll" || name == probe) {
            fs::copy_file(entry.path(), isolated / name);
        }
    }
    if (manager != nullptr) {
        fs::copy_file(bin / manager, isolated / kLibraryManagerFile);
    }
    // EXPECT rather than ASSERT, because ASSERT can be used only in functions that return void.
    EXPECT_TRUE(fs::exists(isolated / probe));

    STARTUPINFOA startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    // With no separate program name given, CreateProcess takes the program from the command line,
    // and the quotes keep a path with blanks in one piece.
    std::string commandLine = "\"" + (isolated / probe).string() + "\"";
    // Stays 1 when the process cannot be started, so the callers, who expect 0, fail. The module
    // probe has no result of 1, which tells the two cases apart.
    DWORD exitCode = 1;
    if (CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                       isolated.string().c_str(), &startup, &process)) {
        constexpr DWORD kProbeTimeoutMs = 60000;
        // After a timeout the exit code read next is STILL_ACTIVE, which is not 0 either, so a
        // hanging probe also fails the caller.
        EXPECT_EQ(WaitForSingleObject(process.hProcess, kProbeTimeoutMs), WAIT_OBJECT_0);
        GetExitCodeProcess(process.hProcess, &exitCode);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    fs::remove_all(isolated);
    return exitCode;
}

TEST(ModuleWithoutManager, StillLoadsAndFindsItsOwnClasses) {
    EXPECT_EQ(RunProbeAlone("module_probe.exe", nullptr), 0u)
        << "the probe's exit code names the check that failed";
}

// The client's manager walks its libraries with one cursor for every thread, and creation by class name
// runs on the export worker while the UI thread does the same: the walks must take turns.
TEST(ClassesByName, TwoThreadsFindingAtOnceEachReachTheClass) {
    EXPECT_EQ(RunProbeAlone("class_find_probe.exe", "shared_cursor_manager.dll"), 0u)
        << "the probe's exit code names the check that failed";
}

}  // namespace
