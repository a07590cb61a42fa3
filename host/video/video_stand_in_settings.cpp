/*
 * Keeps one process-wide settings value behind a mutex and hands out copies of it, so callers on
 * different threads share nothing once a call returns. For a source folder, such a copy is
 * overlaid with the values in that folder's ini file.
 */
#include "host/video/video_stand_in_settings.h"

#include <mutex>

#include "platform/data/ini_file.h"
#include "platform/data/system_api.h"
#include "platform/window/cstring.h"

namespace {
std::mutex g_settingsLock;
SVideoStandInSettings g_settings;
constexpr char kSection[] = "StandIn";
}  // namespace

void SetVideoStandInSettings(const SVideoStandInSettings& settings) {
    std::lock_guard lock(g_settingsLock);
    g_settings = settings;
}

SVideoStandInSettings GetVideoStandInSettings() {
    std::lock_guard lock(g_settingsLock);
    return g_settings;
}

SVideoStandInSettings GetVideoStandInSettingsFor(const char* sourceFolder) {
    SVideoStandInSettings settings = GetVideoStandInSettings();
    const CString folder = CFSystemApi::DirNameFormat(sourceFolder != nullptr ? sourceFolder : "");
    if (folder.IsEmpty() || !CFSystemApi::FileExists(folder + "device.ini")) {
        return settings;
    }
    CFIniFile ini;
    ini.SetPathName(folder + "device.ini");
    // The value so far is passed as the fallback, so a key left out of the file keeps the
    // process-wide setting.
    settings.clipFails = ini.GetData(kSection, "ClipFails", settings.clipFails);
    settings.clipDiskFull = ini.GetData(kSection, "ClipDiskFull", settings.clipDiskFull);
    settings.clipStepMs = ini.GetData(kSection, "ClipStepMs", settings.clipStepMs);
    return settings;
}
