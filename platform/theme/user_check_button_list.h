#pragma once
// The framework's list of check buttons, each with a key and a text, and the events it raises through
// the handlers of the window it lies in.

#include <vector>

#include "frame/model/theme_control.h"
#include "frame/model/theme_event.h"
#include "platform/window/cstring.h"

class IUserCheckButtonList : public virtual IThemeControl {
  public:
    virtual void AddItem(CString key, CString text, int check) = 0;
    // Redisplays the items after a change.
    virtual void UpdateItems() = 0;
    // Non-zero when ticked; 0 for an unknown key.
    virtual int GetItemCheck(CString key) = 0;
    virtual void SetItemCheck(CString key, int check) = 0;
    virtual void EnableItem(CString key, int enabled) = 0;
    // Fills the keys of the ticked items, in list order.
    virtual void GetTickedKeys(std::vector<CString>& keys) = 0;
    // Once, after the window that holds the list has filled it.
    virtual void FinishLoad() = 0;
};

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
