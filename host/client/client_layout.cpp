#include "host/client/client_layout.h"

#include <algorithm>

#include "host/client/client_look.h"

namespace {

constexpr int kLeftWidth = 250;
constexpr int kRightWidth = 340;
constexpr int kTabHeight = 26;
// Share of the middle column's height the page gets with its lower area shown, and hidden.
constexpr int kPagePercent = 46;
constexpr int kPagePercentWithoutBottom = 22;
constexpr int kSmallestPage = 180;

}  // namespace

SClientLayout SClientLayout::Compute(const RECT& client, SIZE calendarSize, bool fullWindow,
                                     bool bottomArea) {
    SClientLayout layout;
    const int gap = client_look::kGap;
    if (fullWindow) {
        layout.video = client;
        return layout;
    }
    const int left = std::max(kLeftWidth, static_cast<int>(calendarSize.cx));
    const int height = client.bottom - client.top;
    const int calendarHeight = std::min(static_cast<int>(calendarSize.cy), height / 2);
    layout.tree = RECT{client.left + gap, client.top + gap, client.left + gap + left,
                       client.bottom - gap - calendarHeight - gap};
    layout.calendar =
        RECT{layout.tree.left, layout.tree.bottom + gap, layout.tree.right, client.bottom - gap};

    layout.map = RECT{client.right - gap - kRightWidth, client.top + gap, client.right - gap,
                      client.top + gap + (height - 2 * gap) * 2 / 5};
    layout.listTabs = RECT{layout.map.left, layout.map.bottom + gap, layout.map.right,
                           layout.map.bottom + gap + kTabHeight};
    layout.lists = RECT{layout.map.left, layout.listTabs.bottom, layout.map.right, client.bottom - gap};

    const int middleLeft = layout.tree.right + gap;
    const int middleRight = layout.map.left - gap;
    const int pageHeight = std::max(
        kSmallestPage, (height - 2 * gap) * (bottomArea ? kPagePercent : kPagePercentWithoutBottom) / 100);
    layout.page = RECT{middleLeft, client.bottom - gap - pageHeight, middleRight, client.bottom - gap};
    layout.video = RECT{middleLeft, client.top + gap, middleRight, layout.page.top - gap};
    // A window smaller than the parts need gives them no room rather than rectangles turned inside out.
    for (RECT* part : {&layout.tree, &layout.calendar, &layout.video, &layout.page, &layout.map,
                       &layout.listTabs, &layout.lists}) {
        part->right = std::max(part->right, part->left);
        part->bottom = std::max(part->bottom, part->top);
    }
    return layout;
}
