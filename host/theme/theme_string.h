#pragma once
#include "frame/model/dvr_object.h"
#include "frame/model/theme_resources.h"
#include "platform/window/export.h"

// The text object of the class "sysString": a theme text that holds its text itself.
class CThemeString final : public CDVRObject<CThemeString, IDVRObject, 0>, public virtual IThemeString {
  public:
    void GetString(CString& text) override { text = m_text; }
    void SetString(const char* text) override { m_text = text != nullptr ? text : ""; }

  private:
    CString m_text;
};

// The current language's text of key, or defaultText when the table has none.
KZ_THEME_API CString HostLanguageText(const char* key, const char* defaultText);
