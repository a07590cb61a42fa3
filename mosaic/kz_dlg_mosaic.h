#pragma once
#include <vector>

#include "contracts/kz_mosaic_ctrl.h"
#include "mosaic/mosaic_percent.h"
#include "mosaic/mosaic_snapshot.h"
#include "platform/window/wnd.h"

// The rectangle mask editor: a child window showing the channel snapshot, over which the operator
// drags up to kMaxDrawnRegions rectangles, framed in red. Regions are kept on the picture, not on the
// window's pixels: they follow it when the window changes size, and opening and saving an unedited mask
// gives back exactly the regions given. UI thread.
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
    bool CanRevoke() const { return m_revokeFloor < static_cast<int>(m_regions.size()); }
    bool CanAddRegion() const { return static_cast<int>(m_regions.size()) < kMaxDrawnRegions; }
    RECT DragRect() const;
    void OnPaint();
    void OnLeftButtonDown(CPoint point);
    void OnMouseMove(UINT keys, CPoint point);
    void OnLeftButtonUp();
    void OnSize();

    CMosaicSnapshot m_snapshot;
    bool m_dragging = false;
    CPoint m_dragStart;
    CPoint m_dragCurrent;
    std::vector<SPictureRegion> m_regions;
    // Regions given by SetRects; Revoke never takes them back.
    int m_revokeFloor = 0;
    IKzMsgMosaicCtrl* m_listener = nullptr;
    std::vector<RECT> m_percentRegions;
};
