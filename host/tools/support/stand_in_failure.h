#pragma once
// How the stand-in client makes a sibling tool fail on purpose: the environment variable
// KZ_SIBLING_FAIL lists tool names separated by commas ("YwFileChange,Wrapo,Reelgate"), or holds "all".
// Letter case does not matter. The tools inherit the variable from the client that starts or loads them.

constexpr const char* kSiblingFailVariable = "KZ_SIBLING_FAIL";

// True when the variable names this tool.
bool IsMadeToFail(const char* toolName);

// How a test holds a sibling tool mid-way: while the file named by KZ_SIBLING_HOLD exists, a tool that
// the variable KZ_SIBLING_HOLD_TOOLS names (as above) waits before it starts its work, for at most
// kSiblingHoldMs. The wait ends by itself, so no tool outlives a test that forgot the file.
constexpr const char* kSiblingHoldVariable = "KZ_SIBLING_HOLD";
constexpr const char* kSiblingHoldToolsVariable = "KZ_SIBLING_HOLD_TOOLS";
constexpr unsigned kSiblingHoldMs = 30000;

void WaitWhileHeld(const char* toolName);
