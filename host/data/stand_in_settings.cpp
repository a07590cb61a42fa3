#include "host/data/stand_in_settings.h"

#include <mutex>

namespace {
std::mutex g_settingsLock;
SDataStandInSettings g_settings;
}  // namespace

void SetDataStandInSettings(const SDataStandInSettings& settings) {
    std::lock_guard lock(g_settingsLock);
    g_settings = settings;
}

SDataStandInSettings GetDataStandInSettings() {
    std::lock_guard lock(g_settingsLock);
    return g_settings;
}
