#include "host/theme/layout_math.h"

#include <gtest/gtest.h>

namespace {
using layout::SSizing;
using H = HorizontalAlignmentType;
using V = VerticalAlignmentType;

struct SPlaceCase {
    const char* what;
    SSizing sizing;
    CSize wants;
    CRect expected;
};

TEST(Layout, PlacesAnElementInItsSlot) {
    const CRect slot(0, 0, 100, 50);
    SSizing margins;
    margins.margin = CRect(5, 4, 3, 2);
    SSizing left;
    left.horizontal = H::Left;
    left.vertical = V::Top;
    SSizing centred;
    centred.horizontal = H::Center;
    centred.vertical = V::Center;
    SSizing rightBottom;
    rightBottom.horizontal = H::Right;
    rightBottom.vertical = V::Bottom;
    SSizing limited;
    limited.maxWidth = 40;
    limited.minHeight = 60;
    SSizing fixed;
    fixed.width = 30;
    fixed.height = 10;
    fixed.horizontal = H::Left;
    SSizing tooWide;
    tooWide.horizontal = H::Left;
    const SPlaceCase cases[] = {
        {"stretch fills the slot less margins", margins, CSize(10, 10), CRect(5, 4, 97, 48)},
        {"left and top keep the wish", left, CSize(20, 10), CRect(0, 0, 20, 10)},
        {"centre", centred, CSize(20, 10), CRect(40, 20, 60, 30)},
        {"right and bottom", rightBottom, CSize(20, 10), CRect(80, 40, 100, 50)},
        {"a limited stretch is centred, the minimum wins over the slot", limited, CSize(0, 0),
         CRect(30, -5, 70, 55)},
        {"explicit sizes win over stretch", fixed, CSize(5, 5), CRect(0, 20, 30, 30)},
        {"a wish wider than the slot is cut to it", tooWide, CSize(300, 10), CRect(0, 0, 100, 50)},
    };
    for (const SPlaceCase& c : cases) {
        EXPECT_EQ(layout::PlaceInSlot(c.sizing, slot, c.wants), c.expected) << c.what;
    }
}

TEST(Layout, DesiredSizeAddsMarginsAfterLimits) {
    SSizing sizing;
    sizing.margin = CRect(1, 2, 3, 4);
    sizing.maxWidth = 50;
    sizing.minHeight = 20;
    EXPECT_EQ(layout::DesiredSize(sizing, CSize(80, 5)), CSize(54, 26));
    EXPECT_EQ(layout::AvailableForContent(sizing, CSize(10, 10)), CSize(6, 20));
}

struct STrackCase {
    const char* definitions;
    std::vector<int> autoWants;
    int available;
    std::vector<int> expected;
};

TEST(Layout, DistributesGridTracks) {
    const STrackCase cases[] = {
        {"", {}, 90, {90}},
        {"40,*", {}, 100, {40, 60}},
        {"Auto,*,2*", {25, 0, 0}, 100, {25, 25, 50}},
        {"*,*,*", {}, 100, {33, 33, 34}},
        {"80,80,*", {}, 100, {80, 80, 0}},
    };
    for (const STrackCase& c : cases) {
        std::vector<layout::STrack> tracks;
        ASSERT_TRUE(layout::ParseTracks(c.definitions, tracks)) << c.definitions;
        EXPECT_EQ(layout::DistributeTracks(tracks, c.autoWants, c.available), c.expected) << c.definitions;
    }
    std::vector<layout::STrack> tracks;
    for (const char* bad : {"abc", "-3", "0*", "1,,2"}) {
        EXPECT_FALSE(layout::ParseTracks(bad, tracks)) << bad;
    }
}

TEST(Layout, StacksSlotsAlongTheAxis) {
    const std::vector<CRect> down = layout::StackSlots(CRect(10, 10, 60, 200), {20, 30}, false);
    EXPECT_EQ(down[1], CRect(10, 30, 60, 60));
    const std::vector<CRect> across = layout::StackSlots(CRect(0, 0, 100, 20), {10, 15}, true);
    EXPECT_EQ(across[1], CRect(10, 0, 25, 20));
}
}  // namespace
