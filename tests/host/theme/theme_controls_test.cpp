#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "host/theme/controls/button_lists.h"
#include "host/theme/controls/list_controls.h"
#include "host/theme/controls/slider.h"
#include "host/theme/controls/tree_control.h"
#include "host/theme/dark_theme.h"
#include "host/theme/device_context.h"
#include "platform/theme/list_ctrl_events.h"
#include "platform/theme/theme_events.h"
#include "platform/theme/theme_window_base.h"
#include "tests/support/markup_window.h"
#include "tests/support/message_pump.h"
#include "tests/support/temp_files.h"

namespace {

// A window built from markup that answers its list's cell requests and keeps the other events.
class CControlsWindow final : public test_support::TEventWindow<CControlsWindow> {
  public:
    int OnEvent(IThemeEvent* event) override {
        if (event->IsType("CThemeEvent_ListCtrl_AddData")) {
            auto* request = static_cast<CThemeEvent_ListCtrl_AddData*>(event);
            const std::string text =
                "r" + std::to_string(request->GetRow()) + "c" + std::to_string(request->GetColumn());
            request->SetCellText(text.c_str());
            return 1;
        }
        events.push_back({event->GetEventType().GetString(), event->GetName().GetString(), event->GetParam1(),
                          event->GetParam2()});
        if (event->IsType("Event_CUserRadioButtonList_Item")) {
            chosenKey = static_cast<Event_CUserRadioButtonList_Item*>(event)->GetItemKey().GetString();
        }
        return 1;
    }
    bool Saw(const std::string& type, const std::string& name, int first) const {
        for (const SSeen& seen : events) {
            if (seen.type == type && seen.name == name && seen.first == first) {
                return true;
            }
        }
        return false;
    }

    struct SSeen {
        std::string type;
        std::string name;
        int first;
        int second;
    };
    std::vector<SSeen> events;
    std::string chosenKey;
};

// Opens a window from markup text; the test releases it.
CControlsWindow* OpenWindow(const std::string& name, const std::string& markup) {
    return test_support::OpenMarkupWindow<CControlsWindow>("theme-controls", name, markup);
}

void Close(CControlsWindow* window) {
    test_support::CloseMarkupWindow(window);
}

LPARAM PointAt(const RECT& area) {
    return MAKELPARAM((area.left + area.right) / 2, (area.top + area.bottom) / 2);
}

void ClickAt(HWND window, LPARAM point) {
    PostMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, point);
    PostMessageA(window, WM_LBUTTONUP, 0, point);
}

TEST(ThemeListCtrl, AsksItsOwnerForCellsAndTellsOfDoubleClickedRows) {
    CControlsWindow* window = OpenWindow("list.xaml",
                                         "<Window Width=\"300\" Height=\"200\">\n"
                                         "  <ListCtrl Name=\"EventList\"/>\n"
                                         "</Window>\n");
    auto* list = dynamic_cast<CListCtrl*>(window->FindElement("EventList"));
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->GetSafeHwnd(), nullptr) << "the list's window is made when the element is created";
    list->InsertColumn(0, "Time", LVCFMT_LEFT, 80);
    list->InsertColumn(1, "Type", LVCFMT_LEFT, 80);
    list->SetItemCountEx(3);
    EXPECT_EQ(list->GetItemText(2, 1), "r2c1");

    RECT row{};
    ASSERT_TRUE(list->GetItemRect(1, &row, LVIR_BOUNDS));
    PostMessageA(list->GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, PointAt(row));
    PostMessageA(list->GetSafeHwnd(), WM_LBUTTONUP, 0, PointAt(row));
    PostMessageA(list->GetSafeHwnd(), WM_LBUTTONDBLCLK, MK_LBUTTON, PointAt(row));
    PostMessageA(list->GetSafeHwnd(), WM_LBUTTONUP, 0, PointAt(row));
    EXPECT_TRUE(test_support::PumpUntil([&] {
        for (const auto& seen : window->events) {
            if (seen.type == "CThemeEvent_ListCtrl" && seen.first == CThemeEvent_ListCtrl::kDoubleClick) {
                return seen.second == 1 && seen.name == "EventList";
            }
        }
        return false;
    }));
    Close(window);
}

