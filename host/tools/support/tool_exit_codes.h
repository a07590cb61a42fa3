#pragma once
// Exit codes shared by the sibling programs, so that a starter that waits can tell the cases apart.

constexpr int kToolExitDone = 0;
// The parameters do not follow the tool's format; nothing was done.
constexpr int kToolExitMalformed = 2;
// The parameters were right but the work failed (or the stand-in was told to fail); see the log.
constexpr int kToolExitFailed = 3;
