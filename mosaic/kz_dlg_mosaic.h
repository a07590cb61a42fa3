#pragma once
#include <vector>

#include "contracts/kz_mosaic_ctrl.h"
#include "mosaic/mosaic_snapshot.h"
#include "platform/window/wnd.h"

// The rectangle mask editor: a child window showing the channel snapshot, over which the operator
// drags up to kMaxDrawnRegions rectangles, framed in red. Regions are kept in client pixels. A region
// list given while the window has no area yet stays in percent until the window has one, so that none
// is lost. UI thread.
class CKzDlgMosaic : public CWnd, public IKzMosaicCtrl {
  public:
    static constexpr int kMaxDrawnRegions = 20;
    // The bottom rows of the snapshot hold the recorder's caption band, which the editor leaves out.
    static constexpr int kHiddenSnapshotRows = 140;

    CKzDlgMosaic() = default;
    ~CKzDlgMosaic() override = default;

    void SetMsg(IKzMsgMosaicCtrl* listener) override { m_listener = listener; }
    void ResetSelection() override {}
    void DelAll() override;
    int Revoke() override;
    // The path is not used: the snapshot is always the one in the client's temporary folder.
    void Load(CString path) override;
    void Refresh() override;
    std::vector<RECT>* GetRects() override;
    void SetRects(std::vector<RECT> regions) override;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    CSize ClientSize() const;
    // Converts regions still held in percent once the window has an area.
    void ResolvePercentRegions();
    bool CanRevoke() const { return m_revokeFloor < static_cast<int>(m_regions.size()); }
    bool CanAddRegion() const { return static_cast<int>(m_regions.size()) < kMaxDrawnRegions; }
    RECT DragRect() const;
    void OnPaint();
    void OnLeftButtonDown(CPoint point);
    void OnMouseMove(UINT keys, CPoint point);
    void OnLeftButtonUp();

    CMosaicSnapshot m_snapshot;
    bool m_dragging = false;
    CPoint m_dragStart;
    CPoint m_dragCurrent;
    std::vector<RECT> m_regions;
    bool m_regionsInPercent = false;
    // The client size the pixel regions were last read back with, for a read while the area is empty.
    CSize m_lastClientSize;
    // Regions given by SetRects; Revoke never takes them back.
    int m_revokeFloor = 0;
    IKzMsgMosaicCtrl* m_listener = nullptr;
    std::vector<RECT> m_percentRegions;
};
