#pragma once
// Shown windows of the theme framework for tests, built from markup text of the test's own. UI thread.

#include <string>

#include "platform/theme/theme_window_base.h"
#include "tests/support/temp_files.h"

namespace test_support {

// A window that hears the events raised in it: T's OnEvent gets them.
template <class T>
class TEventWindow : public CDVRObject<T, CThemeWindowBase, 0>, public IThemeEventSenderImp<IThemeElement> {
  public:
    TEventWindow() { this->AddEventHander(this); }
};

// Writes the markup to `fileName` in a temporary folder named after `folderName`, then builds a window
// of T from it and shows it. Null when the markup could not be written. CloseMarkupWindow ends it.
template <class T>
T* OpenMarkupWindow(const std::string& folderName, const std::string& fileName, const std::string& markup) {
    const std::string path = MakeTempFolder(folderName) + fileName;
    if (!WriteTextFile(path, markup)) {
        return nullptr;
    }
    auto* window = new T();
    window->InitElement();
    window->SetMarkupFile(path.c_str());
    window->Show();
    return window;
}

template <class T>
void CloseMarkupWindow(T* window) {
    if (window == nullptr) {
        return;
    }
    window->DestroyElement();
    window->DestroyWindow();
    window->Release();
}

}  // namespace test_support
