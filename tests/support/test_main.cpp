// The entry of every test program of the Windows build. The programs run side by side from the one
// program folder, so each first takes user and temporary folders of its own, named after itself.

#include <gtest/gtest.h>

#include "platform/window/win32.h"
#include "tests/support/own_folders.h"

namespace {

// The program's file name without its folder and ".exe".
CString ProgramName() {
    char path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) {
        return "unnamed";
    }
    CString name = path;
    name = name.Mid(name.ReverseFind('\\') + 1);
    const int extension = name.ReverseFind('.');
    return extension > 0 ? name.Left(extension) : name;
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    test_support::TakeFoldersOfOwn(ProgramName());
    return RUN_ALL_TESTS();
}
