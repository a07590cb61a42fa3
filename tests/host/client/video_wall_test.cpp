#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "frame/model/theme_element.h"
#include "host/client/client_look.h"
#include "host/client/kz_video_wall.h"
#include "tests/support/message_pump.h"

namespace {

// What the page hears of the windows' tool bars.
class CToolBarListener : public IVideoView_Observer {
  public:
    struct SClick {
        int channel;
        std::string button;
        CRect anchor;
        HWND anchorWindow;
    };

    int OnToolBarClick(int channel, CString button, IThemeElement* toolBar) override {
        CWnd* window = toolBar != nullptr ? toolBar->GetRenderWnd() : nullptr;
        clicks.push_back({channel, button.GetString(),
                          toolBar != nullptr ? toolBar->GetElementRect() : CRect(),
                          window != nullptr ? window->GetSafeHwnd() : nullptr});
        return 1;
    }

    std::vector<SClick> clicks;
};

// The tools of a window of the wall, left to right, found by the places they cover along its title bar.
std::vector<HWND> ToolsOf(HWND view, const RECT& cell) {
    std::vector<HWND> tools;
    for (int x = cell.left; x < cell.right; ++x) {
        HWND found = ChildWindowFromPointEx(view, POINT{x, cell.top + 5}, CWP_SKIPINVISIBLE);
        if (found != view && found != nullptr && (tools.empty() || tools.back() != found)) {
            tools.push_back(found);
        }
    }
    return tools;
}

RECT RectInView(HWND view, HWND tool) {
    RECT rect{};
    GetWindowRect(tool, &rect);
    MapWindowPoints(nullptr, view, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// A wall of four windows with their tool bars, filling a parent window of 800 x 600.
bool OpenFourWindowWall(CWnd& parent, CKzVideoWall& wall, const char* title) {
    if (!parent.CreateEx(0, nullptr, title, WS_OVERLAPPEDWINDOW, 0, 0, 800, 600, nullptr, nullptr) ||
        !wall.Create(&parent, RECT{0, 0, 800, 600}, 1)) {
        return false;
    }
    wall.SetShowToolBar(1);
    wall.SetWindowCount(4);
    return true;
}

TEST(ClientVideoWall, AWindowsMaskToolsTellThePageItsChannelAndWhereTheyAre) {
    CWnd parent;
    CKzVideoWall wall;
    ASSERT_TRUE(OpenFourWindowWall(parent, wall, "wall test"));
    CToolBarListener listener;
    wall.AddObserver(&listener);
    wall.SetCaption(1, "bus");
    HWND view = wall.GetViewWindow();
    // No channel in the first window: no tools there.
    EXPECT_TRUE(ToolsOf(view, wall.GetCellRect(0)).empty());

    const std::vector<HWND> tools = ToolsOf(view, wall.GetCellRect(1));
    ASSERT_EQ(tools.size(), 2u);
    for (const auto& [tool, name] :
         {std::pair{tools[0], "VideoToolBar_Mosaics"}, std::pair{tools[1], "VideoToolBar_PopMosaics"}}) {
        SendMessageA(tool, BM_CLICK, 0, 0);
        ASSERT_FALSE(listener.clicks.empty()) << name;
        const CToolBarListener::SClick& click = listener.clicks.back();
        EXPECT_EQ(click.channel, 1);
        EXPECT_EQ(click.button, name);
        EXPECT_EQ(click.anchorWindow, view);
        const RECT place = RectInView(view, tool);
        const POINT centre{(place.left + place.right) / 2, (place.top + place.bottom) / 2};
        EXPECT_TRUE(PtInRect(&click.anchor, centre)) << "the pop-up opens below the tool";
    }
    EXPECT_EQ(listener.clicks.size(), 2u);
}

// A day change clears the wall and captions its windows again; a player's windows then cover the view.
TEST(ClientVideoWall, ToolsFollowTheCaptionsAcrossAClearAndStayAbovePlayersWindows) {
    CWnd parent;
    CKzVideoWall wall;
    ASSERT_TRUE(OpenFourWindowWall(parent, wall, "wall clears"));
    HWND view = wall.GetViewWindow();
    for (int i = 0; i < 4; ++i) {
        wall.SetCaption(i, "bus");
    }
    const std::vector<HWND> before = ToolsOf(view, wall.GetCellRect(2));
    ASSERT_EQ(before.size(), 2u);
    const RECT place = RectInView(view, before[0]);
    wall.Clear();
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(ToolsOf(view, wall.GetCellRect(i)).empty()) << "window " << i;
    }
    wall.SetCaption(2, "coach");
    const std::vector<HWND> after = ToolsOf(view, wall.GetCellRect(2));
    ASSERT_EQ(after.size(), 2u);
    const RECT again = RectInView(view, after[0]);
    EXPECT_TRUE(EqualRect(&again, &place));
    EXPECT_TRUE(ToolsOf(view, wall.GetCellRect(1)).empty());
    // A new layout moves the window, and its tools along.
    wall.SetWindowCount(9);
    const std::vector<HWND> moved = ToolsOf(view, wall.GetCellRect(2));
    ASSERT_EQ(moved, after);
    const RECT shown = RectInView(view, moved[0]);
    EXPECT_FALSE(EqualRect(&shown, &again));

    // A player makes its window over the whole view and puts it on top, as the engine does; the tools
    // come back above it.
    RECT client{};
    GetClientRect(view, &client);
    CWnd player;
    ASSERT_TRUE(player.CreateEx(0, nullptr, "", WS_CHILD | WS_VISIBLE, 0, 0, client.right, client.bottom,
                                view, nullptr));
    ::SetWindowPos(player.GetSafeHwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    const POINT centre{(shown.left + shown.right) / 2, (shown.top + shown.bottom) / 2};
    ASSERT_EQ(ChildWindowFromPointEx(view, centre, CWP_SKIPINVISIBLE), player.GetSafeHwnd());
    EXPECT_TRUE(test_support::PumpUntil(
        [&] { return ChildWindowFromPointEx(view, centre, CWP_SKIPINVISIBLE) == after[0]; }));
}

// However small the windows, both tools stay whole inside the title bar, to the right of the channel
// number that the picture writes in the top-left corner (at least twice as wide as a ninth of the
// window's height).
TEST(ClientVideoWall, MaskToolsLeaveTheChannelNumberClearInWindowsOfEverySize) {
    struct SCase {
        int width;
        int height;
        int windows;
    };
    for (const SCase& sizes :
         {SCase{1300, 700, 4}, SCase{660, 400, 4}, SCase{660, 400, 16}, SCase{400, 300, 16}}) {
        CWnd parent;
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "wall sizes", WS_OVERLAPPEDWINDOW, 0, 0, sizes.width + 40,
                                    sizes.height + 80, nullptr, nullptr));
        CKzVideoWall wall;
        ASSERT_TRUE(wall.Create(&parent, RECT{0, 0, sizes.width, sizes.height}, 1));
        wall.SetShowToolBar(1);
        wall.SetWindowCount(sizes.windows);
        for (int i = 0; i < sizes.windows; ++i) {
            wall.SetCaption(i, "bus");
        }
        HWND view = wall.GetViewWindow();
        for (int i = 0; i < sizes.windows; ++i) {
            const RECT cell = wall.GetCellRect(i);
            const std::vector<HWND> tools = ToolsOf(view, cell);
            ASSERT_EQ(tools.size(), 2u) << sizes.width << "x" << sizes.height << " window " << i;
            const RECT first = RectInView(view, tools[0]);
            const RECT second = RectInView(view, tools[1]);
            EXPECT_GE(first.left - cell.left, 2 * (cell.bottom - cell.top) / 9)
                << sizes.width << " window " << i;
            EXPECT_LE(first.right, second.left);
            EXPECT_LE(second.right, cell.right);
            EXPECT_GT(first.right - first.left, 0);
        }
    }
}

// A wall placed anew, as leaving full-window mode or a resize places it, has its tool bar and its
// windows' tools drawn anew: none keeps pixels copied from where it was.
TEST(ClientVideoWall, AWallPlacedAnewDrawsItsButtonsAndToolsAnew) {
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "wall moves", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 900,
                                700, nullptr, nullptr));
    CKzVideoWall wall;
    ASSERT_TRUE(wall.Create(&parent, RECT{0, 0, 800, 600}, 1));
    wall.SetShowToolBar(1);
    wall.SetWindowCount(4);
    wall.SetCaption(0, "bus");
    RedrawWindow(parent.GetSafeHwnd(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    std::vector<HWND> children;
    for (HWND child = GetWindow(wall.GetSafeHwnd(), GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        children.push_back(child);
    }
    const std::vector<HWND> tools = ToolsOf(wall.GetViewWindow(), wall.GetCellRect(0));
    children.insert(children.end(), tools.begin(), tools.end());
    ASSERT_GE(children.size(), 5u + tools.size());
    // Nothing waits to be drawn before the move, whatever the children's own paints left behind: what
    // waits after it is the move's doing.
    for (HWND child : children) {
        ValidateRect(child, nullptr);
    }
    client_look::PlaceWindow(wall.GetSafeHwnd(), RECT{60, 40, 860, 640});
    for (HWND child : children) {
        RECT client{};
        GetClientRect(child, &client);
        RECT waiting{};
        GetUpdateRect(child, &waiting, FALSE);
        EXPECT_TRUE(EqualRect(&waiting, &client)) << "child " << child;
    }
}

}  // namespace
