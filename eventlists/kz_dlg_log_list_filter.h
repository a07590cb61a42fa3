#pragma once
#include "eventlists/event_list_filter.h"
#include "frame/theme_templates.h"
#include "platform/theme/button_lists.h"
#include "platform/theme/check_button_list_events.h"

// The modal dialog in which the operator ticks the types and names of a list's filter. It edits the
// model only when closed with "Ok"; the opener reads DialogResult (1 for "Ok").
class CKzDlgLogListFilter : public CThemeWindow<CKzDlgLogListFilter, IThemeWindow> {
  public:
    static constexpr const char* kMarkupFile = "Kz_DlgLogListFilter.xaml";
    static constexpr int kConfirmed = 1;

    // The dialog handles the clicks and ticks of its own elements.
    CKzDlgLogListFilter() { AddEventHander(this); }
    CKzDlgLogListFilter& operator=(const CKzDlgLogListFilter&) { return *this; }

    // The model edited; not owned, set before Show.
    void SetModel(CEventListFilter* model) { m_model = model; }
    // Runs the dialog modally over the markup of the filter; the opener reads DialogResult. The
    // window's own showing, which the modal run asks for in turn, is the base's.
    void Show() override;

    int CreateElement(IThemeElement* parent) override;
    int OnEvent(IThemeEvent* event) override;

  private:
    void FillCheckList(IUserCheckButtonList* list, int map);
    void PropagateType(const CString& type, int refresh, int keep);
    void PropagateAllTypes(int keep);
    void ApplyChecks();
    void ReadChecks(int map, IUserCheckButtonList* list);
    void RefreshNames();

    IUserCheckButtonList* m_typeList = nullptr;
    IUserCheckButtonList* m_nameList = nullptr;
    CEventListFilter* m_model = nullptr;
    bool m_runningModally = false;
};
