#pragma once
// The framework's plain list control with coloured cells, as the I/O status list reaches it.

#include "frame/model/theme_control.h"
#include "platform/window/win32.h"

class IUserXListCtrl : public virtual IThemeControl {
  public:
    virtual int InsertColumn(int index, CString header, int format, int width, int subItem) = 0;
    virtual int InsertItem(int row, CString text) = 0;
    virtual void SetItemText(int row, int column, CString text) = 0;
    virtual void SetCellColor(int column, int row, COLORREF colour) = 0;

    // Appearance; what the values mean is the control's own.
    virtual void SetRowHeightFactor(double factor) = 0;
    virtual void SetHeaderStyle(int style, int flags) = 0;
    virtual void SetLineColor(COLORREF colour) = 0;
    virtual void SetHeaderColor(COLORREF colour) = 0;
    virtual void SetCellMargins(int left, int top, int right, int flags) = 0;
    virtual void SetHeaderHeight(int height) = 0;
    virtual void SetColumnStyle(int column, int style) = 0;
    virtual void SetCellStyle(int row, int column, int style) = 0;
};
