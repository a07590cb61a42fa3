#pragma once
// A folder that the program shows through the shell opens in a window of the shell's own process,
// titled with the folder's name. Tests close it, so that no window outlives the test program.

#include "tests/support/message_pump.h"

namespace test_support {

inline bool CloseShellWindow(const char* folderName) {
    HWND shown = nullptr;
    if (!PumpUntil([&] { return (shown = FindWindowA(nullptr, folderName)) != nullptr; })) {
        return false;
    }
    PostMessageA(shown, WM_CLOSE, 0, 0);
    return PumpUntil([&] { return IsWindow(shown) == FALSE; });
}

}  // namespace test_support
