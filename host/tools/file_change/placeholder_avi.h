#pragma once
// The file the stand-in conversion writes for each cut file: a RIFF container of form "AVI " that holds
// only an information list (title, software, comment) and says in its comment that it is no real video.
// Players refuse it; a reader of RIFF files can list what it stands for.
#include <string>

struct SPlaceholderAviInfo {
    std::string title;    // the source file's name
    std::string comment;  // where it came from and that it is no video
};

constexpr const char* kPlaceholderSoftware = "YwFileChange stand-in";

std::string BuildPlaceholderAvi(const SPlaceholderAviInfo& info);
