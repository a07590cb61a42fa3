/*
 * Checks the pure geometry of the client window: where SClientLayout places the parts and how the
 * tab buttons are shared out over rows. No window is created; rectangles go in and come out. The
 * tests assert relations, such as inside, apart, and edges that meet, rather than fixed
 * coordinates, so proportions can change without breaking them.
 */
#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include "host/client/client_layout.h"

namespace {

// Edges may coincide, since a RECT's right and bottom lie just outside its area.
bool Inside(const RECT& part, const RECT& client) {
    return part.left >= client.left && part.top >= client.top && part.right <= client.right &&
           part.bottom <= client.bottom;
}

// IntersectRect answers FALSE when there is no common area, so parts that merely share an edge
// count as apart, and so does an empty one.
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
            // These are all the parts compared below. A new part of the layout is checked only
            // once it is listed here.
            const std::array parts{layout.tree, layout.calendar, layout.video, layout.page,
                                   layout.map,  layout.listTabs, layout.lists};
            for (size_t i = 0; i < parts.size(); ++i) {
                EXPECT_TRUE(Inside(parts[i], client)) << size.cx << "x" << size.cy << " part " << i;
                EXPECT_GT(parts[i].right - parts[i].left, 0) << size.cx << "x" << size.cy << " part " << i;
                EXPECT_GT(parts[i].bottom - parts[i].top, 0) << size.cx << "x" << size.cy << " part " << i;
                // Starting at i + 1 compares each pair once and no part with itself.
                for (size_t j = i + 1; j < parts.size(); ++j) {
                    EXPECT_TRUE(Apart(parts[i], parts[j]))
                        << size.cx << "x" << size.cy << " parts " << i << ", " << j;
                }
            }
            // The calendar may get more room than it asks for, but never less, or its month would
            // be cut off.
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
    // A window smaller than the calendar alone may leave parts empty, but a right edge left of the
    // left one would be an invalid rectangle.
    for (const RECT& part : {tiny.tree, tiny.calendar, tiny.video, tiny.page, tiny.map, tiny.lists}) {
        EXPECT_GE(part.right, part.left);
        EXPECT_GE(part.bottom, part.top);
    }
}

// A page wider than the middle column reaches under the right one, whose parts then end above it.
TEST(ClientLayout, APageTooWideForTheMiddleReachesUnderTheRightColumn) {
    const SIZE calendar{230, 170};
    const RECT client{0, 0, 1024, 740};
    // Asking for a page width of 0 leaves the page at the middle column's own width, which is
    // measured from the result and used as the limit for the two calls below.
    const SClientLayout roomy = SClientLayout::Compute(client, calendar, false, true, 1, 0);
    const int middleWidth = roomy.page.right - roomy.page.left;
    // One pixel more than the column holds is enough to make the page reach to the right column's
    // outer edge, while its top and the video stay as they were.
    const SClientLayout wide = SClientLayout::Compute(client, calendar, false, true, 1, middleWidth + 1);
    EXPECT_EQ(wide.page.right, roomy.map.right);
    EXPECT_EQ(wide.page.top, roomy.page.top);
    EXPECT_EQ(wide.video.right, roomy.video.right);
    const std::array parts{wide.tree, wide.calendar, wide.video, wide.page,
                           wide.map,  wide.listTabs, wide.lists};
    for (size_t i = 0; i < parts.size(); ++i) {
        EXPECT_TRUE(Inside(parts[i], client)) << "part " << i;
        EXPECT_GT(parts[i].bottom - parts[i].top, 0) << "part " << i;
        for (size_t j = i + 1; j < parts.size(); ++j) {
            EXPECT_TRUE(Apart(parts[i], parts[j])) << "parts " << i << ", " << j;
        }
    }
    // Exactly the column's width still fits, so the layout is the same as without a wish.
    const SClientLayout fits = SClientLayout::Compute(client, calendar, false, true, 1, middleWidth);
    EXPECT_TRUE(EqualRect(&fits.page, &roomy.page));
    EXPECT_TRUE(EqualRect(&fits.lists, &roomy.lists));
}

// The side pane's tab buttons: whole labels in as few rows as hold them, each row across the strip.
TEST(ClientLayout, TabButtonsShowTheirLabelsWholeInTheFewestRowsThatHoldThem) {
    struct SCase {
        int stripWidth;
        std::vector<int> labels;
        int rows;
    };
    // The six labels add up to 495. On 340 they split into 240 and 255; on 210 no two rows can
    // hold them, while pairs of 130, 205 and 160 fit. No labels at all still count as one row,
    // with no tabs in it.
    const SCase cases[] = {
        {340, {60, 50, 70}, 1},               // room to spare, shared out
        {340, {70, 60, 110, 95, 85, 75}, 2},  // too wide for one row: three and three
        {210, {70, 60, 110, 95, 85, 75}, 3},  // two a row
        {100, {120, 60}, 2},                  // a label wider than the strip gets a row of its own
        {340, {}, 1},
    };
    for (const SCase& c : cases) {
        const int rows = TabRowsNeeded(c.stripWidth, c.labels);
        EXPECT_EQ(rows, c.rows) << c.stripWidth << " px, " << c.labels.size() << " labels";
        // The strip starts away from the origin, so tabs placed without its offset would fall
        // outside. Its height allows 26 for each row.
        const RECT strip{10, 20, 10 + c.stripWidth, 20 + 26 * rows};
        const std::vector<RECT> tabs = LayOutTabs(strip, c.labels, rows);
        ASSERT_EQ(tabs.size(), c.labels.size());
        for (size_t i = 0; i < tabs.size(); ++i) {
            const RECT& tab = tabs[i];
            EXPECT_TRUE(Inside(tab, strip)) << "tab " << i;
            EXPECT_EQ(tab.bottom - tab.top, 26) << "tab " << i;
            // A label wider than the whole strip, such as 120 on 100, cannot be shown whole and is
            // exempt.
            if (c.labels[i] <= c.stripWidth) {
                EXPECT_GE(tab.right - tab.left, c.labels[i]) << c.stripWidth << " px, tab " << i;
            }
            // A change of top marks a new row. The first tab of a row starts at the strip's left
            // edge and each later one exactly where its neighbour ends, so there are no gaps.
            const bool rowStarts = i == 0 || tabs[i - 1].top != tab.top;
            EXPECT_EQ(tab.left, rowStarts ? strip.left : tabs[i - 1].right) << "tab " << i;
            const bool rowEnds = i + 1 == tabs.size() || tabs[i + 1].top != tab.top;
            if (rowEnds) {
                // The last tab of a row must take up whatever rounding leaves over, or a sliver of
                // the strip would stay uncovered.
                EXPECT_EQ(tab.right, strip.right) << "tab " << i;
            }
        }
    }
}

}  // namespace
