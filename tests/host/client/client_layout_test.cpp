#include <gtest/gtest.h>

#include <array>
#include <utility>

#include "host/client/client_layout.h"

namespace {

bool Inside(const RECT& part, const RECT& client) {
    return part.left >= client.left && part.top >= client.top && part.right <= client.right &&
           part.bottom <= client.bottom;
}

bool Apart(const RECT& a, const RECT& b) {
    RECT common{};
    return IntersectRect(&common, &a, &b) == FALSE;
}

TEST(ClientLayout, EveryPartFitsTheWindowWithoutOverlappingAnother) {
    const SIZE calendar{230, 170};
    for (const SIZE size : {SIZE{1280, 800}, SIZE{1920, 1080}, SIZE{1024, 640}}) {
        const RECT client{0, 0, size.cx, size.cy};
        for (const bool bottomArea : {true, false}) {
            const SClientLayout layout = SClientLayout::Compute(client, calendar, false, bottomArea);
            const std::array parts{layout.tree, layout.calendar, layout.video, layout.page,
                                   layout.map,  layout.listTabs, layout.lists};
            for (size_t i = 0; i < parts.size(); ++i) {
                EXPECT_TRUE(Inside(parts[i], client)) << size.cx << "x" << size.cy << " part " << i;
                EXPECT_GT(parts[i].right - parts[i].left, 0) << size.cx << "x" << size.cy << " part " << i;
                EXPECT_GT(parts[i].bottom - parts[i].top, 0) << size.cx << "x" << size.cy << " part " << i;
                for (size_t j = i + 1; j < parts.size(); ++j) {
                    EXPECT_TRUE(Apart(parts[i], parts[j]))
                        << size.cx << "x" << size.cy << " parts " << i << ", " << j;
                }
            }
            EXPECT_GE(layout.calendar.right - layout.calendar.left, calendar.cx);
            EXPECT_GE(layout.calendar.bottom - layout.calendar.top, calendar.cy);
        }
    }
}

TEST(ClientLayout, FullWindowGivesTheVideoWallEverythingAndATinyWindowNoInvertedParts) {
    const RECT client{0, 0, 1280, 800};
    const SClientLayout full = SClientLayout::Compute(client, SIZE{230, 170}, true, true);
    EXPECT_TRUE(EqualRect(&full.video, &client));
    EXPECT_TRUE(IsRectEmpty(&full.page));

    const SClientLayout tiny = SClientLayout::Compute(RECT{0, 0, 200, 120}, SIZE{230, 170}, false, true);
    for (const RECT& part : {tiny.tree, tiny.calendar, tiny.video, tiny.page, tiny.map, tiny.lists}) {
        EXPECT_GE(part.right, part.left);
        EXPECT_GE(part.bottom, part.top);
    }
}

}  // namespace
