// Loads the built module the way a client does: by file name, then DVRGetLIB, then classes by name.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "frame/model/class_object.h"
#include "frame/model/theme_resources.h"
#include "platform/window/win32.h"

namespace {

namespace fs = std::filesystem;

using DVRGetLIBEntry = IVOVIZA* (*)();

fs::path ProgramFolder() {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    return fs::path(path).parent_path();
}

template <class Entry>
Entry EntryOf(HMODULE module, const char* name) {
    return reinterpret_cast<Entry>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

// The names in a loaded module's export table.
std::vector<std::string> ExportedNames(HMODULE module) {
    const auto* base = reinterpret_cast<const BYTE*>(module);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& directory = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
    std::vector<std::string> names;
    if (directory.VirtualAddress == 0) {
        return names;
    }
    const auto* exports = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(base + directory.VirtualAddress);
    const auto* nameOffsets = reinterpret_cast<const DWORD*>(base + exports->AddressOfNames);
    for (DWORD i = 0; i < exports->NumberOfNames; ++i) {
        names.emplace_back(reinterpret_cast<const char*>(base + nameOffsets[i]));
    }
    return names;
}

class ModuleLoad : public ::testing::Test {
  protected:
    void SetUp() override {
        m_module = LoadLibraryA("Kz_Playback.dll");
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
    library->SetName("renamed");
    EXPECT_EQ(m_entry(), library);
    EXPECT_STREQ(library->GetName(), "KZLIB");
}

TEST_F(ModuleLoad, ExportsOneUndecoratedName) {
    std::vector<std::string> plain;
    for (const std::string& name : ExportedNames(m_module)) {
        if (name.rfind("_Z", 0) != 0) {
            plain.push_back(name);
        }
    }
    EXPECT_EQ(plain, std::vector<std::string>{"DVRGetLIB"});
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
    EXPECT_EQ(registered, kModuleClasses);
    for (const auto& [className, interfaceName] : kModuleClasses) {
        IDVRClassObject* classObject = module->FindClassObject(className.c_str(), 0);
        ASSERT_NE(classObject, nullptr) << className;
        IDVRObject* made = classObject->CreateInstance();
        ASSERT_NE(made, nullptr) << className;
        EXPECT_EQ(made->GetClassObject(), classObject) << className;
        made->Release();
    }
}

TEST_F(ModuleLoad, RegistersWithTheManagerWhichFindsOtherModulesClasses) {
    HMODULE managerLibrary = LoadLibraryA("VOVIZA.CORE");
    ASSERT_NE(managerLibrary, nullptr);
    auto managerEntry = EntryOf<DVRGetLIBMgrEntry>(managerLibrary, "DVRGetLIBMgr");
    ASSERT_NE(managerEntry, nullptr);
    IVOVIZAMgr* manager = managerEntry();

    IVOVIZA* module = m_entry();
    bool moduleRegistered = false;
    IDVRClassObject* textClass = nullptr;
    for (IVOVIZA* library = manager->GetFirstLIB(); library != nullptr; library = manager->GetNextLIB()) {
        moduleRegistered = moduleRegistered || library == module;
        if (textClass == nullptr) {
            textClass = library->FindClassObject("sysString", 0);
        }
    }
    EXPECT_TRUE(moduleRegistered);
    ASSERT_NE(textClass, nullptr) << "the theme framework's text class";
    EXPECT_NE(textClass->GetLIB(), module);

    IDVRObject* created = textClass->CreateInstance();
    ASSERT_NE(created, nullptr);
    auto* text = dynamic_cast<IThemeString*>(created);
    ASSERT_NE(text, nullptr);
    text->SetString("回放");
    CString read;
    text->GetString(read);
    EXPECT_EQ(read, "回放");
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
    for (int i = 0; i < kFrees; ++i) {
        FreeLibrary(m_module);
    }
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

TEST(ModuleWithoutManager, StillLoadsAndFindsItsOwnClasses) {
    const fs::path bin = ProgramFolder();
    const fs::path isolated =
        fs::temp_directory_path() / ("kz-no-manager-" + std::to_string(GetCurrentProcessId()));
    fs::remove_all(isolated);
    fs::create_directories(isolated);
    for (const fs::directory_entry& entry : fs::directory_iterator(bin)) {
        const std::string name = entry.path().filename().string();
        const bool wanted = entry.path().extension() == ".dll" || name == "module_probe.exe";
        if (wanted && name != "VOVIZA.CORE") {
            fs::copy_file(entry.path(), isolated / name);
        }
    }
    ASSERT_TRUE(fs::exists(isolated / "module_probe.exe"));

    STARTUPINFOA startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    std::string commandLine = "\"" + (isolated / "module_probe.exe").string() + "\"";
    ASSERT_TRUE(CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                               isolated.string().c_str(), &startup, &process));
    constexpr DWORD kProbeTimeoutMs = 60000;
    ASSERT_EQ(WaitForSingleObject(process.hProcess, kProbeTimeoutMs), WAIT_OBJECT_0);
    DWORD exitCode = 1;
    GetExitCodeProcess(process.hProcess, &exitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    fs::remove_all(isolated);
    EXPECT_EQ(exitCode, 0u) << "the probe's exit code names the check that failed";
}

}  // namespace
