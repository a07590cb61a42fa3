#include <cstdlib>
#include <cstring>
#include <string_view>

#include "frame/model/property_host.h"
#include "frame/model/theme_resources.h"
#include "frame/model/theme_types.h"
#include "host/theme/markup_document.h"
#include "host/theme/theme_brush.h"
#include "host/theme/theme_setup.h"
#include "host/theme/theme_string.h"
#include "platform/theme/theme_manager.h"

// Markup values: numbers in C notation, "True"/"False", rectangles as "all", "horizontal,vertical" or
// "left,top,right,bottom", enumerations by name or number. An object attribute is a text (a "sysString"
// object), "@Key" for the language text of a key (in a plain text attribute too), a colour "#RRGGBB" or a
// picture file for a brush.

namespace {

constexpr char kLanguageKeyMark = '@';

template <class Enum, std::size_t N>
bool ParseName(const char* text, const std::string_view (&names)[N], Enum& value) {
    for (std::size_t i = 0; i < N; ++i) {
        if (names[i] == text) {
            value = static_cast<Enum>(i);
            return true;
        }
    }
    char* end = nullptr;
    const long number = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || number < 0 || static_cast<std::size_t>(number) >= N) {
        return false;
    }
    value = static_cast<Enum>(number);
    return true;
}

constexpr std::string_view kVisibilityNames[] = {"Visible", "Hidden", "Collapsed"};
constexpr std::string_view kHorizontalNames[] = {"Stretch", "Left", "Center", "Right"};
constexpr std::string_view kVerticalNames[] = {"Stretch", "Top", "Center", "Bottom"};
constexpr std::string_view kWindowStateNames[] = {"Normal", "Minimized", "Maximized"};
constexpr std::string_view kWindowStyleNames[] = {"None", "SingleBorderWindow", "ThreeDBorderWindow",
                                                  "ToolWindow"};
constexpr std::string_view kResizeModeNames[] = {"NoResize", "CanMinimize", "CanResize", "CanResizeWithGrip"};
constexpr std::string_view kStartupLocationNames[] = {"Manual", "CenterScreen", "CenterOwner"};

bool ParseInt(const char* text, int& value) {
    char* end = nullptr;
    const long number = std::strtol(text, &end, 10);
    if (end == text || *end != '\0') {
        return false;
    }
    value = static_cast<int>(number);
    return true;
}

bool ParseBool(const char* text, bool& value) {
    if (std::strcmp(text, "True") == 0 || std::strcmp(text, "true") == 0 || std::strcmp(text, "1") == 0) {
        value = true;
        return true;
    }
    if (std::strcmp(text, "False") == 0 || std::strcmp(text, "false") == 0 || std::strcmp(text, "0") == 0) {
        value = false;
        return true;
    }
    return false;
}

bool ParseRect(const char* text, CRect& value) {
    int parts[4] = {};
    int count = 0;
    const char* cursor = text;
    while (count < 4) {
        char* end = nullptr;
        parts[count++] = static_cast<int>(std::strtol(cursor, &end, 10));
        if (end == cursor) {
            return false;
        }
        if (*end == '\0') {
            break;
        }
        if (*end != ',') {
            return false;
        }
        cursor = end + 1;
    }
    switch (count) {
        case 1:
            value = CRect(parts[0], parts[0], parts[0], parts[0]);
            return true;
        case 2:
            value = CRect(parts[0], parts[1], parts[0], parts[1]);
            return true;
        case 4:
            value = CRect(parts[0], parts[1], parts[2], parts[3]);
            return true;
        default:
            return false;
    }
}

IDVRObject* MakeText(const char* text) {
    if (text[0] == kLanguageKeyMark) {
        if (IThemeResource* found = CThemeManager::GetThemeManger()->FindResource(text + 1, 1)) {
            if (IDVRObject* value = found->GetValue()) {
                value->AddRef();
                return value;
            }
        }
        // A missing key shows the key itself, as language texts do everywhere.
        text = text + 1;
    }
    auto* created = new CThemeString();
    created->SetString(MarkupTextToClient(text));
    return created;
}

