#pragma once
#include "frame/model/theme_control.h"
#include "platform/window/win32.h"

// A list control of fixed rows whose cells can each take a text colour ("UserXListCtrl").
class IUserXListCtrl : public virtual IThemeControl {
  public:
    virtual int InsertColumn(int column, const char* heading, int format, int width, int subItem) = 0;
    virtual int InsertItem(int row, const char* text) = 0;
    virtual int SetItemText(int row, int column, const char* text) = 0;
    virtual void SetCellColor(int column, int row, COLORREF colour) = 0;
    // Rows are the font's height times the factor.
    virtual void SetRowHeightFactor(double factor) = 0;
    // The font's height in pixels (0: the theme's), and non-zero for bold.
    virtual void SetFontHeight(int height, int bold) = 0;
    virtual void SetTextColor(COLORREF colour) = 0;
    virtual void SetHeaderTextColor(COLORREF colour) = 0;
    // The rows' background; non-zero gridLines draws lines between cells.
    virtual void SetBackgroundRgb(int red, int green, int blue, int gridLines) = 0;
    // The header's height in pixels.
    virtual void SetHeaderHeight(int height) = 0;
    // Whether the operator may drag a column's width (1) or not (0). Columns are resizable at first.
    virtual void SetColumnResizable(int column, int resizable) = 0;
    // Whether one cell shows its text (1) or stays blank (0). An off cell is painted without text and
    // never takes a colour.
    virtual void SetCellEnabled(int row, int column, int enabled) = 0;
};
