#pragma once
#include <vector>

#include "platform/window/cstring.h"

class IKzDataTree_Observer;

// One item of the device tree's context menu: the command is the INI key that enabled it.
struct SDataTreeMenuItem {
    CString command;
    CString text;
};

inline constexpr int kDataTreeOptionSize = 10;

// The client's device tree, handed to the playback page. UI thread only.
class IKzDataTree {
  public:
    virtual void SetMenuItems(const std::vector<SDataTreeMenuItem>& items) = 0;
    virtual void AddObserver(IKzDataTree_Observer* observer) = 0;
    // The node the page now plays, with the stream code of the choice (1 main, 0 sub, 3 mirror).
    virtual void SetSelection(int nodeType, CString nodeName, int streamCode) = 0;
    // What the tree does when the page lets a day or a source go is the tree's.
    virtual void OnDayCleared() = 0;
    virtual void OnSourceCleared() = 0;
    virtual void OnSearchStarted() = 0;
    virtual void UpdateLayout() = 0;
    // A ten-byte option record.
    virtual void SetDisplayOptions(const unsigned char* options) = 0;
    virtual void SetOption(int value) = 0;
    virtual void SetActive(int on) = 0;
    // The three refreshes that the playback bar's refresh codes 5, 9 and 0 ask for.
    virtual void RefreshFirst() = 0;
    virtual void RefreshSecond() = 0;
    virtual void RefreshThird() = 0;
    virtual void SetInfoText(CString text) = 0;

  protected:
    ~IKzDataTree() = default;
};
