#pragma once
#include "platform/window/export.h"

// A node of a markup file, as the theme framework reads it. The module only passes it on.
class CThemeMarkupNode;

// How ThemeReadAttri converts an attribute's text.
enum class EAttributeType : int {
    Int = 0,
    Bool = 1,
    Double = 2,
    Text = 3,
    Rect = 4,
    WindowState = 9,
    WindowStyle = 10,
    ResizeMode = 11,
    WindowStartupLocation = 12,
    HorizontalAlignment = 13,
    VerticalAlignment = 14,
    Visibility = 18,
    Object = 100,
    ThemeString = 102,
    Brush = 103,
    // Styles, control templates and elements.
    Element = -1,
};

// Reads an attribute of a markup node into value, converted by typeCode; non-zero when the attribute is
// present. Object values (codes 100, 102, 103 and -1) arrive as an IDVRObject* that carries a reference
// for the caller; defaultValue may then be null.
KZ_THEME_API int ThemeReadAttri(CThemeMarkupNode* node, const char* attribute, void* value, int typeCode,
                                const void* defaultValue);
