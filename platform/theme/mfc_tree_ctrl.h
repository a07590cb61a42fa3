#pragma once
// The framework's tree control as the segment tree reaches it. Items are int handles; 0 is no item.

#include "frame/model/theme_control.h"
#include "platform/window/win32.h"

// How the tree orders the children of an item when asked to sort them.
class IThemeSortInterface {
  public:
    // 1 when a belongs after b, else 0.
    virtual int Compare(int a, int b) = 0;

  protected:
    ~IThemeSortInterface() = default;
};

class IMFCTreeCtrl : public virtual IThemeControl {
  public:
    virtual void Setup(int style, int flags) = 0;
    // A new item under parent (0: a root), last among its siblings; 0 when it could not be made.
    virtual int InsertItem(CString text, int image, int selectedImage, int parent, int after) = 0;
    virtual void DeleteAllItems() = 0;
    virtual int GetSelectedItem() = 0;
    virtual void SelectItem(int item) = 0;
    // Not owned; null turns sorting off.
    virtual void SetSortInterface(IThemeSortInterface* sorter) = 0;
    virtual void SortChildren(int item) = 0;
    virtual void SetItemColor(int item, COLORREF colour) = 0;
};
