#pragma once
#include <map>
#include <set>
#include <utility>

#include "host/theme/controls/windowed_control.h"
#include "host/theme/dark_theme.h"
#include "platform/theme/user_x_list_ctrl.h"
#include "platform/window/list_ctrl.h"

// Paints the column headers of a list in the theme's colours; true when the notification was the
// header's drawing.
bool DrawDarkHeader(CListCtrl& list, NMHDR* notification, COLORREF text, LRESULT& result);

// A report list over the system's list view ("ListCtrl"), usually in virtual mode ("OwnerData"): it asks
// for each cell with a CThemeEvent_ListCtrl_AddData, and tells of double and right clicks on rows with a
// CThemeEvent_ListCtrl, both named after the list and raised at once.
class CThemeListCtrl : public TWindowedControl<CThemeListCtrl, CListCtrl, IThemeControl> {
  public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    virtual int SetOwnerData(bool value) { return m_ownerData.Store(value); }
    bool OnReflectedNotify(NMHDR* header, LRESULT& result) override;

  protected:
    bool CreateControl(CWnd& parent) override;
    void OnControlCreated() override;
    void OnEnabledChanged(bool enabled) override;
    DWORD ListStyle();

  private:
    void RaiseRowEvent(int code, int row);

    TProperty<&CThemeListCtrl::SetOwnerData> m_ownerData{this, "OwnerData", true};
};

// A list of fixed rows and texts whose cells each take a colour ("UserXListCtrl").
class CUserXListCtrl final : public TWindowedControl<CUserXListCtrl, CListCtrl, IUserXListCtrl> {
  public:
    int InsertColumn(int column, const char* heading, int format, int width, int subItem) override;
    int InsertItem(int row, const char* text) override;
    int SetItemText(int row, int column, const char* text) override;
    void SetCellColor(int column, int row, COLORREF colour) override;
    void SetRowHeightFactor(double factor) override;
    void SetFontHeight(int height, int bold) override;
    void SetTextColor(COLORREF colour) override;
    void SetHeaderTextColor(COLORREF colour) override;
    void SetBackgroundRgb(int red, int green, int blue, int gridLines) override;
    void SetHeaderHeight(int height) override;
    void SetColumnResizable(int column, int resizable) override;
    void SetCellEnabled(int row, int column, int enabled) override;
    bool OnReflectedNotify(NMHDR* header, LRESULT& result) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // The colour a cell's text is drawn in.
    COLORREF CellColour(int row, int column) const;

  protected:
    bool CreateControl(CWnd& parent) override;
    void OnEnabledChanged(bool) override { ApplyLook(); }

  private:
    bool CellEnabled(int row, int column) const;
    bool KeepsColumnWidth(const NMHDR* header) const;
    void ApplyLook();

    std::map<std::pair<int, int>, COLORREF> m_cellColours;  // by (row, column)
    std::set<int> m_fixedColumns;
    std::map<std::pair<int, int>, bool> m_cellEnabled;
    COLORREF m_textColour = dark_theme::kText;
    COLORREF m_headerTextColour = dark_theme::kText;
    COLORREF m_background = dark_theme::kSurface;
    bool m_gridLines = false;
    double m_rowHeightFactor = 1.0;
    int m_fontHeight = 0;
    bool m_bold = false;
    int m_headerHeight = 0;
    CFont m_font;
};
