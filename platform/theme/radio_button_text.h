#pragma once
#include "frame/model/dvr_interface.h"
#include "platform/window/cstring.h"

class IThemeElement;

// Told when a radio button with a title and a value text is clicked.
class IUserRadioButtonTextMsg {
  public:
    virtual void OnItemClick(CString itemId, CString groupId) = 0;

  protected:
    ~IUserRadioButtonTextMsg() = default;
};

// A radio button that shows a title above a value text ("UserRadioButtonText"); the buttons of one
// group exclude each other only through their listener.
class IUserRadioButtonText : public virtual IDVRInterface {
  public:
    virtual void SetTicked(int ticked) = 0;
    virtual void SetValueText(CString text) = 0;
    virtual void SetTitleText(CString text) = 0;
    virtual IThemeElement* GetElement() = 0;
    virtual void SetListener(IUserRadioButtonTextMsg* listener) = 0;
    // The element takes the item id as its name; a click tells the listener (item id, group id).
    virtual void SetIdAndGroup(CString itemId, CString groupId) = 0;
};
