#pragma once
// The simple controls over Windows' own window classes. Each is a CWnd: made with Create, or hooked to a
// control of a dialog or markup with SubclassWindow.

#include "platform/window/cstring.h"
#include "platform/window/export.h"
#include "platform/window/wnd.h"
#include "platform/window/win32.h"

class KZ_WINDOW_API CStatic : public CWnd {
  public:
    using CWnd::Create;
    BOOL Create(LPCSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id = 0xffff);
};

class KZ_WINDOW_API CButton : public CWnd {
  public:
    using CWnd::Create;
    BOOL Create(LPCSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // BST_UNCHECKED, BST_CHECKED or BST_INDETERMINATE.
    int GetCheck() const;
    void SetCheck(int check);
};

class KZ_WINDOW_API CEdit : public CWnd {
  public:
    using CWnd::Create;
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
};

class KZ_WINDOW_API CScrollBar : public CWnd {
  public:
    using CWnd::Create;
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    BOOL SetScrollInfo(LPSCROLLINFO info, BOOL redraw = TRUE);
    BOOL GetScrollInfo(LPSCROLLINFO info, UINT mask = SIF_ALL) const;
    int GetScrollPos() const;
    int SetScrollPos(int position, BOOL redraw = TRUE);
    void SetScrollRange(int min_position, int max_position, BOOL redraw = TRUE);
    void GetScrollRange(int* min_position, int* max_position) const;
};

class KZ_WINDOW_API CComboBox : public CWnd {
  public:
    using CWnd::Create;
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int AddString(LPCSTR text);
    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int index);
    void GetLBText(int index, CString& text) const;
};
