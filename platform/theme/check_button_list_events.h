#pragma once
// What a check-button list tells the window it lies in; the name is the list's.

#include "frame/model/theme_event.h"
#include "platform/window/cstring.h"

// The operator ticked or unticked one item.
class Event_CUserCheckButtonList_Item : public IThemeEvent {
  public:
    Event_CUserCheckButtonList_Item(CString listName, CString key) : m_key(key) {
        SetEventType("Event_CUserCheckButtonList_Item");
        SetName(listName);
    }
    virtual CString GetKey() { return m_key; }

  private:
    CString m_key;
};

// The operator ticked or unticked every item at once.
class Event_CUserCheckButtonList_SelectAll : public IThemeEvent {
  public:
    explicit Event_CUserCheckButtonList_SelectAll(CString listName) {
        SetEventType("Event_CUserCheckButtonList_SelectAll");
        SetName(listName);
    }
};
