#include <map>

#include "host/theme/dark_theme.h"
#include "platform/theme/theme_resource_mgr.h"

namespace {
// Fonts by height, kept until the process ends; the UI thread asks for them.
class CFontCache {
  public:
    ~CFontCache() {
        for (const auto& [height, font] : m_fonts) {
            DeleteObject(font);
        }
    }
    HFONT Get(int height) {
        HFONT& font = m_fonts[height];
        if (font == nullptr) {
            font = CreateFontA(-height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                               OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                               DEFAULT_PITCH | FF_SWISS, dark_theme::kFontFace);
        }
        return font;
    }

  private:
    std::map<int, HFONT> m_fonts;
};
}  // namespace

HFONT CThemeResourceMgr::GetDefaultFont(int height) {
    static CFontCache fonts;
    return fonts.Get(height > 0 ? height : dark_theme::kFontHeight);
}
