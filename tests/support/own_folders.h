#pragma once
// Test processes run side by side from one program folder. Each takes user and temporary folders of
// its own below it, so that none finds, changes or removes the files of another.

#include "platform/data/data_environment.h"

namespace test_support {

// `name` tells the process apart from the others that run at the same time; the folders are
// "Tests\NAME\User\" and "Tests\NAME\Temp\" in the program folder, kept from one run to the next.
inline void TakeFoldersOfOwn(const CString& name) {
    CDataEnvironment& environment = *CDataEnvironment::GetData();
    const CString own = environment.GetPathExe() + "Tests\\" + name + "\\";
    SDataEnvironmentPaths paths;
    paths.user = own + "User\\";
    paths.temp = own + "Temp\\";
    environment.Configure(paths);
}

}  // namespace test_support
