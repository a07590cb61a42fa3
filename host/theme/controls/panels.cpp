#include "host/theme/controls/panels.h"

#include <algorithm>

#include "host/theme/controls/stack_layout.h"
#include "host/theme/layout_attach_data.h"

namespace {
struct SCell {
    int row;
    int column;
    int rowSpan;
    int columnSpan;
};

SCell CellOf(IThemeElement& child, int rows, int columns) {
    const auto* place = dynamic_cast<const CLayoutAttachData*>(child.GetParentAttachData());
    SCell cell{0, 0, 1, 1};
    if (place != nullptr) {
        cell = {place->row, place->column, std::max(place->rowSpan, 1), std::max(place->columnSpan, 1)};
    }
    cell.row = std::clamp(cell.row, 0, rows - 1);
    cell.column = std::clamp(cell.column, 0, columns - 1);
    cell.rowSpan = std::min(cell.rowSpan, rows - cell.row);
    cell.columnSpan = std::min(cell.columnSpan, columns - cell.column);
    return cell;
}

int Sum(const std::vector<int>& lengths, int from, int count) {
    int total = 0;
    for (int i = from; i < from + count; ++i) {
        total += lengths[i];
    }
    return total;
}
}  // namespace

void CThemeGrid::Tracks(std::vector<layout::STrack>& rows, std::vector<layout::STrack>& columns) {
    if (!layout::ParseTracks(m_rowDefinitions.Get(), rows)) {
        layout::ParseTracks("", rows);
    }
    if (!layout::ParseTracks(m_columnDefinitions.Get(), columns)) {
        layout::ParseTracks("", columns);
    }
}

CSize CThemeGrid::MeasureOverride(CSize available) {
    std::vector<layout::STrack> rows;
    std::vector<layout::STrack> columns;
    Tracks(rows, columns);
    std::vector<int> rowWants(rows.size(), 0);
    std::vector<int> columnWants(columns.size(), 0);
    for (int i = 0; i < GetChildElementCount(); ++i) {
        IThemeElement* child = GetChildElement(i);
        const SCell cell = CellOf(*child, static_cast<int>(rows.size()), static_cast<int>(columns.size()));
        const CSize wants = child->Measure(available);
        if (cell.rowSpan == 1) {
            rowWants[cell.row] = std::max<int>(rowWants[cell.row], wants.cy);
        }
        if (cell.columnSpan == 1) {
            columnWants[cell.column] = std::max<int>(columnWants[cell.column], wants.cx);
        }
    }
    m_rowLengths = layout::DistributeTracks(rows, rowWants, available.cy);
    m_columnLengths = layout::DistributeTracks(columns, columnWants, available.cx);
    // Star tracks ask for what their content wants, not for the room they were offered.
    int width = 0;
    int height = 0;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        width += columns[i].kind == layout::STrack::EKind::Star ? columnWants[i] : m_columnLengths[i];
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        height += rows[i].kind == layout::STrack::EKind::Star ? rowWants[i] : m_rowLengths[i];
    }
    return CSize(width, height);
}

void CThemeGrid::ArrangeOverride(CRect inner) {
    std::vector<layout::STrack> rows;
    std::vector<layout::STrack> columns;
    Tracks(rows, columns);
    std::vector<int> rowWants(rows.size(), 0);
    std::vector<int> columnWants(columns.size(), 0);
    for (int i = 0; i < GetChildElementCount(); ++i) {
        IThemeElement* child = GetChildElement(i);
        const SCell cell = CellOf(*child, static_cast<int>(rows.size()), static_cast<int>(columns.size()));
        const CSize wants = child->GetDesiredSize();
        if (cell.rowSpan == 1) {
            rowWants[cell.row] = std::max<int>(rowWants[cell.row], wants.cy);
        }
        if (cell.columnSpan == 1) {
            columnWants[cell.column] = std::max<int>(columnWants[cell.column], wants.cx);
        }
    }
    m_rowLengths = layout::DistributeTracks(rows, rowWants, inner.Height());
    m_columnLengths = layout::DistributeTracks(columns, columnWants, inner.Width());
    for (int i = 0; i < GetChildElementCount(); ++i) {
        IThemeElement* child = GetChildElement(i);
        const SCell cell = CellOf(*child, static_cast<int>(rows.size()), static_cast<int>(columns.size()));
        const int left = inner.left + Sum(m_columnLengths, 0, cell.column);
        const int top = inner.top + Sum(m_rowLengths, 0, cell.row);
        child->Arrange(CRect(left, top, left + Sum(m_columnLengths, cell.column, cell.columnSpan),
                             top + Sum(m_rowLengths, cell.row, cell.rowSpan)));
    }
}

CSize CThemeStackPanel::MeasureOverride(CSize available) {
    return MeasureStackedChildren(*this, available, IsHorizontal());
}

void CThemeStackPanel::ArrangeOverride(CRect inner) {
    ArrangeStackedChildren(*this, inner, IsHorizontal());
}
