#pragma once
// The page's markup as the client reads it: the theme's folder of the program folder, and the classes
// its markup names, registered with this test program's own library object (page_markup.cpp).
#include <string>

#include "host/theme/theme_setup.h"
#include "tests/support/program_folder.h"

namespace playback_test {

// While it stands, markup is read from the program folder's theme; then from nowhere again, so that
// later tests of the same program find no markup they did not set up themselves.
class CProgramMarkup {
  public:
    CProgramMarkup() { theme_setup::SetResourcesFolder(test_support::ProgramThemeFolder()); }
    CProgramMarkup(const CProgramMarkup&) = delete;
    CProgramMarkup& operator=(const CProgramMarkup&) = delete;
    ~CProgramMarkup() { theme_setup::SetResourcesFolder(""); }
};

}  // namespace playback_test
