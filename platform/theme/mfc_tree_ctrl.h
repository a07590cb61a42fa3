#pragma once
#include "frame/model/theme_control.h"
#include "platform/window/win32.h"

// Orders two items of a tree control.
class IThemeSortInterface {
  public:
    // Non-zero when a belongs after b.
    virtual int Compare(HTREEITEM a, HTREEITEM b) = 0;

  protected:
    ~IThemeSortInterface() = default;
};

// A tree control over the system's tree view ("MFCTreeCtrl"). A double click raises a CThemeEventMouse
// with kDoubleClick, a right click one with kRightClick, each named after the tree.
class IMFCTreeCtrl : public virtual IThemeControl {
  public:
    // after 0 appends; parent 0 makes a root item. 0 when the item could not be made.
    virtual HTREEITEM InsertItem(const char* text, int image, int selectedImage, HTREEITEM parent,
                                 HTREEITEM after) = 0;
    virtual int DeleteAllItems() = 0;
    virtual HTREEITEM GetSelectedItem() = 0;
    virtual int SelectItem(HTREEITEM item) = 0;
    virtual void SetSortInterface(IThemeSortInterface* sorter) = 0;
    // Orders the children of item (0: the root items) by the sort interface.
    virtual int SortChildren(HTREEITEM item) = 0;
    virtual void SetItemColor(HTREEITEM item, COLORREF colour) = 0;
    // Tree-view styles (TVS_*) and extended styles (TVS_EX_*) added to the framework's own; 0 adds none.
    virtual void Setup(int styles, int extendedStyles) = 0;
};
