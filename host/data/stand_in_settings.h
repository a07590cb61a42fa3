#pragma once
// How the stand-in data library's downloads behave, so that the client can show slow and failing
// recorders. A source's own "device.ini" may set the same in its [StandIn] section (DownloadDelayMs,
// DownloadFails), which wins over these process-wide values.

#include "platform/window/export.h"

struct SDataStandInSettings {
    int downloadDelayMs = 0;  // how long every black-box download takes at least
    int downloadFails = 0;    // non-zero: every black-box download fails
};

KZ_DATA_API void SetDataStandInSettings(const SDataStandInSettings& settings);
KZ_DATA_API SDataStandInSettings GetDataStandInSettings();
