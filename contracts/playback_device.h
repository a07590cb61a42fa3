#pragma once
#include <vector>

#include "platform/window/ole_date_time.h"

// Where the page's current source comes from.
enum class ESourceKind : int {
    None = 0,
    FolderItem = 1,        // an item of the first recording-folder table
    SecondFolderItem = 2,  // an item of the second recording-folder table
    Recorder = 3,
    OpenedFile = 4,  // an opened file or archive
};

inline constexpr int kDeviceIdSize = 1024;
inline constexpr int kDeviceNameSize = 128;
inline constexpr int kSearchTextSize = 10240;

// The page's current source, zeroed when the page clears its data. The lists and the bar read it through
// IPlaybackData::GetDeviceInfo. Copied field by field.
struct SPlaybackDevice {
    // Key of the selected device-tree node, name of an opened file, or folder of an unpacked archive.
    char id[kDeviceIdSize] = {};
    char name[kDeviceNameSize] = {};  // display name
    // The shared data's record type of the node as the tree gave it; -1 for an opened file, 0 for an archive.
    int dataType = 0;
    char searchText[kSearchTextSize] = {};  // the search object's search text of the selected day
    int channelCount = 0;
    std::vector<int> channels;  // the channel numbers to play
    int deviceFlag = 0;         // copied from the recorder's record
    COleDateTime dayStart;      // earliest recording start of the loaded day or file
    COleDateTime dayEnd;        // latest recording end of the loaded day or file
};

// Record data types the device tree gives.
inline constexpr int kDataTypeRecorder = 2;
inline constexpr int kDataTypeSingleFile = -1;
