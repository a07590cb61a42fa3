#pragma once
#include "frame/model/theme_control.h"

// One entry of a list box: a content control that holds one element.
class IThemeControlListBoxItem : public virtual IThemeControlContent {};

// Items one after the other, downwards or across ("Orientation"). The list box holds one reference to
// each item it takes.
class IThemeControlListBox : public virtual IThemeControl {
  public:
    // Appends the item at the end; 0 for a null item.
    virtual int AppendItem(IThemeControlListBoxItem* item) = 0;
    virtual int GetItemCount() = 0;
    virtual IThemeControlListBoxItem* GetItem(int index) = 0;
    virtual void ClearItems() = 0;
};
