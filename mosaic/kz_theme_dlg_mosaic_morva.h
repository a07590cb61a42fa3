#pragma once
#include <vector>

#include "contracts/kz_mosaic_ctrl.h"
#include "frame/theme_templates.h"
#include "mosaic/mosaic_grid.h"
#include "mosaic/mosaic_snapshot.h"
#include "platform/window/wnd.h"

// The grid mask editor: a child window showing the whole channel snapshot under a grid of cells that
// the operator paints on with a left-button drag and off with a right-button drag. The set cells become
// the regions: runs per row, merged downwards. Its first paint leaves its client rectangle in the
// layout file, from which the next editor places the regions it is given on the grid. The element and
// its window are one object, owned by the dialog's element tree through its reference count. UI thread.
class CKzThemeDlgMosaicMORVA : public CWnd,
                               public CThemeControlContent<CKzThemeDlgMosaicMORVA, IThemeControlContent>,
                               public IKzMosaicCtrl {
  public:
    static constexpr COLORREF kCellColour = RGB(0x6F, 0x6F, 0x6F);

    CKzThemeDlgMosaicMORVA();
    ~CKzThemeDlgMosaicMORVA() override = default;

    int CreateElement(IThemeElement* parent) override;
    int DestroyElement() override;
    void Arrange(CRect rect) override;

    // Stored, never called: the grid has nothing to take back.
    void SetMsg(IKzMsgMosaicCtrl* listener) override { m_listener = listener; }
    void ResetSelection() override {}
    void DelAll() override;
    int Revoke() override { return 1; }
    void Load(CString path) override;
    void Refresh() override;
    std::vector<RECT>* GetRects() override;
    void SetRects(std::vector<RECT> regions) override;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    enum class EDragMode { None, Setting, Clearing };

    CSize OwnClientSize() const;
    CSize GridArea() const { return CRect(m_clientRect).Size(); }
    // Turns on the cells of regions given in percent, judged in the grid's area.
    void PlaceOnGrid(const std::vector<RECT>& percent);
    // The set cells as rectangles in the grid's area: they follow the window when it changes size.
    std::vector<RECT> Regions() const;
    void OnPaint();
    void PaintGridLines(CDC& dc, const CRect& client) const;
    void PaintCells(CDC& dc) const;
    void OnButtonDown(CPoint point, EDragMode mode);
    void OnMouseMove(CPoint point);
    void OnButtonUp(CPoint point, bool setting);
    void MarkDraggedRange(bool setting);

    CMosaicSnapshot m_snapshot;
    bool m_dragging = false;
    bool m_layoutFileDue = true;
    // Regions given while neither this window nor the previous editor had an area, kept in percent until
    // there is one.
    std::vector<RECT> m_pendingPercent;
    bool m_hasPending = false;
    // The area the cells are judged in: refreshed at every paint; before the first, the one SetRects used.
    RECT m_clientRect{0, 0, 0, 0};
    SMosaicCell m_dragStart;
    SMosaicCell m_dragCurrent;
    CMosaicGrid m_committed;
    CMosaicGrid m_scratch;
    EDragMode m_dragMode = EDragMode::None;
    IKzMsgMosaicCtrl* m_listener = nullptr;
    std::vector<RECT> m_percentRegions;
};
