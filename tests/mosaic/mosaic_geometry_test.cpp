/*
 * Checks the arithmetic behind the mosaic editors without any window: a grid of cells, the
 * conversion between pixels and percent, and the small file that holds an editor's client
 * rectangle. A saved mask travels from cells to pixel regions to percent, and on reopening back
 * again, possibly at another size. Each step rounds, so besides fixed examples the tests go round
 * the whole path and demand the same cells at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "mosaic/grid_layout_file.h"
#include "mosaic/mosaic_grid.h"
#include "mosaic/mosaic_percent.h"
#include "tests/mosaic/scripted_player.h"
#include "tests/support/temp_files.h"

namespace {

using test_support::SameRects;

// A count out of range is not moved to the nearest limit: 0 and -3 become 20, not 1.
TEST(MosaicGrid, ConfiguredCountsOutsideOneToTwentyBecomeTwenty) {
    const struct {
        int configured;
        int accepted;
    } cases[] = {{0, 20}, {-3, 20}, {21, 20}, {25, 20}, {1, 1}, {10, 10}, {20, 20}};
    for (const auto& c : cases) {
        EXPECT_EQ(CMosaicGrid::AcceptedCellCount(c.configured), c.accepted) << c.configured;
    }
}

TEST(MosaicGrid, ARunOfCellsBecomesItsPixelsAndPercent) {
    CMosaicGrid grid(10, 10);
    // Both ends of the range are included. With cells of 20 by 10 pixels, columns 2 to 4 give 40
    // to 100, where the right edge is the start of column 5; of 200 pixels that is 20 to 50
    // percent.
    grid.SetRange({2, 3}, {4, 3}, true);
    const CSize client(200, 100);
    const std::vector<RECT> regions = grid.ToRegions(client);
    EXPECT_TRUE(SameRects(regions, {RECT{40, 30, 100, 40}}));
    std::vector<RECT> percent;
    ASSERT_TRUE(PixelsToPercent(regions, client, percent));
    EXPECT_TRUE(SameRects(percent, {RECT{20, 30, 50, 40}}));
}

TEST(MosaicGrid, RowsMergeDownOnlyWithTheSameColumns) {
    // Every run starts at column 2, so the cases differ in where the second run ends and whether
    // it touches the first. A client of 100 by 100 makes a cell 10 pixels each way.
    const struct {
        const char* what;
        int firstRowLast;
        int secondRow;
        int secondRowLast;
        std::vector<RECT> expected;
    } cases[] = {
        {"wider run below", 4, 1, 5, {RECT{20, 0, 50, 10}, RECT{20, 10, 60, 20}}},
        {"same run below", 4, 1, 4, {RECT{20, 0, 50, 20}}},
        {"an empty row between", 4, 2, 4, {RECT{20, 0, 50, 10}, RECT{20, 20, 50, 30}}},
    };
    for (const auto& c : cases) {
        CMosaicGrid grid(10, 10);
        grid.SetRange({2, 0}, {c.firstRowLast, 0}, true);
        grid.SetRange({2, c.secondRow}, {c.secondRowLast, c.secondRow}, true);
        EXPECT_TRUE(SameRects(grid.ToRegions(CSize(100, 100)), c.expected)) << c.what;
    }
}

// Every set cell lies in exactly one region and every unset cell in none, judged at the cell's centre.
void ExpectRegionsCoverTheSetCells(const CMosaicGrid& grid, CSize client, const char* what) {
    const std::vector<RECT> regions = grid.ToRegions(client);
    for (int row = 0; row < grid.Rows(); ++row) {
        for (int column = 0; column < grid.Columns(); ++column) {
            // The centre is computed with a doubled numerator to stay in whole numbers: column 3
            // of 7 in 333 pixels gives 7 * 333 / 14, which is 166.
            const CPoint centre((2 * column + 1) * client.cx / (2 * grid.Columns()),
                                (2 * row + 1) * client.cy / (2 * grid.Rows()));
            // Counting instead of searching also catches overlaps. PtInRect leaves out the right
            // and bottom edges, so a point on a shared border belongs to one region.
            const auto covering = std::count_if(regions.begin(), regions.end(), [&](const RECT& region) {
                return CRect(region).PtInRect(centre) != FALSE;
            });
            EXPECT_EQ(covering, grid.IsSet({column, row}) ? 1 : 0)
                << what << " cell " << column << "," << row;
        }
    }
}

TEST(MosaicGrid, TheRegionsCoverExactlyTheSetCells) {
    CMosaicGrid twoRuns(10, 10);
    twoRuns.SetRange({1, 4}, {3, 4}, true);
    twoRuns.SetRange({6, 4}, {8, 4}, true);
    EXPECT_EQ(twoRuns.ToRegions(CSize(200, 100)).size(), 2u);
    ExpectRegionsCoverTheSetCells(twoRuns, CSize(200, 100), "two runs in a row");

    CMosaicGrid lShape(10, 10);
    lShape.SetRange({2, 1}, {2, 7}, true);
    lShape.SetRange({2, 7}, {6, 7}, true);
    ExpectRegionsCoverTheSetCells(lShape, CSize(200, 100), "an L");

    CMosaicGrid checkered(7, 5);
    for (int row = 0; row < checkered.Rows(); ++row) {
        // Odd rows start one column later, so no set cell touches another along a row or column
        // and nothing can merge.
        for (int column = (row % 2); column < checkered.Columns(); column += 2) {
            checkered.SetRange({column, row}, {column, row}, true);
        }
    }
    // Rows 0, 2 and 4 have four set cells and rows 1 and 3 have three, which makes 12 + 6 = 18
    // regions of one cell.
    EXPECT_EQ(checkered.ToRegions(CSize(333, 157)).size(), 18u);
    ExpectRegionsCoverTheSetCells(checkered, CSize(333, 157), "checkered");
}

// What a saved grid gives the next editor: its regions in percent, placed again on a grid of the same
// counts, in an editor of the same or another size.
TEST(MosaicGrid, SavingAndReopeningKeepsEveryCellOfEveryGrid) {
    const struct {
        CSize saved;
        CSize reopened;
    } sizes[] = {{CSize(200, 100), CSize(200, 100)},
                 {CSize(640, 432), CSize(640, 432)},
                 {CSize(333, 157), CSize(517, 389)}};
    // Most counts do not divide 100: with 19 columns a border lies at 5.26 percent and is saved as
    // 5. Marking must put such a shifted region back on its own cell without spilling into the
    // neighbour, for all 400 grids.
    for (int columns = 1; columns <= CMosaicGrid::kMaxCells; ++columns) {
        for (int rows = 1; rows <= CMosaicGrid::kMaxCells; ++rows) {
            CMosaicGrid checkered(columns, rows);
            for (int row = 0; row < rows; ++row) {
                for (int column = (row % 2); column < columns; column += 2) {
                    checkered.SetRange({column, row}, {column, row}, true);
                }
            }
            for (const auto& size : sizes) {
                std::vector<RECT> percent;
                ASSERT_TRUE(PixelsToPercent(checkered.ToRegions(size.saved), size.saved, percent));
                std::vector<RECT> pixels;
                ASSERT_TRUE(PercentToPixels(percent, size.reopened, pixels));
                CMosaicGrid reopened(columns, rows);
                reopened.MarkRegions(pixels, size.reopened);
                EXPECT_EQ(reopened, checkered)
                    << columns << "x" << rows << " at " << size.saved.cx << " then " << size.reopened.cx;
            }
        }
    }
}

TEST(MosaicGrid, PointsOutsideTheClientAndEmptyClientsStayInsideTheGrid) {
    const CMosaicGrid grid(10, 5);
    // The client's far corner at 200, 100 is already outside and is drawn back to the last cell.
    // Point 39, 21 is in cell 1, 1, as cells are 20 pixels both ways. An empty client yields cell
    // 0, 0 instead of a division by zero.
    const struct {
        CPoint point;
        CSize client;
        SMosaicCell cell;
    } cases[] = {
        {CPoint(250, 120), CSize(200, 100), {9, 4}}, {CPoint(200, 100), CSize(200, 100), {9, 4}},
        {CPoint(-30, -5), CSize(200, 100), {0, 0}},  {CPoint(39, 21), CSize(200, 100), {1, 1}},
        {CPoint(50, 50), CSize(0, 0), {0, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(grid.CellAt(c.point, c.client), c.cell) << c.point.x << "," << c.point.y;
    }
    CMosaicGrid marked(10, 5);
    marked.MarkRegions({RECT{-50, -50, 500, 500}}, CSize(200, 100));
    EXPECT_TRUE(marked.IsSet({9, 4}));
    EXPECT_TRUE(marked.IsSet({0, 0}));
}

TEST(MosaicGrid, RegionsMarkTheCellsTheyCoverAndRoundTrip) {
    CMosaicGrid grid(10, 10);
    // A region on cell borders takes only the cells inside it.
    grid.MarkRegions({RECT{40, 30, 100, 50}}, CSize(200, 100));
    EXPECT_TRUE(SameRects(grid.ToRegions(CSize(200, 100)), {RECT{40, 30, 100, 50}}));
    // Column 5 starts at pixel 100, exactly where the region ends, and row 5 at pixel 50. Neither
    // may be taken.
    EXPECT_FALSE(grid.IsSet({5, 3}));
    EXPECT_FALSE(grid.IsSet({2, 5}));
    // A region smaller than a cell, off its centre, still takes the cell it lies in.
    CMosaicGrid withinOneCell(10, 10);
    // The cell spans 140 to 160 and 60 to 70 with its centre at 150, 65, which this region misses.
    // Testing cell centres alone would lose it.
    withinOneCell.MarkRegions({RECT{142, 61, 146, 64}}, CSize(200, 100));
    EXPECT_TRUE(SameRects(withinOneCell.ToRegions(CSize(200, 100)), {RECT{140, 60, 160, 70}}));
}

TEST(MosaicPercent, ConvertsToTheNearestValueEachWay) {
    std::vector<RECT> pixels;
    ASSERT_TRUE(PercentToPixels({RECT{10, 10, 20, 20}}, CSize(333, 100), pixels));
    // 10 and 20 percent of 333 are 33.3 and 66.6, so cutting off the fraction would give 66. On
    // the way back 33 and 67 are 9.9 and 20.1 percent and round to the original values.
    EXPECT_TRUE(SameRects(pixels, {RECT{33, 10, 67, 20}}));
    std::vector<RECT> percent;
    ASSERT_TRUE(PixelsToPercent(pixels, CSize(333, 100), percent));
    EXPECT_TRUE(SameRects(percent, {RECT{10, 10, 20, 20}}));
}

TEST(MosaicPercent, APictureRegionKeepsItsPlaceAtEverySize) {
    const RECT given{13, 27, 47, 61};
    const SPictureRegion region = SPictureRegion::FromPercent(given);
    EXPECT_TRUE(SameRects({region.ToPercent()}, {given}));
    // 13 percent of 333 is 43.29 and 47 percent is 156.51, hence 43 and 157.
    EXPECT_TRUE(SameRects({region.ToPixels(CSize(333, 200))}, {RECT{43, 54, 157, 122}}));
    // Drawn at one size, shown at twice it, and read back to the nearest percent.
    const SPictureRegion drawn = SPictureRegion::FromPixels(RECT{31, 41, 151, 121}, CSize(300, 200));
    // The region keeps the fraction it was drawn at. Going through whole percent, the left edge
    // would be 60 instead of 62.
    EXPECT_TRUE(SameRects({drawn.ToPixels(CSize(600, 400))}, {RECT{62, 82, 302, 242}}));
    EXPECT_TRUE(SameRects({drawn.ToPercent()}, {RECT{10, 21, 50, 61}}));
}

TEST(MosaicPercent, AnEmptyClientConvertsNothingAndKeepsTheOutput) {
    std::vector<RECT> kept{RECT{1, 2, 3, 4}};
    // One side of zero is enough to refuse, and the caller's old regions must survive the refusal.
    EXPECT_FALSE(PixelsToPercent({RECT{10, 10, 20, 20}}, CSize(0, 50), kept));
    EXPECT_FALSE(PercentToPixels({RECT{10, 10, 20, 20}}, CSize(50, 0), kept));
    EXPECT_TRUE(SameRects(kept, {RECT{1, 2, 3, 4}}));
}

TEST(GridLayoutFile, KeepsItsSixteenBytesWhateverTheyHold) {
    const std::string folder = test_support::MakeTempFolder("mosaic-layout");
    const CString path = (folder + "_masaic.dat").c_str();
    // 0x0A and 0x1A are what a text-mode file would translate or stop at.
    const RECT client{0x0A, 0x1A, 0x0A1A, -0x1A0A};
    ASSERT_TRUE(grid_layout_file::Write(path, client));
    // Four 32-bit values, lowest byte first; -0x1A0A is 0xFFFFE5F6 and so starts with F6 E5. The
    // length of 16 in the comparison leaves out the literal's closing zero and keeps the zeros
    // inside.
    const char expected[] =
        "\x0A\0\0\0"
        "\x1A\0\0\0"
        "\x1A\x0A\0\0"
        "\xF6\xE5\xFF\xFF";
    EXPECT_EQ(test_support::ReadTextFile(path.GetString()), std::string(expected, 16));
    const std::optional<RECT> read = grid_layout_file::Read(path);
    ASSERT_TRUE(read.has_value());
    EXPECT_TRUE(SameRects({*read}, {client}));

    // A file that is too short and one that is missing are answered alike, with no value.
    ASSERT_TRUE(test_support::WriteTextFile(path.GetString(), "short"));
    EXPECT_FALSE(grid_layout_file::Read(path).has_value());
    DeleteFileA(path.GetString());
    EXPECT_FALSE(grid_layout_file::Read(path).has_value());
}

// Sixteen damaged bytes may hold any rectangle: only one a window could have is taken as an area.
TEST(GridLayoutFile, OnlyAWindowsAreaCountsAsAnArea) {
    // Width and height must each be from 1 to 32767, while the corner may be negative. In the last
    // case the height wraps round to 1 in 32 bits and would look valid, so the difference needs a
    // wider type or a check of the order.
    const struct {
        RECT area;
        bool isArea;
    } cases[] = {
        {{0, 0, 320, 240}, true},
        {{-10, -20, 300, 200}, true},
        {{0, 0, 32767, 1}, true},
        {{0, 0, 0, 240}, false},
        {{0, 240, 320, 0}, false},
        {{0, 0, 32768, 240}, false},
        {{INT32_MIN, 0, INT32_MAX, 240}, false},  // the width overflows 32 bits
        {{0, INT32_MAX, 320, INT32_MIN}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(grid_layout_file::IsClientArea(c.area), c.isArea)
            << c.area.left << " " << c.area.top << " " << c.area.right << " " << c.area.bottom;
    }
}

}  // namespace
