/*
 * Keeps the picture a mask editor paints under its regions and brings a newly loaded one to the
 * screen. The editor calls Load, then StartRepaintTimer, and passes its timer messages to OnTimer,
 * which paints at once. Draw may be called at any time, as it needs a loaded picture only for the
 * step after the black fill.
 */
#include "mosaic/mosaic_snapshot.h"

#include "contracts/kz_mosaic_ctrl.h"
#include "platform/data/data_environment.h"
#include "platform/window/scoped_select.h"
#include "platform/window/wnd.h"

namespace {

constexpr UINT_PTR kRepaintTimerId = 1;
constexpr UINT kRepaintDelayMs = 2;
constexpr COLORREF kNoPictureColour = RGB(0, 0, 0);

}  // namespace

CString MosaicSnapshotPath() {
    return CDataEnvironment::GetData()->GetPathTemp() + CString(kMosaicSnapshotFile);
}

bool CMosaicSnapshot::Load(const CString& path) {
    m_bitmap.DeleteObject();
    // Cleared along with the bitmap, so a failed load leaves no size of the former picture behind.
    m_size = CSize();
    if (path.IsEmpty() || !m_bitmap.LoadImage(path.GetString())) {
        return false;
    }
    m_size = m_bitmap.GetSize();
    return true;
}

void CMosaicSnapshot::Draw(CDC& target, const CRect& area, int hiddenBottomRows, int stretchMode) const {
    target.FillSolidRect(&area, kNoPictureColour);
    if (!IsLoaded() || m_size.cx <= 0 || m_size.cy <= 0) {
        return;
    }
    // A picture no taller than the hidden band is shown whole rather than not at all.
    const int shownRows = m_size.cy > hiddenBottomRows ? m_size.cy - hiddenBottomRows : m_size.cy;
    CDC source;
    if (!source.CreateCompatibleDC(&target)) {
        return;
    }
    // Declared after source and so destroyed before it: the selection ends while the device
    // context still exists.
    const ScopedSelect selected(source, m_bitmap);
    target.SetStretchBltMode(stretchMode);
    // With 480 rows and a hidden band of 20, the upper 460 are stretched to the full height of the
    // area.
    target.StretchBlt(area.left, area.top, area.Width(), area.Height(), &source, 0, 0, m_size.cx, shownRows,
                      SRCCOPY);
}

void CMosaicSnapshot::StartRepaintTimer(CWnd& editor) {
    if (editor.GetSafeHwnd() != nullptr) {
        editor.SetTimer(kRepaintTimerId, kRepaintDelayMs);
    }
}

bool CMosaicSnapshot::OnTimer(CWnd& editor, UINT_PTR timerId) {
    if (timerId != kRepaintTimerId) {
        return false;
    }
    editor.Invalidate(FALSE);
    editor.UpdateWindow();
    // A Windows timer repeats until it is killed; this makes it fire once.
    editor.KillTimer(kRepaintTimerId);
    return true;
}
