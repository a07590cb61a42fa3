#include "mosaic/kz_theme_dlg_mosaic_morva.h"

#include <utility>

#include "frame/mem_dc.h"
#include "mosaic/editor_window.h"
#include "mosaic/grid_layout_file.h"
#include "mosaic/mosaic_percent.h"
#include "platform/data/data_environment.h"
#include "platform/window/scoped_select.h"

namespace {

constexpr char kGridSection[] = "Mosaic";
constexpr char kColumnsKey[] = "GridX";
constexpr char kRowsKey[] = "GridY";
constexpr COLORREF kDragOutlineColour = RGB(255, 0, 0);
constexpr float kHalf = 0.5F;

CMosaicGrid ConfiguredGrid() {
    const CDataEnvironment* environment = CDataEnvironment::GetData();
    return CMosaicGrid(environment->GetIniData(kGridSection, kColumnsKey, CMosaicGrid::kDefaultCells),
                       environment->GetIniData(kGridSection, kRowsKey, CMosaicGrid::kDefaultCells));
}

}  // namespace

CKzThemeDlgMosaicMORVA::CKzThemeDlgMosaicMORVA() : m_committed(ConfiguredGrid()), m_scratch(m_committed) {
    SetElementWnd(this);
}

int CKzThemeDlgMosaicMORVA::CreateElement(IThemeElement* parent) {
    const int result = CThemeControlContent::CreateElement(parent);
    mosaic_editor_window::Ensure(*this, *this);
    UpdateLayout();
    return result;
}

// The window goes with the dialog's window, or with this object, whichever is first.
int CKzThemeDlgMosaicMORVA::DestroyElement() {
    return CThemeControlContent::DestroyElement();
}

void CKzThemeDlgMosaicMORVA::Arrange(CRect rect) {
    CThemeControlContent::Arrange(rect);
    mosaic_editor_window::Place(*this, *this);
}

CSize CKzThemeDlgMosaicMORVA::OwnClientSize() const {
    return mosaic_editor_window::ClientSizeOf(*this);
}

void CKzThemeDlgMosaicMORVA::DelAll() {
    m_pendingPercent.clear();
    m_hasPending = false;
    m_committed.Fill(false);
    Refresh();
}

void CKzThemeDlgMosaicMORVA::Load(CString path) {
    m_snapshot.Load(path);
    CMosaicSnapshot::StartRepaintTimer(*this);
}

void CKzThemeDlgMosaicMORVA::Refresh() {
    if (GetSafeHwnd() != nullptr) {
        InvalidateRect(nullptr, FALSE);
    }
}

std::vector<RECT>* CKzThemeDlgMosaicMORVA::GetRects() {
    if (m_hasPending) {
        m_percentRegions = m_pendingPercent;
        return &m_percentRegions;
    }
    if (!PixelsToPercent(Regions(), GridArea(), m_percentRegions)) {
        m_percentRegions.clear();
    }
    return &m_percentRegions;
}

// The cells are judged in this editor's own area once it has one. Before that, the previous editor's
// area stands in for it, when it left a usable one; without either, the regions wait for the first
// paint with an area.
void CKzThemeDlgMosaicMORVA::SetRects(std::vector<RECT> regions) {
    const CSize own = OwnClientSize();
    std::optional<RECT> area;
    if (!IsEmptyArea(own)) {
        area = RECT{0, 0, own.cx, own.cy};
    } else {
        area = grid_layout_file::Read(grid_layout_file::DefaultPath());
        if (area.has_value() && !grid_layout_file::IsClientArea(*area)) {
            area.reset();
        }
    }
    if (!area.has_value()) {
        m_pendingPercent = std::move(regions);
        m_hasPending = true;
        return;
    }
    m_clientRect = *area;
    PlaceOnGrid(regions);
    Refresh();
}

void CKzThemeDlgMosaicMORVA::PlaceOnGrid(const std::vector<RECT>& percent) {
    std::vector<RECT> pixels;
    if (PercentToPixels(percent, GridArea(), pixels)) {
        m_committed.MarkRegions(pixels, GridArea());
    }
}

std::vector<RECT> CKzThemeDlgMosaicMORVA::Regions() const {
    return m_committed.ToRegions(GridArea());
}

void CKzThemeDlgMosaicMORVA::OnPaint() {
    CPaintDC target(this);
    CRect client;
    GetClientRect(client);
    m_clientRect = client;
    if (m_layoutFileDue) {
        // Once per editor, whether or not the file could be written.
        grid_layout_file::Write(grid_layout_file::DefaultPath(), client);
        m_layoutFileDue = false;
    }
    if (m_hasPending && !client.IsRectEmpty()) {
        m_hasPending = false;
        PlaceOnGrid(std::exchange(m_pendingPercent, {}));
    }
    CMemDC memory(&target, client);
    m_snapshot.Draw(memory, client, 0, HALFTONE);
    PaintGridLines(memory, client);
    PaintCells(memory);
}

