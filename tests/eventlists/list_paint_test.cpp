#include <gtest/gtest.h>

#include <string>

#include "eventlists/event_list_view.h"
#include "eventlists/table_list_columns.h"
#include "host/theme/dark_theme.h"
#include "platform/theme/list_ctrl_events.h"
#include "platform/theme/theme_window_base.h"
#include "tests/support/markup_window.h"
#include "tests/support/message_pump.h"

namespace {

// A shown window holding the host's list control, whose owner answers every cell with a long text.
class CListWindow final : public test_support::TEventWindow<CListWindow> {
  public:
    int OnEvent(IThemeEvent* event) override {
        if (NMLVDISPINFOA* request = CEventListView::TextRequest(event)) {
            CEventListView::AnswerText(request, "WWWWWWWWWWWW");
        }
        return 1;
    }
};

bool IsRowsBackground(COLORREF colour) {
    return colour == dark_theme::kSurface;
}

// The number of pixels along a horizontal line of the list that are not the rows' background.
int PaintedPixels(HWND list, int y, int left, int right) {
    HDC dc = GetDC(list);
    int painted = 0;
    for (int x = left; x < right; ++x) {
        const COLORREF colour = GetPixel(dc, x, y);
        painted += colour != CLR_INVALID && !IsRowsBackground(colour) ? 1 : 0;
    }
    ReleaseDC(list, dc);
    return painted;
}

TEST(EventListPaint, HeaderAndRowsAreOnScreenAfterALoadAndColumnsFitTheFont) {
    auto* window = test_support::OpenMarkupWindow<CListWindow>("list-paint", "list.xaml",
                                                               "<Window Width=\"320\" Height=\"240\">\n"
                                                               "  <ListCtrl Name=\"EventList\"/>\n"
                                                               "</Window>\n");
    ASSERT_NE(window, nullptr);

    CEventListView view;
    view.Bind(window);
    ASSERT_TRUE(view.HasList());
    constexpr int kNarrowWidth = 20;  // too narrow for its caption in any font
    ASSERT_EQ(view.AddColumn("Information", kNarrowWidth), 0);
    constexpr int kRows = 60;         // more than the window shows
    constexpr int kFollowedRow = 40;  // selecting it scrolls the list, as following the play time does
    view.SetRowCount(kRows);
    CListCtrl* list = view.GetList();
    HWND listWindow = list->GetSafeHwnd();
    EXPECT_GT(list->GetColumnWidth(0), kNarrowWidth) << "a caption is never cut";

    HWND header = reinterpret_cast<HWND>(SendMessageA(listWindow, LVM_GETHEADER, 0, 0));
    RECT caption{};
    ASSERT_TRUE(SendMessageA(header, HDM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&caption)) != 0);
    ASSERT_TRUE(test_support::PumpUntil([&] { return GetUpdateRect(listWindow, nullptr, FALSE) == FALSE; }));
    view.SelectOnly(kFollowedRow, -1);
    RECT row{};
    ASSERT_TRUE(list->GetItemRect(list->GetTopIndex(), &row, LVIR_BOUNDS));
    const int headerLine = (caption.top + caption.bottom) / 2;
    const int rowLine = (row.top + row.bottom) / 2;
    // The header is a child of the list: neither the rows' background nor rows scrolled under it may be
    // painted over it, and the rows are drawn without a resize or any other nudge.
    EXPECT_TRUE(test_support::PumpUntil([&] {
        return PaintedPixels(listWindow, headerLine, caption.left, caption.right - 1) ==
                   caption.right - caption.left - 1 &&
               PaintedPixels(listWindow, rowLine, row.left, row.right) > 0;
    })) << "header pixels "
        << PaintedPixels(listWindow, headerLine, caption.left, caption.right - 1) << " of "
        << caption.right - caption.left - 1 << ", row pixels "
        << PaintedPixels(listWindow, rowLine, row.left, row.right);

    test_support::CloseMarkupWindow(window);
}

// A window whose list is not virtual: its cells are answered from a text table.
class CTableWindow final : public test_support::TEventWindow<CTableWindow> {
  public:
    int OnEvent(IThemeEvent* event) override {
        if (NMLVDISPINFOA* request = CEventListView::TextRequest(event); request != nullptr && columns) {
            CEventListView::AnswerText(request,
                                       columns->CellText(request->item.iItem, request->item.iSubItem));
        }
        return 1;
    }
    CTableListColumns* columns = nullptr;
};

TEST(EventListRows, AListThatIsNotVirtualShowsEveryRecordOfItsTable) {
    auto* window =
        test_support::OpenMarkupWindow<CTableWindow>("list-rows", "list.xaml",
                                                     "<Window Width=\"320\" Height=\"240\">\n"
                                                     "  <ListCtrl Name=\"EventList\" OwnerData=\"False\"/>\n"
                                                     "</Window>\n");
    ASSERT_NE(window, nullptr);
    CEventListView view;
    view.Bind(window);
    ASSERT_TRUE(view.HasList());
    ASSERT_EQ(view.GetList()->GetStyle() & LVS_OWNERDATA, 0u);
    CTableListColumns columns(view);
    window->columns = &columns;
    columns.AddColumn("Type", 80, "Type");
    columns.AddColumn("Info", 80, "Info");
    CStringSplit table;
    table.Init(
        "Time,Type,Info;2026-03-02 08:00:05,Power,On;2026-03-02 08:01:00,Video,Lost;"
        "2026-03-02 09:00:00,User,Logout;");
    columns.Fill(&table);
    CListCtrl* list = view.GetList();
    ASSERT_EQ(list->GetItemCount(), 3);
    EXPECT_EQ(list->GetItemText(0, 0), "Power");
    EXPECT_EQ(list->GetItemText(2, 1), "Logout");
    window->columns = nullptr;
    test_support::CloseMarkupWindow(window);
}

}  // namespace