TEST(ThemeListCtrl, ACellRequestIsCutToTheBufferWithItsTerminator) {
    char buffer[5] = "xxxx";
    NMLVDISPINFOA request{};
    request.item.mask = LVIF_TEXT;
    request.item.pszText = buffer;
    request.item.cchTextMax = sizeof(buffer);
    CThemeEvent_ListCtrl_AddData event(&request);
    event.SetCellText("12:34:56");
    EXPECT_STREQ(buffer, "12:3");
    // A character of code page 936 that the cut would halve is left out whole.
    event.SetCellText("a\xBB\xD8\xB7\xC5");
    EXPECT_STREQ(buffer, "a\xBB\xD8");
    event.SetCellText(nullptr);
    EXPECT_STREQ(buffer, "");
    request.item.mask = LVIF_IMAGE;
    event.SetCellText("ignored");
    EXPECT_STREQ(buffer, "");
}

// Orders items by the texts they were given.
class CTextOrder final : public IThemeSortInterface {
  public:
    int Compare(HTREEITEM a, HTREEITEM b) override { return texts.at(a) > texts.at(b) ? 1 : 0; }
    std::map<HTREEITEM, std::string> texts;
};

// The texts of the items the tree view itself holds under a view item, in its order.
std::vector<std::string> ShownChildren(CThemeTreeCtrl& tree, HTREEITEM view) {
    std::vector<std::string> texts;
    for (HTREEITEM item = tree.GetChildItem(view); item != nullptr; item = tree.GetNextSiblingItem(item)) {
        texts.push_back(tree.GetItemText(item).GetString());
    }
    return texts;
}

// Whether the tree view draws some of a child's text in the colour.
bool DrawsChildIn(CThemeTreeCtrl& tree, HTREEITEM parentView, const char* text, COLORREF colour) {
    HTREEITEM view = tree.GetChildItem(parentView);
    while (view != nullptr && tree.GetItemText(view) != text) {
        view = tree.GetNextSiblingItem(view);
    }
    // The message takes the item in the rectangle it fills.
    RECT area{};
    std::memcpy(&area, &view, sizeof view);
    if (view == nullptr || tree.SendMessage(TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&area)) == 0) {
        return false;
    }
    RECT client{};
    tree.GetClientRect(&client);
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
    ReleaseDC(nullptr, screen);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    tree.SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(memory), PRF_CLIENT | PRF_ERASEBKGND);
    bool drawn = false;
    for (int y = area.top; y < area.bottom && !drawn; ++y) {
        for (int x = area.left; x < area.right && !drawn; ++x) {
            drawn = GetPixel(memory, x, y) == colour;
        }
    }
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    return drawn;
}

HTREEITEM ShownRoot(CThemeTreeCtrl& tree, int place) {
    auto root = reinterpret_cast<HTREEITEM>(tree.SendMessage(TVM_GETNEXTITEM, TVGN_ROOT, 0));
    for (int i = 0; i < place && root != nullptr; ++i) {
        root = tree.GetNextSiblingItem(root);
    }
    return root;
}

