#pragma once
#include <string>

#include "platform/window/cstring.h"

// What the client was started with. Arguments are "/name:value" or "/name"; names ignore letter case.
//   /lang:en|zh      the language of the texts (en)
//   /data:FOLDER     the folder of the sample recorders, written there on the first start (SampleData\ of
//                    the user's folder)
//   /device:NAME     the recorder to select at start: its key or its display name
//   /day:YYYY-MM-DD  the day to play; without it the last recorded day of the device
//   /open:FILE       a recording file, archive or GPS file to open at start
//   /unattended      dialogs confirm what they show at once, for runs without an operator
struct SClientOptions {
    CString language = "en";
    CString dataFolder;
    CString device;
    CString day;
    CString openFile;
    bool unattended = false;

    // False, with the reason, for an argument the client does not know.
    static bool Parse(int count, char** arguments, SClientOptions& options, std::string& error);
};
