#pragma once
#include <vector>

#include "host/theme/controls/button.h"
#include "host/theme/host_control.h"
#include "platform/theme/button_lists.h"
#include "platform/theme/theme_control_base.h"

// Buttons known by keys, one below the other; the buttons are the list's children and bear the keys as
// their names.
class CKeyedButtonColumn : public CThemeControlBase {
  public:
    CThemeButton* FindItem(const CString& key);
    CThemeButton* AppendButton(CThemeButton* button, const CString& key, const CString& text);
    void RemoveAll();
    void Relayout();

  protected:
    CSize MeasureOverride(CSize available) override;
    void ArrangeOverride(CRect inner) override;
};

// "UserCheckButtonList".
class CUserCheckButtonList final
    : public THostElement<CUserCheckButtonList, CKeyedButtonColumn, IUserCheckButtonList> {
  public:
    void AddItem(CString key, CString text, int check) override;
    void ClearItems() override { RemoveAll(); }
    void UpdateItems() override { Relayout(); }
    int GetItemCheck(CString key) override;
    void SetItemCheck(CString key, int check) override;
    void EnableItem(CString key, int enabled) override;
    void GetTickedKeys(std::vector<CString>& keys) override;
    void FinishLoad() override { Relayout(); }
};

// "UserRadioButtonList".
class CUserRadioButtonList final
    : public THostElement<CUserRadioButtonList, CKeyedButtonColumn, IUserRadioButtonList> {
  public:
    CUserRadioButtonList();
    void AddItem(CString key, CString text) override;
    void SetItemCheck(CString key, int check) override;
    CString GetCheckedKey() override;
    void ClearItems() override { RemoveAll(); }
    // Turns a click of one of its buttons into the list's own event.
    int OnEvent(IThemeEvent* event) override;
};