// A tree of many items: the tree view holds a root's first child only, until the root opens.
TEST(ThemeTreeCtrl, ShowsAnItemsChildrenWhenItOpensSortedThroughItsSortInterface) {
    CControlsWindow* window = OpenWindow("tree.xaml",
                                         "<Window Width=\"300\" Height=\"200\">\n"
                                         "  <MFCTreeCtrl Name=\"VideoSegmentTree\"/>\n"
                                         "</Window>\n");
    auto* tree = dynamic_cast<CThemeTreeCtrl*>(window->FindElement("VideoSegmentTree"));
    ASSERT_NE(tree, nullptr);
    IMFCTreeCtrl& control = *tree;
    control.Setup(0, 0);
    CTextOrder order;
    control.SetSortInterface(&order);
    const auto insert = [&](const char* text, HTREEITEM parent) {
        HTREEITEM item = control.InsertItem(text, 0, 0, parent, nullptr);
        order.texts[item] = text;
        return item;
    };
    HTREEITEM first = insert("10:00", nullptr);
    for (const char* text : {"10:30", "10:10", "10:20"}) {
        insert(text, first);
    }
    constexpr COLORREF kAlarm = RGB(255, 0, 0);
    control.SetItemColor(insert("10:40", first), kAlarm);
    HTREEITEM second = insert("11:00", nullptr);
    HTREEITEM lastOfSecond = nullptr;
    for (const char* text : {"11:10", "11:20", "11:30"}) {
        lastOfSecond = insert(text, second);
    }
    EXPECT_EQ(tree->GetCount(), 4u) << "two roots, each with its first child";
    EXPECT_EQ(ShownChildren(*tree, ShownRoot(*tree, 0)), std::vector<std::string>{"10:30"});

    EXPECT_EQ(control.SortChildren(first), 1);
    EXPECT_EQ(ShownChildren(*tree, ShownRoot(*tree, 0)), std::vector<std::string>{"10:10"})
        << "the first child after the sort stands for the others";
    tree->SendMessage(TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(ShownRoot(*tree, 0)));
    EXPECT_EQ(ShownChildren(*tree, ShownRoot(*tree, 0)),
              (std::vector<std::string>{"10:10", "10:20", "10:30", "10:40"}));
    EXPECT_TRUE(DrawsChildIn(*tree, ShownRoot(*tree, 0), "10:40", kAlarm)) << "coloured before it was shown";
    EXPECT_FALSE(DrawsChildIn(*tree, ShownRoot(*tree, 0), "10:30", kAlarm));
    insert("10:05", first);
    EXPECT_EQ(control.SortChildren(first), 1);
    EXPECT_EQ(ShownChildren(*tree, ShownRoot(*tree, 0)),
              (std::vector<std::string>{"10:05", "10:10", "10:20", "10:30", "10:40"}))
        << "a child of an open item is shown at once, and sorted where it is shown";

    EXPECT_EQ(control.SelectItem(lastOfSecond), 1);
    EXPECT_EQ(control.GetSelectedItem(), lastOfSecond);
    EXPECT_EQ(ShownChildren(*tree, ShownRoot(*tree, 1)),
              (std::vector<std::string>{"11:10", "11:20", "11:30"}))
        << "selecting a child not yet shown shows it with its siblings";
    EXPECT_EQ(control.SelectItem(second), 1);
    EXPECT_EQ(control.GetSelectedItem(), second);

    EXPECT_EQ(control.DeleteAllItems(), 1);
    EXPECT_EQ(control.GetSelectedItem(), nullptr);
    EXPECT_EQ(tree->GetCount(), 0u);
    EXPECT_EQ(control.InsertItem("12:00", 0, 0, first, nullptr), nullptr) << "an item of the deleted tree";
    Close(window);
}

