#pragma once
// The sample recorders a client shows on its first start: a city bus with 8 cameras and a train with 4,
// three recorded days each, and three files to open (a recording file, a two-day archive, a GPS file).
// Everything is generated from fixed seeds, so every run writes the same bytes.

#include "platform/window/cstring.h"
#include "platform/window/export.h"

// Where the sample set lies below its folder.
struct SSampleDataPlaces {
    CString folder;
    CString bus;    // the bus recorder's store, a folder of days
    CString train;  // the train recorder's store
    CString recordingFile;
    CString archive;
    CString gpsFile;
};

// The keys of the sample devices in the shared data's tables.
inline constexpr const char kSampleBusDevice[] = "DVR-BUS-0815";
inline constexpr const char kSampleTrainDevice[] = "DVR-TRN-2206";

// "SampleData\" in the signed-in user's folder.
KZ_DATA_API CString DefaultSampleFolder();
KZ_DATA_API SSampleDataPlaces SampleDataPlaces(const char* folder);

// Writes the whole set below the folder, replacing what is there; non-zero when everything was written.
KZ_DATA_API int WriteSampleData(const char* folder);
// Writes the set unless a complete one of this version is there already (its marker file comes last).
KZ_DATA_API int EnsureSampleData(const char* folder);
// Adds the two recorders, their vehicles, their group and their channels to the shared data's tables.
KZ_DATA_API void RegisterSampleDevices(const char* folder);
