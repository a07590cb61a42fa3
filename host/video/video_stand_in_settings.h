#pragma once
// How the stand-in video engine's clips behave, so that the client can show slow, failing and full
// disks. A source's own "device.ini" may set the same in its [StandIn] section (ClipFails,
// ClipDiskFull, ClipStepMs), which wins over these process-wide values.

struct SVideoStandInSettings {
    int clipFails = 0;     // non-zero: every clip fails after its first file
    int clipDiskFull = 0;  // non-zero: every clip runs out of disk after half of its files
    int clipStepMs = 100;  // time each cut file takes at least, so that progress can be watched
};

void SetVideoStandInSettings(const SVideoStandInSettings& settings);
SVideoStandInSettings GetVideoStandInSettings();
// The process-wide settings with those of the source folder's "device.ini" laid over them.
SVideoStandInSettings GetVideoStandInSettingsFor(const char* sourceFolder);
