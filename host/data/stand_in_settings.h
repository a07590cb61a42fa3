#pragma once
// How the stand-in data library's downloads behave, so that the client can show slow and failing
// recorders. A source's own "device.ini" may set the delay and the failure in its [StandIn] section
// (DownloadDelayMs, DownloadFails), which wins over these process-wide values.

#include <functional>

#include "platform/window/export.h"

struct SDataStandInSettings {
    int downloadDelayMs = 0;  // how long every black-box download takes at least
    int downloadFails = 0;    // non-zero: every black-box download fails
    // Non-zero: every black-box download, once its delay is over, waits until the downloads are
    // released or it is stopped, as a recorder that stops answering would.
    int downloadHeld = 0;
    // Non-zero: the event-log search reports itself running, whatever it found, until this is reset.
    int eventLogHeld = 0;
};

KZ_DATA_API void SetDataStandInSettings(const SDataStandInSettings& settings);
KZ_DATA_API SDataStandInSettings GetDataStandInSettings();

// Lets every black-box download that waits on the hold now go on; later ones wait again while the hold
// is set.
KZ_DATA_API void ReleaseHeldDataDownloads();
// How many black-box downloads wait on the hold now.
KZ_DATA_API int GetHeldDataDownloadCount();

namespace data_stand_in {

// Waits while the hold is set and no release came since the call, or until `stopped` turns true; false
// when it ended by the stop. `stopped` is read under the hold's lock, so the stopper must call
// WakeHeldDownloads after it has set what `stopped` reads.
bool WaitWhileHeld(const std::function<bool()>& stopped);
void WakeHeldDownloads();

}  // namespace data_stand_in
