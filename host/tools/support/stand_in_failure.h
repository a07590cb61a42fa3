#pragma once
// How the stand-in client makes a sibling tool fail on purpose: the environment variable
// KZ_SIBLING_FAIL lists tool names separated by commas ("YwFileChange,Wrapo,Reelgate"), or holds "all".
// Letter case does not matter. The tools inherit the variable from the client that starts or loads them.

constexpr const char* kSiblingFailVariable = "KZ_SIBLING_FAIL";

// True when the variable names this tool.
bool IsMadeToFail(const char* toolName);
