#include "host/data/stand_in_settings.h"

#include <condition_variable>
#include <mutex>

namespace {
std::mutex g_settingsLock;
SDataStandInSettings g_settings;
// Guarded by g_settingsLock: each release counts one up, so a waiter sees the releases after its start.
std::condition_variable g_holdChanged;
int g_releases = 0;
int g_heldCount = 0;
}  // namespace

void SetDataStandInSettings(const SDataStandInSettings& settings) {
    {
        std::lock_guard lock(g_settingsLock);
        g_settings = settings;
    }
    g_holdChanged.notify_all();
}

SDataStandInSettings GetDataStandInSettings() {
    std::lock_guard lock(g_settingsLock);
    return g_settings;
}

void ReleaseHeldDataDownloads() {
    {
        std::lock_guard lock(g_settingsLock);
        ++g_releases;
    }
    g_holdChanged.notify_all();
}

int GetHeldDataDownloadCount() {
    std::lock_guard lock(g_settingsLock);
    return g_heldCount;
}

namespace data_stand_in {

bool WaitWhileHeld(const std::function<bool()>& stopped) {
    std::unique_lock lock(g_settingsLock);
    const int releases = g_releases;
    ++g_heldCount;
    g_holdChanged.wait(lock,
                       [&] { return g_settings.downloadHeld == 0 || g_releases != releases || stopped(); });
    --g_heldCount;
    return !stopped();
}

void WakeHeldDownloads() {
    // Taking the lock orders the wake after a waiter's check of `stopped`.
    { std::lock_guard lock(g_settingsLock); }
    g_holdChanged.notify_all();
}

}  // namespace data_stand_in
