#pragma once
// An object the markup attaches to an element, such as the context menu of a list. The element that
// carries one answers for IThemeExtObjectHolder.

class IThemeExtObject {
  public:
    // Opens the object; 1 opens a context menu at the mouse.
    virtual void Open(int how) = 0;

  protected:
    ~IThemeExtObject() = default;
};

class IThemeExtObjectHolder {
  public:
    // Null when the markup attached nothing.
    virtual IThemeExtObject* GetExtObject() = 0;

  protected:
    ~IThemeExtObjectHolder() = default;
};

// The context menu of a list opens at the mouse.
inline constexpr int kOpenAtMouse = 1;
