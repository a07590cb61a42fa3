#include "mosaic/mosaic_grid.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr double kHalf = 0.5;

struct SRun {
    int first;
    int last;
};

// A rectangle of cells still growing downwards.
struct SCellBlock {
    int first;
    int last;
    int top;
    int bottom;
};

int RoundedShare(int length, int index, int count) {
    return static_cast<int>(static_cast<double>(length) * index / count + kHalf);
}

// The cells, along one axis of count cells over extent pixels, whose centres lie in the span from .. to.
// A region read back from percent is off its cells' borders by a pixel or two either way, never by
// half a cell, so judging by the centres gives back the cells it was made of. A span that holds no
// centre takes the cell under its middle: a small region is kept, never dropped.
std::pair<int, int> CoveredCells(int from, int to, int extent, int count) {
    const auto [low, high] = std::minmax(from, to);
    const double cellsPerPixel = static_cast<double>(count) / extent;
    const auto first = static_cast<int>(std::ceil(low * cellsPerPixel - kHalf));
    const auto last = static_cast<int>(std::ceil(high * cellsPerPixel - kHalf)) - 1;
    if (first <= last) {
        return {first, last};
    }
    const auto middle = static_cast<int>(std::floor((low + high) * kHalf * cellsPerPixel));
    return {middle, middle};
}

}  // namespace

int CMosaicGrid::AcceptedCellCount(int configured) {
    return configured >= 1 && configured <= kMaxCells ? configured : kMaxCells;
}

CMosaicGrid::CMosaicGrid(int columns, int rows)
    : m_columns(AcceptedCellCount(columns)),
      m_rows(AcceptedCellCount(rows)),
      m_cells(static_cast<std::size_t>(m_columns * m_rows), false) {}

bool CMosaicGrid::IsSet(SMosaicCell cell) const {
    const SMosaicCell limited = Limited(cell);
    return limited == cell && m_cells[Index(cell)];
}

void CMosaicGrid::Fill(bool on) {
    std::fill(m_cells.begin(), m_cells.end(), on);
}

SMosaicCell CMosaicGrid::Limited(SMosaicCell cell) const {
    return SMosaicCell{std::clamp(cell.column, 0, m_columns - 1), std::clamp(cell.row, 0, m_rows - 1)};
}

void CMosaicGrid::SetRange(SMosaicCell first, SMosaicCell second, bool on) {
    first = Limited(first);
    second = Limited(second);
    const auto [left, right] = std::minmax(first.column, second.column);
    const auto [top, bottom] = std::minmax(first.row, second.row);
    for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column) {
            m_cells[Index({column, row})] = on;
        }
    }
}

void CMosaicGrid::UniteWith(const CMosaicGrid& other) {
    if (other.m_cells.size() != m_cells.size()) {
        return;
    }
    for (std::size_t i = 0; i < m_cells.size(); ++i) {
        m_cells[i] = m_cells[i] || other.m_cells[i];
    }
}

void CMosaicGrid::IntersectWith(const CMosaicGrid& other) {
    if (other.m_cells.size() != m_cells.size()) {
        return;
    }
    for (std::size_t i = 0; i < m_cells.size(); ++i) {
        m_cells[i] = m_cells[i] && other.m_cells[i];
    }
}

SMosaicCell CMosaicGrid::CellAt(CPoint point, CSize client) const {
    if (client.cx <= 0 || client.cy <= 0) {
        return SMosaicCell{};
    }
    const auto column = static_cast<int>(static_cast<double>(point.x) / client.cx * m_columns);
    const auto row = static_cast<int>(static_cast<double>(point.y) / client.cy * m_rows);
    return Limited(SMosaicCell{column, row});
}

RECT CMosaicGrid::RangeToPixels(SMosaicCell first, SMosaicCell second, CSize client) const {
    const auto [left, right] = std::minmax(first.column, second.column);
    const auto [top, bottom] = std::minmax(first.row, second.row);
    return RECT{RoundedShare(client.cx, left, m_columns), RoundedShare(client.cy, top, m_rows),
                RoundedShare(client.cx, right + 1, m_columns), RoundedShare(client.cy, bottom + 1, m_rows)};
}

std::vector<RECT> CMosaicGrid::ToRegions(CSize client) const {
    std::vector<RECT> regions;
    std::vector<SCellBlock> open;
    const auto close = [&](const SCellBlock& block) {
        regions.push_back(RangeToPixels({block.first, block.top}, {block.last, block.bottom}, client));
    };
    for (int row = 0; row < m_rows; ++row) {
        std::vector<SRun> runs;
        for (int column = 0; column < m_columns; ++column) {
            if (!m_cells[Index({column, row})]) {
                continue;
            }
            if (!runs.empty() && runs.back().last == column - 1) {
                runs.back().last = column;
            } else {
                runs.push_back(SRun{column, column});
            }
        }
        for (const SRun& run : runs) {
            const auto grows = std::find_if(open.begin(), open.end(), [&](const SCellBlock& block) {
                return block.first == run.first && block.last == run.last && block.bottom != row;
            });
            if (grows != open.end()) {
                grows->bottom = row;
            } else {
                open.push_back(SCellBlock{run.first, run.last, row, row});
            }
        }
        std::vector<SCellBlock> stillOpen;
        for (const SCellBlock& block : open) {
            if (block.bottom == row) {
                stillOpen.push_back(block);
            } else {
                close(block);
            }
        }
        open.swap(stillOpen);
    }
    for (const SCellBlock& block : open) {
        close(block);
    }
    return regions;
}

void CMosaicGrid::MarkRegions(const std::vector<RECT>& regions, CSize client) {
    if (client.cx <= 0 || client.cy <= 0) {
        return;
    }
    for (const RECT& region : regions) {
        const auto [left, right] = CoveredCells(region.left, region.right, client.cx, m_columns);
        const auto [top, bottom] = CoveredCells(region.top, region.bottom, client.cy, m_rows);
        SetRange({left, top}, {right, bottom}, true);
    }
}
