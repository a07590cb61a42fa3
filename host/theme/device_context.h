#pragma once
#include "platform/window/dc.h"
#include "platform/window/win32.h"

// The one place where the framework reaches through the window layer's device-context class.
inline HDC HandleOf(CDC& dc) {
    return dc.GetSafeHdc();
}
inline HDC HandleOf(CDC* dc) {
    return dc != nullptr ? dc->GetSafeHdc() : nullptr;
}

// A device-context object that borrows a handle for one paint pass.
class CBorrowedDC {
  public:
    explicit CBorrowedDC(HDC handle) { m_dc.Attach(handle); }
    ~CBorrowedDC() { m_dc.Detach(); }
    CBorrowedDC(const CBorrowedDC&) = delete;
    CBorrowedDC& operator=(const CBorrowedDC&) = delete;
    CDC* Get() { return &m_dc; }

  private:
    CDC m_dc;
};

inline void FillSolid(HDC dc, const RECT& area, COLORREF colour) {
    const COLORREF previous = SetBkColor(dc, colour);
    ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &area, nullptr, 0, nullptr);
    SetBkColor(dc, previous);
}
