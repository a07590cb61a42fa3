#pragma once
// The folder of the running test program, where the build lays out the modules, the sibling tools and
// the client's theme. Windows paths, which both builds' file calls take.

#include <string>

#include "platform/window/win32.h"

namespace test_support {

// Ends with a backslash.
inline std::string ProgramFolder() {
    char program[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, program, MAX_PATH);
    std::string folder(program);
    return folder.erase(folder.find_last_of('\\') + 1);
}

// The client's theme: markup, language tables and pictures. Ends with a backslash.
inline std::string ProgramThemeFolder() {
    return ProgramFolder() + "theme\\kz\\";
}

}  // namespace test_support
