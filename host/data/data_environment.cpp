#include "platform/data/data_environment.h"

#include "platform/data/system_api.h"
#include "platform/data/unit_change.h"

namespace {

constexpr const char* kUserIniName = "User.ini";

// The user's chosen units become the targets of the unit conversion; -1 leaves the choice to the data.
void ApplyChosenUnits(const CFIniFile& ini) {
    constexpr struct {
        const char* key;
        EUnitQuantity quantity;
    } kChosenUnits[] = {
        {"Speed", UnitQuantity_Speed}, {"Temp", UnitQuantity_Temp}, {"Length", UnitQuantity_Length}};
    for (const auto& unit : kChosenUnits) {
        const int chosen = ini.GetData("Unit", unit.key, -1);
        if (chosen >= 0) {
            CFUnitChange::SetUnitTarget(unit.quantity, chosen);
        }
    }
}

}  // namespace

CDataEnvironment* CDataEnvironment::GetData() {
    static CDataEnvironment environment;
    return &environment;
}

CDataEnvironment::CDataEnvironment() {
    const CString exe = CFSystemApi::GetExePath();
    ApplyPaths({exe, exe + "User\\", exe + "Temp\\", exe + "Config\\"});
}

void CDataEnvironment::Configure(const SDataEnvironmentPaths& paths) {
    std::lock_guard lock(m_lock);
    ApplyPaths(paths);
}

void CDataEnvironment::ApplyPaths(const SDataEnvironmentPaths& paths) {
    const auto take = [](CString& folder, const CString& given) {
        if (!given.IsEmpty()) {
            folder = CFSystemApi::DirNameFormat(given);
        }
    };
    take(m_paths.exe, paths.exe);
    take(m_paths.user, paths.user);
    take(m_paths.temp, paths.temp);
    take(m_paths.configMain, paths.configMain);
    CFSystemApi::DirCreate(m_paths.user);
    CFSystemApi::DirCreate(m_paths.temp);
    CFSystemApi::DirCreate(m_paths.configMain);
    m_userIni.SetPathName(m_paths.user + kUserIniName);
    ApplyChosenUnits(m_userIni);
}

CString CDataEnvironment::GetPathExe() const {
    std::lock_guard lock(m_lock);
    return m_paths.exe;
}

CString CDataEnvironment::GetPathUser() const {
    std::lock_guard lock(m_lock);
    return m_paths.user;
}

CString CDataEnvironment::GetPathTemp() const {
    std::lock_guard lock(m_lock);
    return m_paths.temp;
}

CString CDataEnvironment::GetPathConfigMain() const {
    std::lock_guard lock(m_lock);
    return m_paths.configMain;
}

CString CDataEnvironment::GetPathUserIni() const {
    std::lock_guard lock(m_lock);
    return m_userIni.GetPathName();
}

int CDataEnvironment::GetIniData(const char* section, const char* key, int defaultValue) const {
    std::lock_guard lock(m_lock);
    return m_userIni.GetData(section, key, defaultValue);
}

CString CDataEnvironment::GetIniData(const char* section, const char* key, const char* defaultValue) const {
    std::lock_guard lock(m_lock);
    return m_userIni.GetDataString(section, key, defaultValue);
}

int CDataEnvironment::SetIniDataUser(const char* section, const char* key, int value) {
    std::lock_guard lock(m_lock);
    return m_userIni.SetData(section, key, value);
}

int CDataEnvironment::SetIniDataUser(const char* section, const char* key, const char* value) {
    std::lock_guard lock(m_lock);
    return m_userIni.SetData(section, key, value);
}

int CDataEnvironment::GetIsProgramExit() const {
    return m_programExit.load();
}

void CDataEnvironment::SetIsProgramExit(int exiting) {
    m_programExit.store(exiting);
}