IDVRObject* MakeBrush(const char* text) {
    COLORREF colour = 0;
    if (ParseColour(text, colour)) {
        return new CThemeSolidBrush(colour);
    }
    auto* picture = new CThemeImageBrush();
    if (!picture->Load(theme_setup::ResolveThemeFile(text))) {
        picture->Release();
        return nullptr;
    }
    return picture;
}

// A value that does not read leaves the target alone; the attribute still counts as present, and the
// failure is reported with its place.
template <class T, class Parse>
int Convert(const CThemeMarkupNode& node, const char* attribute, const char* text, void* value, Parse parse) {
    T read{};
    if (!parse(text, read)) {
        theme_setup::ReportMarkupError(node.Document().Describe(
            node.Node(), std::string("\"") + text + "\" is no value for " + attribute));
        return 1;
    }
    *static_cast<T*>(value) = read;
    return 1;
}

template <class Enum, std::size_t N>
int ConvertName(const CThemeMarkupNode& node, const char* attribute, const char* text, void* value,
                const std::string_view (&names)[N]) {
    return Convert<Enum>(node, attribute, text, value,
                         [&names](const char* t, Enum& v) { return ParseName(t, names, v); });
}

}  // namespace

int ThemeReadAttri(CThemeMarkupNode* node, const char* attribute, void* value, int typeCode,
                   const void* defaultValue) {
    (void)defaultValue;
    if (node == nullptr || attribute == nullptr || value == nullptr) {
        return 0;
    }
    const pugi::xml_attribute found = node->Node().attribute(attribute);
    if (!found) {
        return 0;
    }
    const char* text = found.value();
    switch (static_cast<EAttributeType>(typeCode)) {
        case EAttributeType::Int:
            return Convert<int>(*node, attribute, text, value, ParseInt);
        case EAttributeType::Bool:
            return Convert<bool>(*node, attribute, text, value, ParseBool);
        case EAttributeType::Double:
            return Convert<double>(*node, attribute, text, value, [](const char* t, double& v) {
                char* end = nullptr;
                v = std::strtod(t, &end);
                return end != t && *end == '\0';
            });
        case EAttributeType::Text:
            // A header or caption names its language key as a text object does.
            *static_cast<CString*>(value) =
                text[0] == kLanguageKeyMark ? HostLanguageText(text + 1, text + 1) : MarkupTextToClient(text);
            return 1;
        case EAttributeType::Rect:
            return Convert<CRect>(*node, attribute, text, value, ParseRect);
        case EAttributeType::WindowState:
            return ConvertName<WindowStateType>(*node, attribute, text, value, kWindowStateNames);
        case EAttributeType::WindowStyle:
            return ConvertName<WindowStyleType>(*node, attribute, text, value, kWindowStyleNames);
        case EAttributeType::ResizeMode:
            return ConvertName<ResizeModeType>(*node, attribute, text, value, kResizeModeNames);
        case EAttributeType::WindowStartupLocation:
            return ConvertName<WindowStartupLocationType>(*node, attribute, text, value,
                                                          kStartupLocationNames);
        case EAttributeType::HorizontalAlignment:
            return ConvertName<HorizontalAlignmentType>(*node, attribute, text, value, kHorizontalNames);
        case EAttributeType::VerticalAlignment:
            return ConvertName<VerticalAlignmentType>(*node, attribute, text, value, kVerticalNames);
        case EAttributeType::Visibility:
            return ConvertName<VisibilityType>(*node, attribute, text, value, kVisibilityNames);
        case EAttributeType::Object:
        case EAttributeType::ThemeString:
            *static_cast<IDVRObject**>(value) = MakeText(text);
            return 1;
        case EAttributeType::Brush:
            *static_cast<IDVRObject**>(value) = MakeBrush(text);
            if (*static_cast<IDVRObject**>(value) == nullptr) {
                theme_setup::ReportMarkupError(node->Document().Describe(
                    node->Node(), std::string("no colour or picture \"") + text + "\""));
            }
            return 1;
        case EAttributeType::Element:
        default:
            // Styles, templates and elements by reference are not part of this theme.
            *static_cast<IDVRObject**>(value) = nullptr;
            return 0;
    }
}
