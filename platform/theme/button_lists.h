#pragma once
#include <vector>

#include "frame/model/theme_control.h"
#include "frame/model/theme_event.h"

// A column of check boxes, each known by a key ("UserCheckButtonList"). Items added or changed show
// after UpdateItems, or at once once the list has finished loading.
class IUserCheckButtonList : public virtual IThemeControl {
  public:
    virtual void AddItem(CString key, CString text, int check) = 0;
    virtual void ClearItems() = 0;
    virtual void UpdateItems() = 0;
    // 1 when the item is ticked; 0 for a key no item bears.
    virtual int GetItemCheck(CString key) = 0;
    virtual void SetItemCheck(CString key, int check) = 0;
    virtual void EnableItem(CString key, int enabled) = 0;
    // The keys of the items that are ticked and enabled, in the list's order; what the operator cannot
    // change does not count as chosen.
    virtual void GetTickedKeys(std::vector<CString>& keys) = 0;
    // The list's owner has added what it shows; from here on every change shows at once.
    virtual void FinishLoad() = 0;
};

// A column of radio buttons, each known by a key ("UserRadioButtonList"); one is ticked at most.
// Choosing one raises a CThemeEventButton named after the item's key, then an
// Event_CUserRadioButtonList_Item named after the list.
class IUserRadioButtonList : public virtual IThemeControl {
  public:
    virtual void AddItem(CString key, CString text) = 0;
    // Ticking one unticks the others.
    virtual void SetItemCheck(CString key, int check) = 0;
    // The ticked item's key; empty when none is.
    virtual CString GetCheckedKey() = 0;
    virtual void ClearItems() = 0;
};

// The operator chose an item of a radio-button list; the name is the list's.
class Event_CUserRadioButtonList_Item : public IThemeEvent {
  public:
    Event_CUserRadioButtonList_Item() { SetEventType("Event_CUserRadioButtonList_Item"); }
    CString GetItemKey() const { return m_key; }
    void SetItemKey(CString key) { m_key = key; }

  private:
    CString m_key;
};
