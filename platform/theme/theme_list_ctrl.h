#pragma once
// The framework's list-view control as the module's lists reach it: an element that keeps a report-view
// CListCtrl window of its own, and the two events it raises through its parent's handlers.

#include "frame/model/theme_control.h"
#include "frame/model/theme_event.h"
#include "platform/window/list_ctrl.h"
#include "platform/window/win32.h"

class IThemeListCtrl : public virtual IThemeControl {
  public:
    // The control's window; null before the element is created.
    virtual CListCtrl* GetListCtrl() = 0;
};

// A mouse action on a row (or on no row: -1). The first handler that acts on it marks it consumed.
class CThemeEvent_ListCtrl : public IThemeEvent {
  public:
    static constexpr int kDoubleClick = 1001;
    static constexpr int kRightClick = 1004;

    CThemeEvent_ListCtrl(int code, int row) : m_code(code), m_row(row) {
        SetEventType("CThemeEvent_ListCtrl");
    }
    virtual int GetCode() { return m_code; }
    virtual int GetRow() { return m_row; }
    virtual bool IsConsumed() { return m_consumed; }
    virtual void SetConsumed() { m_consumed = true; }

  private:
    int m_code;
    int m_row;
    bool m_consumed = false;
};

// A virtual list asks for the contents of one cell while it draws; the answer goes into the request.
class CThemeEvent_ListCtrl_AddData : public IThemeEvent {
  public:
    explicit CThemeEvent_ListCtrl_AddData(NMLVDISPINFOA* request) : m_request(request) {
        SetEventType("CThemeEvent_ListCtrl_AddData");
    }
    virtual NMLVDISPINFOA* GetRequest() { return m_request; }

  private:
    NMLVDISPINFOA* m_request;
};
