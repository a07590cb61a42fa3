#pragma once
#include "frame/model/dvr_property.h"
#include "frame/model/property_host.h"
#include "platform/window/cstring.h"
#include "platform/window/win32.h"

class CDC;

// A theme text: a language text resource, or the text object of the class "sysString".
class IThemeString : public virtual IDVRInterface {
  public:
    virtual void GetString(CString& text) = 0;
    virtual void SetString(const char* text) = 0;
};

// What paints a background, a border or a foreground. Brushes are property objects themselves.
class IThemeBrush : public virtual IDVRPropertyObject {
  public:
    virtual void FillRect(CDC& dc, const CRect& area) = 0;
    // A representative single colour, for text and lines.
    virtual COLORREF GetColor() = 0;
};

// Styles and control templates of the theme framework; the module only holds and passes them.
class IThemeStyle : public virtual IDVRPropertyObject {};
class IThemeTemplateControl : public virtual IDVRPropertyObject {};

// A resource found by key; its value is, for a language text, an IThemeString.
class IThemeResource : public virtual IDVRInterface {
  public:
    virtual IDVRObject* GetValue() = 0;
};

// What a layout panel keeps for each child (its row and column in a grid, say).
class IThemeData : public virtual IDVRInterface {};

template <>
struct ObjectAttributeType<IThemeString> {
    static constexpr EAttributeType kValue = EAttributeType::ThemeString;
};
template <>
struct ObjectAttributeType<IThemeBrush> {
    static constexpr EAttributeType kValue = EAttributeType::Brush;
};
