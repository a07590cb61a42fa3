#pragma once
#include "platform/theme/theme_control_content_base.h"

// A control whose elements come from a markup file of its own, named by "ConfigSource". The file's
// root element becomes the control's content.
class KZ_THEME_API CThemeControlUserBase : public CThemeControlContentBase, public virtual IThemeControlUser {
  public:
    int LoadConfig(IDVRStream* stream) override;
    // Builds the elements of the configuration source, then creates them. 0 when the markup is bad;
    // the theme manager then knows why.
    int CreateElement(IThemeElement* parent) override;
};
