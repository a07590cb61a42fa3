#include "frame/mem_dc.h"

namespace {
constexpr WORD kBitsPerPixel = 32;
}  // namespace

CMemDC::CMemDC(CDC* target, const CRect& area) : m_target(target), m_area(area) {
    if (m_target == nullptr) {
        return;
    }
    if (m_area.IsRectNull()) {
        m_target->GetClipBox(&m_area);
    }
    if (m_target->IsPrinting() || !CreateOffScreen()) {
        // Borrowed: detached again before this object goes, so the target keeps its handle.
        Attach(m_target->GetSafeHdc());
    }
}

bool CMemDC::CreateOffScreen() {
    if (m_area.Width() <= 0 || m_area.Height() <= 0) {
        return false;
    }
    HDC memory = ::CreateCompatibleDC(nullptr);
    if (memory == nullptr) {
        return false;
    }
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = m_area.Width();
    // Negative: rows run top-down.
    info.bmiHeader.biHeight = -m_area.Height();
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = kBitsPerPixel;
    info.bmiHeader.biCompression = BI_RGB;
    void* pixels = nullptr;
    m_bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
    if (m_bitmap == nullptr) {
        ::DeleteDC(memory);
        return false;
    }
    m_previousBitmap = ::SelectObject(memory, m_bitmap);
    Attach(memory);
    SetViewportOrg(-m_area.left, -m_area.top);
    m_offScreen = true;
    return true;
}

CMemDC::~CMemDC() {
    if (!m_offScreen) {
        Detach();
        return;
    }
    m_target->BitBlt(m_area.left, m_area.top, m_area.Width(), m_area.Height(), this, m_area.left, m_area.top,
                     SRCCOPY);
    HDC memory = Detach();
    ::SelectObject(memory, m_previousBitmap);
    DeleteObject(m_bitmap);
    ::DeleteDC(memory);
}
