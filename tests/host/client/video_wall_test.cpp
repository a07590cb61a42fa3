#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "frame/model/theme_element.h"
#include "host/client/kz_video_wall.h"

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

// The tool of a window of the wall, found by the place it covers.
HWND ToolAt(HWND view, POINT point) {
    HWND found = ChildWindowFromPointEx(view, point, CWP_SKIPINVISIBLE);
    return found != view ? found : nullptr;
}

TEST(ClientVideoWall, AWindowsMaskToolsTellThePageItsChannelAndWhereTheyAre) {
    CWnd parent;
    ASSERT_TRUE(
        parent.CreateEx(0, nullptr, "wall test", WS_OVERLAPPEDWINDOW, 0, 0, 800, 600, nullptr, nullptr));
    CKzVideoWall wall;
    ASSERT_TRUE(wall.Create(&parent, RECT{0, 0, 800, 600}, 1));
    CToolBarListener listener;
    wall.AddObserver(&listener);
    wall.SetShowToolBar(1);
    wall.SetWindowCount(4);
    wall.SetCaption(1, "bus");
    HWND view = wall.GetViewWindow();
    const RECT cell = wall.GetCellRect(1);
    const int middle = (cell.left + cell.right) / 2;
    const int titleBar = cell.top + 5;
    // No channel in the first window: no tools there.
    const RECT empty = wall.GetCellRect(0);
    EXPECT_EQ(ToolAt(view, POINT{(empty.left + empty.right) / 2, empty.top + 5}), nullptr);

    for (const auto& [x, name] : {std::pair{middle - 10, "VideoToolBar_Mosaics"},
                                  std::pair{middle + 10, "VideoToolBar_PopMosaics"}}) {
        HWND tool = ToolAt(view, POINT{x, titleBar});
        ASSERT_NE(tool, nullptr) << name;
        SendMessageA(tool, BM_CLICK, 0, 0);
        ASSERT_FALSE(listener.clicks.empty()) << name;
        const CToolBarListener::SClick& click = listener.clicks.back();
        EXPECT_EQ(click.channel, 1);
        EXPECT_EQ(click.button, name);
        EXPECT_EQ(click.anchorWindow, view);
        EXPECT_TRUE(PtInRect(&click.anchor, POINT{x, titleBar})) << "the pop-up opens below the tool";
    }
    EXPECT_EQ(listener.clicks.size(), 2u);
}

}  // namespace
