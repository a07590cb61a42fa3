#pragma once
#include <vector>

#include "platform/window/geometry.h"
#include "platform/window/win32.h"

// A cell of the grid: column and row, each inside the grid once it came from a point or a region.
struct SMosaicCell {
    int column = 0;
    int row = 0;
    bool operator==(const SMosaicCell& other) const { return column == other.column && row == other.row; }
};

// The on/off cells of the grid mask editor, and the arithmetic between cells and client pixels. Cells
// are kept row by row; a grid is never empty. Plain value type, no window.
class CMosaicGrid {
  public:
    static constexpr int kMaxCells = 20;
    static constexpr int kDefaultCells = 10;

    // A configured count outside 1 .. kMaxCells gives kMaxCells.
    static int AcceptedCellCount(int configured);

    CMosaicGrid(int columns, int rows);

    int Columns() const { return m_columns; }
    int Rows() const { return m_rows; }
    bool IsSet(SMosaicCell cell) const;
    void Fill(bool on);
    // Every cell between the two corners, in either order, after limiting both to the grid.
    void SetRange(SMosaicCell first, SMosaicCell second, bool on);
    void UniteWith(const CMosaicGrid& other);
    void IntersectWith(const CMosaicGrid& other);

    // The cell under a client point; points outside the client area give the nearest cell. An empty
    // client area gives cell 0, 0.
    SMosaicCell CellAt(CPoint point, CSize client) const;
    // The pixels a range of cells covers, corners in either order.
    RECT RangeToPixels(SMosaicCell first, SMosaicCell second, CSize client) const;
    // Rectangles of set cells: runs of a row, merged down across consecutive rows with the same columns.
    std::vector<RECT> ToRegions(CSize client) const;
    // Turns on the cells whose centres each region (client pixels) covers; a region too small to cover
    // a centre turns on the cell under its middle.
    void MarkRegions(const std::vector<RECT>& regions, CSize client);

    bool operator==(const CMosaicGrid& other) const = default;

  private:
    int Index(SMosaicCell cell) const { return cell.row * m_columns + cell.column; }
    SMosaicCell Limited(SMosaicCell cell) const;

    int m_columns;
    int m_rows;
    std::vector<bool> m_cells;
};
