#pragma once
// The segment library's one entry (plain C calling convention). The stand-in checks what it is given,
// records it in "Reelgate.log" beside the library and hands nothing on: it has no processing endpoint
// of its own. The answer is one of video_abstract_results.h.
#include "host/tools/segment_export/video_abstract_results.h"

extern "C" __declspec(dllexport) int __cdecl OpenVideoAbstractFile(const char* filePath,
                                                                   const char* ipAddress, int port);
