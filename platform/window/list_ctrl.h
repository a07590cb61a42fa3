#pragma once
// The list-view control in report view. In virtual mode (LVS_OWNERDATA) it holds only a row count, set
// with SetItemCountEx, and asks its parent for each cell's text through LVN_GETDISPINFO.

#include "platform/window/cstring.h"
#include "platform/window/export.h"
#include "platform/window/wnd.h"
#include "platform/window/win32.h"

// Walks the selected rows: GetFirstSelectedItemPosition, then GetNextSelectedItem until it is null.
struct KzListPosition;
using POSITION = KzListPosition*;

class KZ_WINDOW_API CListCtrl : public CWnd {
  public:
    using CWnd::Create;
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    DWORD SetExtendedStyle(DWORD ex_style);
    DWORD GetExtendedStyle() const;

    int InsertColumn(int column, LPCSTR heading, int format = LVCFMT_LEFT, int width = -1, int sub_item = -1);
    int GetColumnWidth(int column) const;

    int InsertItem(int item, LPCSTR text);
    int InsertItem(const LVITEMA* item);
    BOOL SetItemText(int item, int sub_item, LPCSTR text);
    CString GetItemText(int item, int sub_item) const;
    BOOL SetItemData(int item, DWORD_PTR data);
    DWORD_PTR GetItemData(int item) const;
    BOOL DeleteItem(int item);
    BOOL DeleteAllItems();
    int GetItemCount() const;
    // Virtual mode: the number of rows; `flags` are LVSICF_*.
    BOOL SetItemCountEx(int count, DWORD flags = LVSICF_NOINVALIDATEALL);

    BOOL SetItemState(int item, UINT state, UINT mask);
    // The next row after `item` (-1 for the first) with the LVNI_* flags, or -1.
    int GetNextItem(int item, int flags) const;
    POSITION GetFirstSelectedItemPosition() const;
    int GetNextSelectedItem(POSITION& position) const;

    BOOL EnsureVisible(int item, BOOL partial_ok);
    int GetTopIndex() const;
    int GetCountPerPage() const;
    BOOL GetItemRect(int item, LPRECT rect, UINT code) const;
    BOOL RedrawItems(int first, int last);

    BOOL SetBkColor(COLORREF colour);
    BOOL SetTextColor(COLORREF colour);
    BOOL SetTextBkColor(COLORREF colour);
};
