#pragma once
#include "platform/window/dc.h"
#include "platform/window/geometry.h"
#include "platform/window/win32.h"

// An off-screen device context for flicker-free painting: made on the stack in a paint handler, drawn
// into in the target's own coordinates, and copied to the target when it goes out of scope. A printer,
// or an area too small for a bitmap, is drawn on directly.
class CMemDC : public CDC {
  public:
    // An empty area stands for the target's clip box.
    CMemDC(CDC* target, const CRect& area = CRect(0, 0, 0, 0));
    CMemDC(const CMemDC&) = delete;
    CMemDC& operator=(const CMemDC&) = delete;
    ~CMemDC() override;

    bool IsOffScreen() const { return m_offScreen; }

  private:
    bool CreateOffScreen();

    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_previousBitmap = nullptr;
    CDC* m_target;
    CRect m_area;
    bool m_offScreen = false;
};
