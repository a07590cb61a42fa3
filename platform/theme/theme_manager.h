#pragma once
#include "frame/model/theme_control.h"
#include "platform/window/export.h"

// The theme: its resources (language texts first) and the factory of dialog windows.
class KZ_THEME_API CThemeManager {
  public:
    static CThemeManager* GetThemeManger();

    // The resource of key, or null. searchKind 1 looks in the current language's texts, then in the
    // theme's other resources. The manager keeps the resource.
    virtual IThemeResource* FindResource(const char* key, int searchKind);
    // A new window of the class made by name, with the caller's one reference; null when the class is
    // unknown or is no window.
    virtual IThemeControl* InstanceThemeWindow(const char* className);

  protected:
    CThemeManager() = default;
    virtual ~CThemeManager() = default;
};
