/*
 * Tests the rectangle editor and the grid editor as bare child windows, without a dialog around
 * them, by sending mouse messages and reading back regions or pixels. Regions are given and read
 * in percent while drags are in client pixels, so many of the tests are about the conversion
 * between them. The editors also meet through files at fixed paths, a snapshot and a layout file,
 * which the fixture removes before each test. Messages are sent rather than posted, so every
 * effect is in place when a helper returns.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "mosaic/grid_layout_file.h"
#include "mosaic/kz_dlg_mosaic.h"
#include "mosaic/kz_theme_dlg_mosaic_morva.h"
#include "mosaic/mosaic_snapshot.h"
#include "platform/data/data_environment.h"
#include "tests/mosaic/scripted_player.h"
#include "tests/support/message_pump.h"
#include "tests/support/temp_files.h"

namespace {

using test_support::SameRects;

// Records each state in order, so the tests can check how often the editor reported as well as
// what.
class CRevokeListener : public IKzMsgMosaicCtrl {
  public:
    void OnRevokeState(int canRevoke) override { states.push_back(canRevoke); }
    std::vector<int> states;
};

// A top-level window to hold an editor, and the client's temporary folder set to a fresh one.
class MosaicEditor : public ::testing::Test {
  protected:
    void SetUp() override {
        SDataEnvironmentPaths paths;
        paths.temp = test_support::MakeTempFolder("mosaic-editors").c_str();
        CDataEnvironment::GetData()->Configure(paths);
        // A missing file is no failure, so the results are ignored. A leftover layout file would
        // change where the grid editor places cells that are given before it has an area.
        DeleteFileA(grid_layout_file::DefaultPath().GetString());
        DeleteFileA(MosaicSnapshotPath().GetString());
        // The parent must be visible, because the children of a hidden window are not painted and
        // the pixel checks need real painting.
        ASSERT_TRUE(m_parent.CreateEx(0, nullptr, "mosaic test", WS_POPUP | WS_VISIBLE, 0, 0, 600, 400,
                                      nullptr, nullptr));
    }

    // Creates the editor's window as the dialog would, at the given client size.
    void Open(CWnd& editor, int width, int height) {
        ASSERT_TRUE(
            editor.CreateEx(0, nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, width, height), &m_parent, 0));
        // Carries out the waiting first paint now. A window of size 0 by 0 has nothing to paint,
        // so tests that open one get an editor that has not painted yet.
        editor.UpdateWindow();
    }

    // The keys accompany the press and the move, while the release carries 0. Passing other
    // messages and keys turns this into a right drag or a drag with an extra key held.
    static void Drag(CWnd& editor, CPoint from, CPoint to, UINT down = WM_LBUTTONDOWN, UINT up = WM_LBUTTONUP,
                     WPARAM keys = MK_LBUTTON) {
        editor.SendMessage(down, keys, MAKELPARAM(from.x, from.y));
        editor.SendMessage(WM_MOUSEMOVE, keys, MAKELPARAM(to.x, to.y));
        editor.SendMessage(up, 0, MAKELPARAM(to.x, to.y));
    }

    static COLORREF PixelAt(CWnd& window, int x, int y) {
        // Forces a repaint first, so the pixel shows the editor's present state rather than what
        // an earlier paint left.
        window.Invalidate(FALSE);
        window.UpdateWindow();
        HDC dc = GetDC(window);
        const COLORREF colour = GetPixel(dc, x, y);
        ReleaseDC(window, dc);
        return colour;
    }

    CWnd m_parent;
};

TEST_F(MosaicEditor, RevokeTakesBackOnlyTheRegionsDrawnSinceTheyWereGiven) {
    CKzDlgMosaic editor;
    Open(editor, 300, 200);
    CRevokeListener listener;
    editor.SetMsg(&listener);
    editor.SetRects({RECT{0, 0, 10, 10}, RECT{20, 20, 30, 30}, RECT{40, 40, 50, 50}});
    Drag(editor, CPoint(10, 10), CPoint(50, 60));
    Drag(editor, CPoint(100, 100), CPoint(150, 120));
    // One report for each drawn region. SetRects ran with the listener already attached and
    // reported nothing.
    EXPECT_EQ(listener.states, (std::vector<int>{1, 1}));
    // The return value tells whether anything drawn is left to revoke: 1 after the first of two,
    // then 0. The third call finds no drawn region and must not touch the three given ones.
    EXPECT_EQ(editor.Revoke(), 1);
    EXPECT_EQ(editor.Revoke(), 0);
    EXPECT_EQ(editor.Revoke(), 0);
    EXPECT_TRUE(
        SameRects(*editor.GetRects(), {RECT{0, 0, 10, 10}, RECT{20, 20, 30, 30}, RECT{40, 40, 50, 50}}));

    // Deleting must also forget how many regions were given. If the count stayed at three, the
    // single region drawn next would be taken for a given one and could not be revoked.
    editor.DelAll();
    EXPECT_TRUE(editor.GetRects()->empty());
    Drag(editor, CPoint(10, 10), CPoint(50, 60));
    EXPECT_EQ(editor.Revoke(), 0);
    EXPECT_TRUE(editor.GetRects()->empty());
}

TEST_F(MosaicEditor, TwentyRegionsCanBeDrawnNotTwentyOne) {
    CKzDlgMosaic editor;
    Open(editor, 300, 200);
    CRevokeListener listener;
    editor.SetMsg(&listener);
    // Twenty-one separate drags, each 8 pixels wide and 10 apart. The last adds no region and also
    // sends no report.
    for (int i = 0; i < 21; ++i) {
        Drag(editor, CPoint(i * 10, 10), CPoint(i * 10 + 8, 30));
    }
    EXPECT_EQ(editor.GetRects()->size(), 20u);
    EXPECT_EQ(listener.states.size(), 20u);
}

TEST_F(MosaicEditor, AClickOrADragWithAnotherKeyHeldAddsNothing) {
    CKzDlgMosaic editor;
    Open(editor, 300, 200);
    // Without movement the region would have no area. The next two drags do move, but hold Shift
    // or the right button as well.
    Drag(editor, CPoint(40, 40), CPoint(40, 40));
    Drag(editor, CPoint(40, 40), CPoint(120, 90), WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON | MK_SHIFT);
    Drag(editor, CPoint(40, 40), CPoint(120, 90), WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON | MK_RBUTTON);
    EXPECT_TRUE(editor.GetRects()->empty());
}

// One region for every percent, on each edge.
std::vector<RECT> EveryPercent() {
    std::vector<RECT> regions;
    // The regions run along a diagonal: 0 gives 0, 99, 1, 100 and 99 gives 99, 0, 100, 1. That
    // makes a hundred regions, so the limit of twenty for drawing does not apply to given ones.
    for (int percent = 0; percent < 100; ++percent) {
        regions.push_back(RECT{percent, 99 - percent, percent + 1, 100 - percent});
    }
    return regions;
}

TEST_F(MosaicEditor, GivenRegionsReadBackExactlyAtEverySize) {
    CKzDlgMosaic editor;
    Open(editor, 0, 0);
    editor.SetRects(EveryPercent());
    EXPECT_TRUE(SameRects(*editor.GetRects(), EveryPercent())) << "without an area";
    for (int width = 100; width <= 700; ++width) {
        // Varies the height separately from the width: 100 gives 300 and 101 gives 307. Neither
        // side goes below 100 pixels, so one percent is at least one pixel.
        const int height = 100 + (width * 7) % 500;
        editor.MoveWindow(0, 0, width, height);
        editor.SetRects(EveryPercent());
        ASSERT_TRUE(SameRects(*editor.GetRects(), EveryPercent())) << width << " x " << height;
    }
}

TEST_F(MosaicEditor, RegionsFollowThePictureWhenTheWindowChangesSize) {
    CKzDlgMosaic editor;
    Open(editor, 300, 200);
    editor.SetRects({RECT{20, 30, 50, 40}});
    Drag(editor, CPoint(31, 41), CPoint(151, 121));
    // In 300 by 200, 31 and 151 are 10.3 and 50.3 percent, and 41 and 121 are 20.5 and 60.5, which
    // round up to 21 and 61.
    const std::vector<RECT> read{RECT{20, 30, 50, 40}, RECT{10, 21, 50, 61}};
    EXPECT_TRUE(SameRects(*editor.GetRects(), read)) << "drawn to the nearest percent";
    editor.MoveWindow(0, 0, 600, 400);
    EXPECT_TRUE(SameRects(*editor.GetRects(), read));
    // The editor has to keep the exact position and not the rounded percent: 31 of 300 becomes 62
    // of 600, whereas 10 percent would put the edge at 60.
    EXPECT_EQ(PixelAt(editor, 62, 160), RGB(255, 0, 0)) << "the drawn region's left edge, twice as far";
    EXPECT_EQ(PixelAt(editor, 31, 80), RGB(0, 0, 0)) << "nothing left where it was drawn";
    EXPECT_EQ(PixelAt(editor, 120, 130), RGB(255, 0, 0)) << "the given region's left edge";
}

TEST_F(MosaicEditor, DrawsTheSnapshotAndFramesTheRegionsInRed) {
    // The snapshot is taller than the editor, then lower by different amounts, so it has to be
    // scaled both ways to cover the checked points.
    const struct { int snapshotHeight; } cases[] = {{400}, {140}, {100}};
    for (const auto& c : cases) {
        ASSERT_TRUE(test_support::WriteBitmapFile(MosaicSnapshotPath().GetString(), 320, c.snapshotHeight,
                                                  RGB(0, 128, 255)));
        CKzDlgMosaic editor;
        Open(editor, 300, 200);
        editor.Load("");
        editor.SetRects({RECT{10, 10, 50, 50}});
        // The region spans 30 to 150 and 20 to 100 pixels. The first point is inside it and shows
        // the snapshot, as regions are framed and not filled; the second is on its top edge.
        EXPECT_EQ(PixelAt(editor, 60, 60), RGB(0, 128, 255)) << c.snapshotHeight;
        EXPECT_EQ(PixelAt(editor, 60, 20), RGB(255, 0, 0)) << c.snapshotHeight;
    }
    DeleteFileA(MosaicSnapshotPath().GetString());
    CKzDlgMosaic withoutSnapshot;
    Open(withoutSnapshot, 300, 200);
    withoutSnapshot.Load("");
    EXPECT_EQ(PixelAt(withoutSnapshot, 150, 100), RGB(0, 0, 0));
}

// The editors scale their picture to the window: a dialog made larger leaves nothing of the old one.
TEST_F(MosaicEditor, BothEditorsPaintTheirWholeAreaAnewAfterASizeChange) {
    CKzDlgMosaic rectangles;
    CKzThemeDlgMosaicMORVA* grid = new CKzThemeDlgMosaicMORVA();
    for (CWnd* editor : {static_cast<CWnd*>(&rectangles), static_cast<CWnd*>(grid)}) {
        Open(*editor, 300, 200);
        // With nothing waiting beforehand, whatever is waiting after the move comes from the size
        // change alone. Windows by itself would invalidate just the newly uncovered strips, which
        // would not equal the whole area.
        ASSERT_FALSE(GetUpdateRect(*editor, nullptr, FALSE));
        editor->MoveWindow(0, 0, 400, 300, TRUE);
        const HRGN waiting = CreateRectRgn(0, 0, 0, 0);
        const HRGN whole = CreateRectRgn(0, 0, 400, 300);
        GetUpdateRgn(*editor, waiting, FALSE);
        EXPECT_TRUE(EqualRgn(waiting, whole));
        DeleteObject(waiting);
        DeleteObject(whole);
        editor->DestroyWindow();
    }
    grid->Release();
}

// The grid editor's element is its window: the tests make the window directly.
class MosaicGridEditor : public MosaicEditor {
  protected:
    void OpenGrid(int width, int height) {
        m_grid.reset(new CKzThemeDlgMosaicMORVA());
        Open(*m_grid, width, height);
    }
    // Releases the editor while the parent window still exists, since the base fixture's members
    // are destroyed later.
    void TearDown() override { m_grid.reset(); }

    struct SRelease {
        // The editor is reference counted, so the pointer gives up its reference instead of
        // deleting the object.
        void operator()(CKzThemeDlgMosaicMORVA* editor) const { editor->Release(); }
    };
    std::unique_ptr<CKzThemeDlgMosaicMORVA, SRelease> m_grid;
};

TEST_F(MosaicGridEditor, TheFirstPaintRecordsTheClientRectangle) {
    OpenGrid(200, 100);
    const std::optional<RECT> recorded = grid_layout_file::Read(grid_layout_file::DefaultPath());
    ASSERT_TRUE(recorded.has_value());
    EXPECT_TRUE(SameRects({*recorded}, {RECT{0, 0, 200, 100}}));
}

TEST_F(MosaicGridEditor, WithoutALayoutFileTheGivenRegionsSurviveTheFirstDrag) {
    const struct {
        const char* what;
        const char* file;
    } cases[] = {
        {"missing", nullptr}, {"short", "abc"}, {"empty rectangle", "\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0"}};
    for (const auto& c : cases) {
        m_grid.reset(new CKzThemeDlgMosaicMORVA());
        // Creates the window without Open, whose immediate paint would write a valid layout file.
        // The file has to be replaced between creation and the first paint.
        ASSERT_TRUE(
            m_grid->CreateEx(0, nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), &m_parent, 0));
        const std::string path = grid_layout_file::DefaultPath().GetString();
        DeleteFileA(path.c_str());
        if (c.file != nullptr) {
            // The length is given explicitly because the sixteen zero bytes would otherwise count
            // as an empty string.
            ASSERT_TRUE(test_support::WriteTextFile(path, std::string(c.file, c.file[0] == '\0' ? 16 : 3)));
        }
        m_grid->SetRects({RECT{20, 30, 50, 40}});
        m_grid->UpdateWindow();
        // In 200 by 100 a cell is 20 by 10 pixels, so this click paints the top left cell, ten
        // percent each way, and must leave the given region standing.
        Drag(*m_grid, CPoint(5, 5), CPoint(5, 5));
        EXPECT_TRUE(SameRects(*m_grid->GetRects(), {RECT{0, 0, 10, 10}, RECT{20, 30, 50, 40}})) << c.what;
    }
}

TEST_F(MosaicGridEditor, CellsAreJudgedInTheEditorsOwnAreaOnceItHasOne) {
    const std::vector<RECT> saved{RECT{20, 30, 50, 40}, RECT{60, 10, 80, 90}};
    const RECT previousAreas[] = {{0, 0, 400, 300}, {0, 0, 120, 60}, {7, 9, 207, 109}};
    for (const RECT& previous : previousAreas) {
        OpenGrid(200, 100);
        // After the first paint, which records this editor's own area.
        ASSERT_TRUE(grid_layout_file::Write(grid_layout_file::DefaultPath(), previous));
        m_grid->SetRects(saved);
        EXPECT_TRUE(SameRects(*m_grid->GetRects(), saved)) << previous.right;
    }
}

TEST_F(MosaicGridEditor, WithoutAnAreaOfItsOwnThePreviousEditorsAreaPlacesTheCells) {
    OpenGrid(0, 0);
    ASSERT_TRUE(grid_layout_file::Write(grid_layout_file::DefaultPath(), RECT{0, 0, 400, 300}));
    m_grid->SetRects({RECT{20, 30, 50, 40}});
    m_grid->MoveWindow(0, 0, 200, 100);
    m_grid->UpdateWindow();
    EXPECT_TRUE(SameRects(*m_grid->GetRects(), {RECT{20, 30, 50, 40}}));
    m_grid->MoveWindow(0, 0, 300, 200);
    m_grid->UpdateWindow();
    EXPECT_TRUE(SameRects(*m_grid->GetRects(), {RECT{20, 30, 50, 40}})) << "the cells follow the window";
    // At 300 by 200 a cell is 30 by 20 pixels, so this point is in column 2 and row 3, the first
    // cell of the region.
    EXPECT_EQ(PixelAt(*m_grid, 75, 65), CKzThemeDlgMosaicMORVA::kCellColour);
}

TEST_F(MosaicGridEditor, LeftDragsPaintCellsRightDragsClearThemAndBothStayInTheGrid) {
    OpenGrid(200, 100);
    Drag(*m_grid, CPoint(5, 5), CPoint(900, 700));
    EXPECT_TRUE(SameRects(*m_grid->GetRects(), {RECT{0, 0, 100, 100}}));
    // The negative x travels as a 16-bit word and has to be read as signed. It then stops at
    // column 0 and clears that column alone; read as 65496 it would clear the whole grid.
    Drag(*m_grid, CPoint(5, 5), CPoint(-40, 95), WM_RBUTTONDOWN, WM_RBUTTONUP, MK_RBUTTON);
    EXPECT_TRUE(SameRects(*m_grid->GetRects(), {RECT{10, 0, 100, 100}}));
    // Returns 1 although the grid has nothing to revoke, so the value does not mean that something
    // changed.
    EXPECT_EQ(m_grid->Revoke(), 1);
    EXPECT_TRUE(SameRects(*m_grid->GetRects(), {RECT{10, 0, 100, 100}})) << "nothing to take back";
    m_grid->DelAll();
    EXPECT_TRUE(m_grid->GetRects()->empty());
}

TEST_F(MosaicGridEditor, RegionsGivenWithoutAreaArePlacedOnceThereIsOne) {
    OpenGrid(0, 0);
    m_grid->SetRects({RECT{20, 30, 50, 40}});
    EXPECT_TRUE(SameRects(*m_grid->GetRects(), {RECT{20, 30, 50, 40}}));
    // A click while there is no area has no cell to belong to. It must neither paint one nor drop
    // the regions that are waiting to be placed.
    Drag(*m_grid, CPoint(0, 0), CPoint(0, 0));
    m_grid->MoveWindow(0, 0, 200, 100);
    m_grid->UpdateWindow();
    EXPECT_TRUE(SameRects(*m_grid->GetRects(), {RECT{20, 30, 50, 40}}));
}

TEST_F(MosaicGridEditor, PaintsSetCellsGreyOverTheSnapshot) {
    ASSERT_TRUE(test_support::WriteBitmapFile(MosaicSnapshotPath().GetString(), 320, 100, RGB(0, 128, 255)));
    OpenGrid(200, 100);
    m_grid->Load(MosaicSnapshotPath());
    Drag(*m_grid, CPoint(5, 5), CPoint(35, 5));
    // The drag covers columns 0 and 1 of the top row. The next point lies in an unset cell, and x
    // 40 is the border between columns 1 and 2.
    EXPECT_EQ(PixelAt(*m_grid, 25, 5), CKzThemeDlgMosaicMORVA::kCellColour);
    EXPECT_EQ(PixelAt(*m_grid, 55, 15), RGB(0, 128, 255));
    EXPECT_EQ(PixelAt(*m_grid, 40, 15), RGB(0, 0, 0)) << "a column line";
}

}  // namespace
