#include "mosaic/kz_dlg_mosaic.h"

#include <algorithm>
#include <utility>

#include "frame/mem_dc.h"
#include "mosaic/editor_window.h"
#include "mosaic/mosaic_percent.h"

namespace {

constexpr COLORREF kFrameColour = RGB(255, 0, 0);

}  // namespace

CSize CKzDlgMosaic::ClientSize() const {
    return mosaic_editor_window::ClientSizeOf(*this);
}

void CKzDlgMosaic::DelAll() {
    m_regions.clear();
    m_revokeFloor = 0;
    m_dragStart = CPoint();
    m_dragCurrent = CPoint();
    Refresh();
}

int CKzDlgMosaic::Revoke() {
    if (!CanRevoke()) {
        return 0;
    }
    m_regions.pop_back();
    m_dragStart = CPoint();
    m_dragCurrent = CPoint();
    Refresh();
    return CanRevoke() ? 1 : 0;
}

void CKzDlgMosaic::Load(CString) {
    m_snapshot.Load(MosaicSnapshotPath());
    CMosaicSnapshot::StartRepaintTimer(*this);
}

void CKzDlgMosaic::Refresh() {
    if (GetSafeHwnd() != nullptr) {
        InvalidateRect(nullptr, FALSE);
    }
}

std::vector<RECT>* CKzDlgMosaic::GetRects() {
    m_percentRegions.clear();
    for (const SPictureRegion& region : m_regions) {
        m_percentRegions.push_back(region.ToPercent());
    }
    return &m_percentRegions;
}

void CKzDlgMosaic::SetRects(std::vector<RECT> regions) {
    m_revokeFloor = static_cast<int>(regions.size());
    m_regions.clear();
    for (const RECT& region : regions) {
        m_regions.push_back(SPictureRegion::FromPercent(region));
    }
    Refresh();
}

RECT CKzDlgMosaic::DragRect() const {
    return RECT{std::min(m_dragStart.x, m_dragCurrent.x), std::min(m_dragStart.y, m_dragCurrent.y),
                std::max(m_dragStart.x, m_dragCurrent.x), std::max(m_dragStart.y, m_dragCurrent.y)};
}

void CKzDlgMosaic::OnPaint() {
    CPaintDC target(this);
    CRect client;
    GetClientRect(client);
    CMemDC memory(&target, client);
    m_snapshot.Draw(memory, client, kHiddenSnapshotRows, HALFTONE);
    const CBrush frame(kFrameColour);
    const CRect drag = DragRect();
    if (!drag.IsRectEmpty() && CanAddRegion()) {
        memory.FrameRect(&drag, &frame);
    }
    if (client.IsRectEmpty()) {
        return;
    }
    for (const SPictureRegion& region : m_regions) {
        const RECT pixels = region.ToPixels(client.Size());
        memory.FrameRect(&pixels, &frame);
    }
}

void CKzDlgMosaic::OnLeftButtonDown(CPoint point) {
    CRect client;
    GetClientRect(client);
    if (!client.PtInRect(point)) {
        return;
    }
    SetCapture();
    m_dragging = true;
    m_dragStart = point;
    m_dragCurrent = point;
}

void CKzDlgMosaic::OnMouseMove(UINT keys, CPoint point) {
    ::SetCursor(LoadCursorA(nullptr, IDC_ARROW));
    // Only a drag with the left button alone draws: another key or button held leaves it where it was.
    if (keys != MK_LBUTTON) {
        return;
    }
    CRect client;
    GetClientRect(client);
    if (client.PtInRect(point)) {
        m_dragCurrent = point;
    }
    Refresh();
}

void CKzDlgMosaic::OnLeftButtonUp() {
    ReleaseCapture();
    if (m_dragging) {
        m_dragging = false;
        const CRect drawn = DragRect();
        const CSize client = ClientSize();
        if (!drawn.IsRectEmpty() && CanAddRegion() && !IsEmptyArea(client)) {
            m_regions.push_back(SPictureRegion::FromPixels(drawn, client));
            if (m_listener != nullptr) {
                m_listener->OnRevokeState(CanRevoke() ? 1 : 0);
            }
        }
    }
    Refresh();
}

// The drag rectangle is in the old size's pixels: it would no longer sit on the region it drew.
void CKzDlgMosaic::OnSize() {
    if (!m_dragging) {
        m_dragStart = CPoint();
        m_dragCurrent = CPoint();
    }
    Refresh();
}

LRESULT CKzDlgMosaic::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT:
            OnPaint();
            return 0;
        case WM_LBUTTONDOWN:
            OnLeftButtonDown(CPoint(lParam));
            break;
        case WM_MOUSEMOVE:
            OnMouseMove(static_cast<UINT>(wParam), CPoint(lParam));
            break;
        case WM_LBUTTONUP:
            OnLeftButtonUp();
            break;
        case WM_SIZE:
            OnSize();
            break;
        case WM_TIMER:
            CMosaicSnapshot::OnTimer(*this, static_cast<UINT_PTR>(wParam));
            break;
        default:
            break;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}
