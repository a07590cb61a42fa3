#pragma once
#include <vector>

#include "host/theme/controls/windowed_control.h"
#include "platform/theme/mfc_tree_ctrl.h"
#include "platform/window/tree_ctrl.h"

// A tree over the system's tree view ("MFCTreeCtrl"); items may each have a text colour.
class CThemeTreeCtrl final : public TWindowedControl<CThemeTreeCtrl, CTreeCtrl, IMFCTreeCtrl> {
  public:
    HTREEITEM InsertItem(const char* text, int image, int selectedImage, HTREEITEM parent,
                         HTREEITEM after) override;
    int DeleteAllItems() override;
    HTREEITEM GetSelectedItem() override;
    int SelectItem(HTREEITEM item) override;
    void SetSortInterface(IThemeSortInterface* sorter) override { m_sorter = sorter; }
    int SortChildren(HTREEITEM item) override;
    void SetItemColor(HTREEITEM item, COLORREF colour) override;
    void Setup(int styles, int extendedStyles) override;
    bool OnReflectedNotify(NMHDR* header, LRESULT& result) override;

  protected:
    bool CreateControl(CWnd& parent) override;
    void OnEnabledChanged(bool enabled) override;

  private:
    static int CALLBACK CompareItems(LPARAM first, LPARAM second, LPARAM self);
    void RaiseMouseEvent(int code);
    void SelectItemAtMouse();

    // What the tree keeps of an item beside the tree view: its handle, which sorting hands the sort
    // interface, and its text colour. An item's data is the index of its record.
    struct SItemRecord {
        HTREEITEM item = nullptr;
        COLORREF colour = 0;
        bool coloured = false;
    };
    const SItemRecord* RecordOf(LPARAM data) const;

    IThemeSortInterface* m_sorter = nullptr;
    std::vector<SItemRecord> m_records;
};