TEST(ThemeButtonLists, TickedKeysLeaveOutDisabledItemsAndChoicesAreTold) {
    CControlsWindow* window = OpenWindow("lists.xaml",
                                         "<Window Width=\"300\" Height=\"240\">\n"
                                         "  <Grid ColumnDefinitions=\"*,*\">\n"
                                         "    <UserCheckButtonList Name=\"Checks\"/>\n"
                                         "    <UserRadioButtonList Name=\"Channels\" Grid.Column=\"1\"/>\n"
                                         "  </Grid>\n"
                                         "</Window>\n");
    auto* checks = dynamic_cast<IUserCheckButtonList*>(window->FindElement("Checks"));
    auto* channels = dynamic_cast<IUserRadioButtonList*>(window->FindElement("Channels"));
    ASSERT_NE(checks, nullptr);
    ASSERT_NE(channels, nullptr);
    checks->AddItem("Data_0", "08:00:00 - 08:10:00", 1);
    checks->AddItem("Data_1", "08:10:00 - 08:20:00", 1);
    checks->AddItem("Data_2", "08:20:00 - 08:30:00", 0);
    checks->EnableItem("Data_1", 0);
    checks->FinishLoad();
    std::vector<CString> keys;
    checks->GetTickedKeys(keys);
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0], "Data_0");
    EXPECT_EQ(checks->GetItemCheck("Data_1"), 1);
    EXPECT_EQ(checks->GetItemCheck("NoSuchKey"), 0);
    window->UpdateLayout();

    // The select-all box ticks what the operator may change, and is no item itself.
    ClickAt(window->GetSafeHwnd(),
            PointAt(window->FindElement(CUserCheckButtonList::kSelectAllName)->GetElementRect()));
    EXPECT_TRUE(test_support::PumpUntil(
        [&] { return window->Saw("Event_CUserCheckButtonList_SelectAll", "Checks", 0); }));
    checks->GetTickedKeys(keys);
    EXPECT_EQ(keys, (std::vector<CString>{"Data_0", "Data_2"}));
    ClickAt(window->GetSafeHwnd(), PointAt(window->FindElement("Data_2")->GetElementRect()));
    EXPECT_TRUE(
        test_support::PumpUntil([&] { return window->Saw("Event_CUserCheckButtonList_Item", "Checks", 0); }));
    EXPECT_EQ(checks->GetItemCheck("Data_2"), 0);
    checks->ClearItems();
    checks->GetTickedKeys(keys);
    EXPECT_TRUE(keys.empty());
    EXPECT_NE(window->FindElement(CUserCheckButtonList::kSelectAllName), nullptr);

    channels->AddItem("C_0000", "1");
    channels->AddItem("C_0003", "4");
    channels->SetItemCheck("C_0000", 1);
    window->UpdateLayout();
    EXPECT_EQ(channels->GetCheckedKey(), "C_0000");
    const CRect second = window->FindElement("C_0003")->GetElementRect();
    ClickAt(window->GetSafeHwnd(), PointAt(second));
    EXPECT_TRUE(test_support::PumpUntil([&] { return window->chosenKey == "C_0003"; }));
    EXPECT_EQ(channels->GetCheckedKey(), "C_0003");
    EXPECT_TRUE(window->Saw("CThemeEventButton", "C_0003", CThemeEventMouse::kClick));
    EXPECT_TRUE(window->Saw("Event_CUserRadioButtonList_Item", "Channels", 0));

    // A list longer than its room scrolls to its last item, which then takes a click.
    constexpr int kManyChannels = 30;
    for (int i = 4; i < kManyChannels; ++i) {
        char key[8];
        std::snprintf(key, sizeof(key), "C_%04d", i);
        channels->AddItem(key, std::to_string(i + 1).c_str());
    }
    window->UpdateLayout();
    IThemeElement* list = window->FindElement("Channels");
    IThemeElement* last = window->FindElement("C_0029");
    ASSERT_NE(last, nullptr);
    EXPECT_GT(last->GetElementRect().bottom, list->GetElementRect().bottom);
    POINT middle{(list->GetElementRect().left + list->GetElementRect().right) / 2,
                 (list->GetElementRect().top + list->GetElementRect().bottom) / 2};
    ClientToScreen(window->GetSafeHwnd(), &middle);
    constexpr int kNotches = 40;
    PostMessageA(window->GetSafeHwnd(), WM_MOUSEWHEEL,
                 MAKEWPARAM(0, static_cast<WORD>(-kNotches * WHEEL_DELTA)), MAKELPARAM(middle.x, middle.y));
    EXPECT_TRUE(test_support::PumpUntil(
        [&] { return last->GetElementRect().bottom <= list->GetElementRect().bottom; }));
    EXPECT_GE(last->GetElementRect().top, list->GetElementRect().top);
    ClickAt(window->GetSafeHwnd(), PointAt(last->GetElementRect()));
    EXPECT_TRUE(test_support::PumpUntil([&] { return window->chosenKey == "C_0029"; }));
    Close(window);
}

TEST(ThemeUserXListCtrl, CellsKeepTheirTextsAndColoursAndOffCellsShowNone) {
    CControlsWindow* window = OpenWindow("xlist.xaml",
                                         "<Window Width=\"300\" Height=\"200\">\n"
                                         "  <UserXListCtrl Name=\"UserNetWorkDateList\"/>\n"
                                         "</Window>\n");
    auto* list = dynamic_cast<CUserXListCtrl*>(window->FindElement("UserNetWorkDateList"));
    ASSERT_NE(list, nullptr);
    IUserXListCtrl& control = *list;
    control.SetRowHeightFactor(1.5);
    control.SetFontHeight(16, 0);
    control.SetTextColor(0xE9E9E9);
    control.SetHeaderTextColor(0xE9E9E9);
    control.SetBackgroundRgb(20, 20, 20, 1);
    control.SetHeaderHeight(20);
    control.SetColumnResizable(1, 0);
    EXPECT_EQ(control.InsertColumn(0, "NetWork", 0, 200, -1), 0);
    EXPECT_EQ(control.InsertColumn(1, "Status", 0, 200, -1), 1);
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(control.InsertItem(row, "Door Module"), row);
    }
    EXPECT_EQ(control.SetItemText(2, 1, "Connected"), 1);
    control.SetCellColor(0, 2, RGB(255, 0, 0));
    control.SetCellEnabled(1, 1, 0);
    EXPECT_EQ(list->GetItemText(2, 1), "Connected");
    EXPECT_EQ(list->CellColour(2, 0), RGB(255, 0, 0));
    EXPECT_EQ(list->CellColour(2, 1), COLORREF{0xE9E9E9});
    // The header asks the list before the operator drags a divider: a fixed column keeps its width.
    const auto dragRefused = [&](int column) {
        NMHEADERA drag{};
        drag.hdr.hwndFrom = reinterpret_cast<HWND>(list->SendMessage(LVM_GETHEADER, 0, 0));
        drag.hdr.code = HDN_BEGINTRACKA;
        drag.iItem = column;
        return list->SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&drag)) != FALSE;
    };
    EXPECT_TRUE(dragRefused(1));
    EXPECT_FALSE(dragRefused(0));

    constexpr int kFontTimesFactor = 24;
    RECT cell{};
    ASSERT_TRUE(list->GetItemRect(2, &cell, LVIR_BOUNDS));
    EXPECT_GE(cell.bottom - cell.top, kFontTimesFactor);
    Close(window);
}

