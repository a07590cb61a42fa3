#pragma once
#include "platform/window/cstring.h"
#include "platform/window/export.h"
#include "platform/window/win32.h"

// Where the theme's files are, and its fonts.
class KZ_THEME_API CThemeResourceMgr {
  public:
    static CThemeResourceMgr* GetThemeResourceMgr();

    // The theme's resource folder, ending in a backslash: <client folder>theme\<theme name>\.
    virtual CString GetResourcesPath();
    // The theme's font at a height in pixels (0: the theme's normal height). The manager keeps the
    // font; callers copy it with GetObjectA when they change it.
    virtual HFONT GetDefaultFont(int height);

  protected:
    CThemeResourceMgr() = default;
    virtual ~CThemeResourceMgr() = default;
};
