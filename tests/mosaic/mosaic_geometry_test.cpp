#include <gtest/gtest.h>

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
    grid.SetRange({2, 3}, {4, 3}, true);
    const CSize client(200, 100);
    const std::vector<RECT> regions = grid.ToRegions(client);
    EXPECT_TRUE(SameRects(regions, {RECT{40, 30, 100, 40}}));
    std::vector<RECT> percent;
    ASSERT_TRUE(PixelsToPercent(regions, client, EPercentRounding::Nearest, percent));
    EXPECT_TRUE(SameRects(percent, {RECT{20, 30, 50, 40}}));
}

TEST(MosaicGrid, RowsMergeDownOnlyWithTheSameColumns) {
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

TEST(MosaicGrid, PointsOutsideTheClientAndEmptyClientsStayInsideTheGrid) {
    const CMosaicGrid grid(10, 5);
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
    EXPECT_FALSE(grid.IsSet({5, 3}));
    EXPECT_FALSE(grid.IsSet({2, 5}));
}

TEST(MosaicPercent, TruncationAndRoundingEachWay) {
    std::vector<RECT> pixels;
    ASSERT_TRUE(PercentToPixels({RECT{10, 10, 20, 20}}, CSize(333, 100), EPercentRounding::Truncate, pixels));
    EXPECT_TRUE(SameRects(pixels, {RECT{33, 10, 66, 20}}));
    std::vector<RECT> percent;
    ASSERT_TRUE(PixelsToPercent(pixels, CSize(333, 100), EPercentRounding::Truncate, percent));
    EXPECT_TRUE(SameRects(percent, {RECT{9, 10, 19, 20}}));
    ASSERT_TRUE(PixelsToPercent(pixels, CSize(333, 100), EPercentRounding::Nearest, percent));
    EXPECT_TRUE(SameRects(percent, {RECT{10, 10, 20, 20}}));
}

TEST(MosaicPercent, AnEmptyClientConvertsNothingAndKeepsTheOutput) {
    std::vector<RECT> kept{RECT{1, 2, 3, 4}};
    EXPECT_FALSE(PixelsToPercent({RECT{10, 10, 20, 20}}, CSize(0, 50), EPercentRounding::Nearest, kept));
    EXPECT_FALSE(PercentToPixels({RECT{10, 10, 20, 20}}, CSize(50, 0), EPercentRounding::Truncate, kept));
    EXPECT_TRUE(SameRects(kept, {RECT{1, 2, 3, 4}}));
}

TEST(GridLayoutFile, KeepsItsSixteenBytesWhateverTheyHold) {
    const std::string folder = test_support::MakeTempFolder("mosaic-layout");
    const CString path = (folder + "_masaic.dat").c_str();
    // 0x0A and 0x1A are what a text-mode file would translate or stop at.
    const RECT client{0x0A, 0x1A, 0x0A1A, -0x1A0A};
    ASSERT_TRUE(grid_layout_file::Write(path, client));
    WIN32_FILE_ATTRIBUTE_DATA attributes{};
    ASSERT_TRUE(GetFileAttributesExA(path.GetString(), GetFileExInfoStandard, &attributes));
    EXPECT_EQ(attributes.nFileSizeLow, 16u);
    const std::optional<RECT> read = grid_layout_file::Read(path);
    ASSERT_TRUE(read.has_value());
    EXPECT_TRUE(SameRects({*read}, {client}));

    ASSERT_TRUE(test_support::WriteTextFile(path.GetString(), "short"));
    EXPECT_FALSE(grid_layout_file::Read(path).has_value());
    DeleteFileA(path.GetString());
    EXPECT_FALSE(grid_layout_file::Read(path).has_value());
}

// Sixteen damaged bytes may hold any rectangle: only one a window could have is taken as an area.
TEST(GridLayoutFile, OnlyAWindowsAreaCountsAsAnArea) {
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
