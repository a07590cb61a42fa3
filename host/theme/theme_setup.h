#pragma once
#include <string>

#include "platform/window/export.h"

// What the host client sets up in the theme before it shows anything, and what it asks afterwards.
// UI thread only.
namespace theme_setup {

// The theme's resource folder (markup files, pictures, "lang\"); a missing final backslash is added.
KZ_THEME_API void SetResourcesFolder(const std::string& folder);
// Loads the language table "lang\<language>.xml" of the resource folder in place of the current one;
// false, and the table left as it was, when it cannot be read (LastMarkupError says why).
KZ_THEME_API bool SetLanguage(const std::string& language);
// The last markup or language-table failure: file, line and what was wrong. Empty when none.
KZ_THEME_API std::string LastMarkupError();
KZ_THEME_API void ReportMarkupError(const std::string& error);
// A file name of the markup to a path: relative names are taken below the resource folder.
KZ_THEME_API std::string ResolveThemeFile(const std::string& file);

}  // namespace theme_setup