// The window's elements drawn into a bitmap of its client area, as its own paint draws them; unlike the
// screen, nothing another window puts on top can reach it.
class CRenderedWindow {
  public:
    explicit CRenderedWindow(CControlsWindow* window) {
        RECT client{};
        GetClientRect(window->GetSafeHwnd(), &client);
        HDC screen = GetDC(nullptr);
        m_memory = CreateCompatibleDC(screen);
        m_bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
        ReleaseDC(nullptr, screen);
        m_previous = SelectObject(m_memory, m_bitmap);
        FillSolid(m_memory, client, dark_theme::kWindow);
        CBorrowedDC dc(m_memory);
        window->Render(dc.Get());
    }
    ~CRenderedWindow() {
        SelectObject(m_memory, m_previous);
        DeleteObject(m_bitmap);
        DeleteDC(m_memory);
    }
    CRenderedWindow(const CRenderedWindow&) = delete;
    CRenderedWindow& operator=(const CRenderedWindow&) = delete;
    COLORREF Pixel(int x, int y) const { return GetPixel(m_memory, x, y); }

  private:
    HDC m_memory = nullptr;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_previous = nullptr;
};

TEST(ThemePainting, TheSliderFillsUpToItsValueAndADisabledButtonLooksDisabled) {
    CControlsWindow* window =
        OpenWindow("paint.xaml",
                   "<Window Width=\"240\" Height=\"80\">\n"
                   "  <StackPanel>\n"
                   "    <Slider Name=\"Volume\" Height=\"16\" Maximum=\"100\" Value=\"50\"/>\n"
                   "    <Button Name=\"Play\" Height=\"30\" IsEnabled=\"False\"/>\n"
                   "  </StackPanel>\n"
                   "</Window>\n");
    HWND handle = window->GetSafeHwnd();
    auto* slider = dynamic_cast<CThemeSlider*>(window->FindElement("Volume"));
    ASSERT_NE(slider, nullptr);
    const CRect track = slider->GetElementRect();
    const int middle = (track.top + track.bottom) / 2;
    const CRect button = window->FindElement("Play")->GetElementRect();
    {
        const CRenderedWindow drawn(window);
        EXPECT_EQ(drawn.Pixel(track.left + track.Width() / 5, middle), dark_theme::kAccent)
            << "filled up to 50";
        EXPECT_EQ(drawn.Pixel(track.right - track.Width() / 5, middle), dark_theme::kBorder)
            << "empty past 50";
        EXPECT_EQ(drawn.Pixel(button.left + 4, button.top + button.Height() / 2), dark_theme::kWindow)
            << "a disabled button sinks into the window";
    }

    // Dragging the thumb tells of the new value and of the end of the drag.
    const int thumbX = track.left + SSliderScale::kSliderThumb / 2 + slider->Scale().ThumbOffset(50);
    PostMessageA(handle, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(thumbX, middle));
    PostMessageA(handle, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(track.right + 50, middle));
    PostMessageA(handle, WM_LBUTTONUP, 0, MAKELPARAM(track.right + 50, middle));
    EXPECT_TRUE(test_support::PumpUntil(
        [&] { return window->Saw("CThemeEventSlider", "Volume", CThemeEventSlider::kDragEnded); }));
    EXPECT_DOUBLE_EQ(slider->GetSliderValue(), 100.0);
    EXPECT_TRUE(window->Saw("CThemeEventSlider", "Volume", CThemeEventSlider::kValueChanged));
    Close(window);
}

}  // namespace