void CKzThemeDlgMosaicMORVA::PaintGridLines(CDC& dc, const CRect& client) const {
    if (client.IsRectEmpty()) {
        return;
    }
    // The context's default pen: one black pixel. Columns truncate, rows round.
    const float columnWidth = static_cast<float>(client.Width()) / m_committed.Columns();
    const float rowHeight = static_cast<float>(client.Height()) / m_committed.Rows();
    for (int i = 0; i < m_committed.Columns(); ++i) {
        const auto x = static_cast<int>(static_cast<float>(i) * columnWidth);
        dc.MoveTo(x, 0);
        dc.LineTo(x, client.bottom);
    }
    for (int i = 0; i < m_committed.Rows(); ++i) {
        const auto y = static_cast<int>(static_cast<float>(i) * rowHeight + kHalf);
        dc.MoveTo(0, y);
        dc.LineTo(client.right, y);
    }
}

void CKzThemeDlgMosaicMORVA::PaintCells(CDC& dc) const {
    const CBrush cells(kCellColour);
    if (m_dragMode == EDragMode::None) {
        for (const RECT& region : Regions()) {
            dc.FillRect(&region, &cells);
        }
        return;
    }
    CMosaicGrid preview = m_committed;
    if (m_dragMode == EDragMode::Setting) {
        preview.UniteWith(m_scratch);
    } else {
        preview.IntersectWith(m_scratch);
    }
    for (const RECT& region : preview.ToRegions(GridArea())) {
        dc.FillRect(&region, &cells);
    }
    const CPen outline(PS_DOT, 1, kDragOutlineColour);
    const ScopedSelect pen(dc, outline);
    const ScopedSelect brush(dc, GetStockObject(NULL_BRUSH));
    const CRect range = m_committed.RangeToPixels(m_dragStart, m_dragCurrent, GridArea());
    dc.Rectangle(&range);
}

void CKzThemeDlgMosaicMORVA::OnButtonDown(CPoint point, EDragMode mode) {
    if (CRect(m_clientRect).PtInRect(point)) {
        SetCapture();
        m_dragging = true;
        m_dragMode = mode;
        const bool setting = mode == EDragMode::Setting;
        m_scratch.Fill(!setting);
        m_dragStart = m_committed.CellAt(point, GridArea());
        m_dragCurrent = m_dragStart;
        m_scratch.SetRange(m_dragStart, m_dragCurrent, setting);
    }
    Refresh();
}

void CKzThemeDlgMosaicMORVA::MarkDraggedRange(bool setting) {
    m_scratch.Fill(!setting);
    m_scratch.SetRange(m_dragStart, m_dragCurrent, setting);
}

void CKzThemeDlgMosaicMORVA::OnMouseMove(CPoint point) {
    if (!m_dragging) {
        return;
    }
    ::SetCursor(LoadCursorA(nullptr, IDC_ARROW));
    m_dragCurrent = m_committed.CellAt(point, GridArea());
    if (m_dragMode != EDragMode::None) {
        MarkDraggedRange(m_dragMode == EDragMode::Setting);
    }
    Refresh();
}

// Which button went up decides, not the mode the drag began with.
void CKzThemeDlgMosaicMORVA::OnButtonUp(CPoint point, bool setting) {
    ReleaseCapture();
    if (m_dragging) {
        m_dragging = false;
        m_dragCurrent = m_committed.CellAt(point, GridArea());
        MarkDraggedRange(setting);
        if (setting) {
            m_committed.UniteWith(m_scratch);
        } else {
            m_committed.IntersectWith(m_scratch);
        }
    }
    m_dragMode = EDragMode::None;
    Refresh();
}

LRESULT CKzThemeDlgMosaicMORVA::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT:
            OnPaint();
            return 0;
        case WM_LBUTTONDOWN:
            OnButtonDown(CPoint(lParam), EDragMode::Setting);
            break;
        case WM_RBUTTONDOWN:
            OnButtonDown(CPoint(lParam), EDragMode::Clearing);
            break;
        case WM_MOUSEMOVE:
            OnMouseMove(CPoint(lParam));
            break;
        case WM_LBUTTONUP:
            OnButtonUp(CPoint(lParam), true);
            break;
        case WM_RBUTTONUP:
            OnButtonUp(CPoint(lParam), false);
            break;
        case WM_TIMER:
            CMosaicSnapshot::OnTimer(*this, static_cast<UINT_PTR>(wParam));
            break;
        case WM_SIZE:
            // The picture is scaled to the window: a new size is drawn anew, not only where it grew.
            Refresh();
            break;
        default:
            break;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}
