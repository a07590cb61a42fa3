#pragma once

// Names of user rights, which are also the operation log's entry names.
inline constexpr char kRightClip[] = "DvrClip";
inline constexpr char kRightSnapshot[] = "DvrVideoCatchImage";
// The operation log's entry when a day's playback starts.
inline constexpr char kLogEntryPlayback[] = "DvrPlayback";
