#include "platform/window/controls.h"
#include "platform/window/list_ctrl.h"
#include "platform/window/menu.h"
#include "platform/window/tree_ctrl.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

namespace {

constexpr UINT kListId = 100;
constexpr int kRows = 5;

// Answers a virtual list's cell requests with "row:column".
class CellSource : public CWnd {
  public:
    LRESULT WindowProc(UINT message, WPARAM wparam, LPARAM lparam) override {
        if (message == WM_NOTIFY) {
            auto* header = reinterpret_cast<NMHDR*>(lparam);
            if (header->code == LVN_GETDISPINFOA) {
                auto* request = reinterpret_cast<NMLVDISPINFOA*>(lparam);
                ++requests;
                if ((request->item.mask & LVIF_TEXT) != 0) {
                    std::snprintf(request->item.pszText, static_cast<size_t>(request->item.cchTextMax),
                                  "%d:%d", request->item.iItem, request->item.iSubItem);
                }
                return 0;
            }
        }
        return CWnd::WindowProc(message, wparam, lparam);
    }

    int requests = 0;
};

TEST(CListCtrl, VirtualListAsksItsParentForCellsAndWalksTheSelection) {
    CellSource parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "", WS_POPUP, CRect(0, 0, 300, 200), nullptr, 0));
    CListCtrl list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_OWNERDATA, CRect(0, 0, 300, 200),
                            &parent, kListId));
    list.SetExtendedStyle(LVS_EX_FULLROWSELECT);
    EXPECT_EQ(list.GetExtendedStyle() & LVS_EX_FULLROWSELECT, static_cast<DWORD>(LVS_EX_FULLROWSELECT));
    EXPECT_EQ(list.InsertColumn(0, "Time", LVCFMT_LEFT, 80), 0);
    EXPECT_EQ(list.InsertColumn(1, "Channel", LVCFMT_LEFT, 80), 1);
    ASSERT_TRUE(list.SetItemCountEx(kRows));
    EXPECT_EQ(list.GetItemCount(), kRows);

    EXPECT_EQ(list.GetItemText(3, 1), "3:1");
    EXPECT_GT(parent.requests, 0);

    list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    list.SetItemState(3, LVIS_SELECTED, LVIS_SELECTED);
    std::vector<int> selected;
    for (POSITION at = list.GetFirstSelectedItemPosition(); at != nullptr;) {
        selected.push_back(list.GetNextSelectedItem(at));
    }
    EXPECT_EQ(selected, (std::vector<int>{1, 3}));
    EXPECT_TRUE(list.EnsureVisible(4, FALSE));
    list.SetItemCountEx(0);
    EXPECT_EQ(list.GetFirstSelectedItemPosition(), nullptr);
}

TEST(CListCtrl, PlainListKeepsItsTexts) {
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "", WS_POPUP, CRect(0, 0, 300, 200), nullptr, 0));
    CListCtrl list;
    ASSERT_TRUE(list.Create(WS_CHILD | LVS_REPORT, CRect(0, 0, 300, 200), &parent, kListId));
    list.InsertColumn(0, "A");
    list.InsertColumn(1, "B");
    const CString long_text('x', 500);
    EXPECT_EQ(list.InsertItem(0, "first"), 0);
    EXPECT_TRUE(list.SetItemText(0, 1, long_text));
    EXPECT_EQ(list.GetItemText(0, 0), "first");
    EXPECT_EQ(list.GetItemText(0, 1), long_text);
    EXPECT_TRUE(list.DeleteAllItems());
    EXPECT_EQ(list.GetItemCount(), 0);
}

TEST(CTreeCtrl, WalksChildrenAndKeepsItemData) {
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "", WS_POPUP, CRect(0, 0, 300, 200), nullptr, 0));
    CTreeCtrl tree;
    ASSERT_TRUE(tree.Create(WS_CHILD | TVS_HASBUTTONS, CRect(0, 0, 300, 200), &parent, 1));
    HTREEITEM root = tree.InsertItem("recorder");
    HTREEITEM first = tree.InsertItem("channel 1", root);
    HTREEITEM second = tree.InsertItem("channel 2", root);
    ASSERT_TRUE(tree.SetItemData(second, 42));
    EXPECT_EQ(tree.GetChildItem(root), first);
    EXPECT_EQ(tree.GetNextSiblingItem(first), second);
    EXPECT_EQ(tree.GetNextSiblingItem(second), nullptr);
    EXPECT_EQ(tree.GetItemData(second), 42u);
    EXPECT_EQ(tree.GetItemText(second), "channel 2");
    EXPECT_TRUE(tree.Expand(root, TVE_EXPAND));
    EXPECT_TRUE(tree.SelectItem(first));
    EXPECT_EQ(tree.GetSelectedItem(), first);
    EXPECT_TRUE(tree.DeleteAllItems());
    EXPECT_EQ(tree.GetCount(), 0u);
}

TEST(Controls, ScrollBarButtonAndMenuKeepTheirState) {
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "", WS_POPUP, CRect(0, 0, 300, 200), nullptr, 0));
    CScrollBar bar;
    ASSERT_TRUE(bar.Create(WS_CHILD | SBS_HORZ, CRect(0, 0, 200, 16), &parent, 2));
    SCROLLINFO info{};
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = 0;
    info.nMax = 86399;
    info.nPage = 3600;
    info.nPos = 43200;
    bar.SetScrollInfo(&info);
    EXPECT_EQ(bar.GetScrollPos(), 43200);
    bar.SetScrollPos(100);
    EXPECT_EQ(bar.GetScrollPos(), 100);

    CButton check;
    ASSERT_TRUE(check.Create("on", WS_CHILD | BS_AUTOCHECKBOX, CRect(0, 20, 80, 40), &parent, 3));
    check.SetCheck(BST_CHECKED);
    EXPECT_EQ(check.GetCheck(), BST_CHECKED);

    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    ASSERT_TRUE(menu.AppendMenu(MF_STRING, 10, "Export"));
    EXPECT_EQ(menu.CheckMenuItem(10, MF_BYCOMMAND | MF_CHECKED), static_cast<UINT>(MF_UNCHECKED));
    EXPECT_EQ(GetMenuState(menu, 10, MF_BYCOMMAND) & MF_CHECKED, static_cast<UINT>(MF_CHECKED));
    CMenu moved(std::move(menu));
    EXPECT_EQ(menu.GetSafeHmenu(), nullptr);
    EXPECT_EQ(moved.GetMenuItemCount(), 1u);
}

}  // namespace
