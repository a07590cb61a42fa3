/*
 * Looks up interface texts in the theme by key and turns code page 936 text into UTF-8 by way of
 * UTF-16. The lookup ends at the caller's fallback and the conversion at an empty string when a
 * step gives nothing.
 */
#include "host/client/client_text.h"

#include <string>
#include <vector>

#include "frame/model/theme_resources.h"
#include "platform/theme/theme_manager.h"
#include "platform/window/win32.h"

namespace {
constexpr UINT kClientCodePage = 936;
}  // namespace

CString ClientText(const char* key, const char* fallback) {
    IThemeResource* resource = CThemeManager::GetThemeManger()->FindResource(key, 1);
    auto* text = resource != nullptr ? dynamic_cast<IThemeString*>(resource->GetValue()) : nullptr;
    CString found;
    if (text != nullptr) {
        text->GetString(found);
    }
    // A text that is found but empty counts as missing too, so the caller sees its fallback.
    return found.IsEmpty() ? CString(fallback) : found;
}

CString ClientTextToUtf8(const CString& text) {
    if (text.IsEmpty()) {
        return CString();
    }
    // Lengths are passed explicitly, so no terminator is counted and the measured size fits
    // exactly.
    const int wideLength =
        MultiByteToWideChar(kClientCodePage, 0, text.GetString(), text.GetLength(), nullptr, 0);
    if (wideLength <= 0) {
        return CString();
    }
    std::vector<WCHAR> wide(static_cast<size_t>(wideLength));
    MultiByteToWideChar(kClientCodePage, 0, text.GetString(), text.GetLength(), wide.data(), wideLength);
    const int length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), wideLength, nullptr, 0, nullptr, nullptr);
    if (length <= 0) {
        return CString();
    }
    std::string utf8(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), wideLength, utf8.data(), length, nullptr, nullptr);
    return CString(utf8.c_str(), length);
}
