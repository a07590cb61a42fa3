/*
 * Wraps a GDI device context held in m_hDC and forwards drawing calls to it. The base class owns
 * its handle and ends it with DeleteDC, which suits memory contexts. The paint, client and window
 * variants borrow theirs from a window, so their destructors give it back the matching way and
 * detach it before the base destructor runs. Setters mostly return the previous value, which lets
 * a caller restore it afterwards.
 */
#include "platform/window/dc.h"

#include <cstring>
#include <utility>

#include "platform/window/wnd.h"

CDC::~CDC() {
    DeleteDC();
}

// Takes ownership and deletes the context held before. A null handle is refused and leaves the
// current one in place.
BOOL CDC::Attach(HDC dc) {
    if (dc == nullptr) {
        return FALSE;
    }
    DeleteDC();
    m_hDC = dc;
    return TRUE;
}

// Hands the context to the caller, who must then release or delete it.
HDC CDC::Detach() {
    return std::exchange(m_hDC, nullptr);
}

BOOL CDC::CreateCompatibleDC(CDC* dc) {
    // Without a source the new context matches the screen. It is created before Attach deletes the
    // old one, so `dc` may be this same object.
    return Attach(::CreateCompatibleDC(dc != nullptr ? dc->GetSafeHdc() : nullptr));
}

BOOL CDC::DeleteDC() {
    // Cleared before deleting, so a second call finds nothing and returns FALSE.
    HDC dc = Detach();
    return dc != nullptr && ::DeleteDC(dc);
}

// Returns the object selected before. Select that one back before deleting `object`, as GDI does
// not delete an object that is still selected. Passing back a null result does nothing.
HGDIOBJ CDC::SelectObject(HGDIOBJ object) {
    return m_hDC != nullptr && object != nullptr ? ::SelectObject(m_hDC, object) : nullptr;
}

HGDIOBJ CDC::SelectObject(const CGdiObject* object) {
    return object != nullptr ? SelectObject(object->GetSafeHandle()) : nullptr;
}

int CDC::SaveDC() {
    return ::SaveDC(m_hDC);
}

// `saved` is the number SaveDC returned, or a negative count back from the latest, such as -1.
BOOL CDC::RestoreDC(int saved) {
    return ::RestoreDC(m_hDC, saved);
}

// A null region removes the clipping altogether.
int CDC::SelectClipRgn(const CRgn* region) {
    return ::SelectClipRgn(m_hDC, region != nullptr ? static_cast<HRGN>(*region) : nullptr);
}

int CDC::SelectClipRgn(const CRgn* region, int mode) {
    // Here a null region is valid with RGN_COPY only, where it removes the clipping.
    return ::ExtSelectClipRgn(m_hDC, region != nullptr ? static_cast<HRGN>(*region) : nullptr, mode);
}

int CDC::ExcludeClipRect(int left, int top, int right, int bottom) {
    return ::ExcludeClipRect(m_hDC, left, top, right, bottom);
}

int CDC::ExcludeClipRect(LPCRECT rect) {
    return ExcludeClipRect(rect->left, rect->top, rect->right, rect->bottom);
}

int CDC::IntersectClipRect(int left, int top, int right, int bottom) {
    return ::IntersectClipRect(m_hDC, left, top, right, bottom);
}

int CDC::IntersectClipRect(LPCRECT rect) {
    return IntersectClipRect(rect->left, rect->top, rect->right, rect->bottom);
}

int CDC::GetClipBox(LPRECT rect) const {
    return ::GetClipBox(m_hDC, rect);
}

CPoint CDC::SetViewportOrg(int x, int y) {
    CPoint previous;
    ::SetViewportOrgEx(m_hDC, x, y, &previous);
    return previous;
}

COLORREF CDC::SetTextColor(COLORREF colour) {
    return ::SetTextColor(m_hDC, colour);
}

COLORREF CDC::GetTextColor() const {
    return ::GetTextColor(m_hDC);
}

COLORREF CDC::SetBkColor(COLORREF colour) {
    return ::SetBkColor(m_hDC, colour);
}

COLORREF CDC::GetBkColor() const {
    return ::GetBkColor(m_hDC);
}

int CDC::SetBkMode(int mode) {
    return ::SetBkMode(m_hDC, mode);
}

int CDC::GetBkMode() const {
    return ::GetBkMode(m_hDC);
}

int CDC::SetROP2(int mode) {
    return ::SetROP2(m_hDC, mode);
}

// Decides how StretchBlt merges the pixels it drops when shrinking a picture.
int CDC::SetStretchBltMode(int mode) {
    return ::SetStretchBltMode(m_hDC, mode);
}

UINT CDC::SetTextAlign(UINT flags) {
    return ::SetTextAlign(m_hDC, flags);
}

CPoint CDC::MoveTo(int x, int y) {
    CPoint previous;
    ::MoveToEx(m_hDC, x, y, &previous);
    return previous;
}

BOOL CDC::LineTo(int x, int y) {
    return ::LineTo(m_hDC, x, y);
}

BOOL CDC::Polyline(const POINT* points, int count) {
    return ::Polyline(m_hDC, points, count);
}

BOOL CDC::Polygon(const POINT* points, int count) {
    return ::Polygon(m_hDC, points, count);
}

BOOL CDC::Rectangle(int left, int top, int right, int bottom) {
    return ::Rectangle(m_hDC, left, top, right, bottom);
}

BOOL CDC::Rectangle(LPCRECT rect) {
    return Rectangle(rect->left, rect->top, rect->right, rect->bottom);
}

BOOL CDC::RoundRect(int left, int top, int right, int bottom, int corner_width, int corner_height) {
    return ::RoundRect(m_hDC, left, top, right, bottom, corner_width, corner_height);
}

BOOL CDC::Ellipse(int left, int top, int right, int bottom) {
    return ::Ellipse(m_hDC, left, top, right, bottom);
}

BOOL CDC::Ellipse(LPCRECT rect) {
    return Ellipse(rect->left, rect->top, rect->right, rect->bottom);
}

COLORREF CDC::SetPixel(int x, int y, COLORREF colour) {
    return ::SetPixel(m_hDC, x, y, colour);
}

COLORREF CDC::GetPixel(int x, int y) const {
    return ::GetPixel(m_hDC, x, y);
}

// Draws no characters; the opaque option alone fills the rectangle, which saves creating a brush.
// The background colour stays at `colour` afterwards, so later opaque text uses it unless the
// caller sets it back.
void CDC::FillSolidRect(LPCRECT rect, COLORREF colour) {
    ::SetBkColor(m_hDC, colour);
    ::ExtTextOutA(m_hDC, 0, 0, ETO_OPAQUE, rect, nullptr, 0, nullptr);
}

void CDC::FillSolidRect(int x, int y, int width, int height, COLORREF colour) {
    // The right and bottom edges are exclusive. A width or height of -1 therefore covers the one
    // column or row just before the start, which Draw3dRect uses.
    const CRect rect(x, y, x + width, y + height);
    FillSolidRect(&rect, colour);
}

void CDC::FillRect(LPCRECT rect, const CBrush* brush) {
    if (brush != nullptr) {
        FillRect(rect, static_cast<HBRUSH>(*brush));
    }
}

void CDC::FillRect(LPCRECT rect, HBRUSH brush) {
    ::FillRect(m_hDC, rect, brush);
}

void CDC::FrameRect(LPCRECT rect, const CBrush* brush) {
    if (brush != nullptr) {
        FrameRect(rect, static_cast<HBRUSH>(*brush));
    }
}

void CDC::FrameRect(LPCRECT rect, HBRUSH brush) {
    ::FrameRect(m_hDC, rect, brush);
}

void CDC::Draw3dRect(LPCRECT rect, COLORREF top_left, COLORREF bottom_right) {
    Draw3dRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, top_left,
               bottom_right);
}

// Stays inside the given size. At (10, 10) with 20 by 8, the top line covers x 10 to 28 and the
// left line y 10 to 16. The right line is column 29 and the bottom line row 17, both at full
// length, so the top right and bottom left corners get `bottom_right`.
void CDC::Draw3dRect(int x, int y, int width, int height, COLORREF top_left, COLORREF bottom_right) {
    FillSolidRect(x, y, width - 1, 1, top_left);
    FillSolidRect(x, y, 1, height - 1, top_left);
    // Starts at the exclusive edge and goes back by one: from x + width to x + width - 1.
    FillSolidRect(x + width, y, -1, height, bottom_right);
    FillSolidRect(x, y + height, width, -1, bottom_right);
}

// `count` is in bytes, so a two-byte character counts as 2.
BOOL CDC::TextOut(int x, int y, const char* text, int count) {
    return text != nullptr && ::TextOutA(m_hDC, x, y, text, count);
}

BOOL CDC::TextOut(int x, int y, const CString& text) {
    return TextOut(x, y, text, text.GetLength());
}

// With DT_CALCRECT the call draws nothing and changes `rect` to the size needed, so pass a copy if
// the original is still wanted.
int CDC::DrawText(const char* text, int count, LPRECT rect, UINT format) {
    return text != nullptr ? ::DrawTextA(m_hDC, text, count, rect, format) : 0;
}

int CDC::DrawText(const CString& text, LPRECT rect, UINT format) {
    return DrawText(text, text.GetLength(), rect, format);
}

BOOL CDC::ExtTextOut(int x, int y, UINT options, LPCRECT rect, const char* text, UINT count, const INT* dx) {
    return ::ExtTextOutA(m_hDC, x, y, options, rect, text, count, dx);
}

BOOL CDC::ExtTextOut(int x, int y, UINT options, LPCRECT rect, const CString& text, const INT* dx) {
    return ExtTextOut(x, y, options, rect, text, static_cast<UINT>(text.GetLength()), dx);
}

CSize CDC::GetTextExtent(const char* text, int count) const {
    CSize size;
    if (text != nullptr) {
        ::GetTextExtentPoint32A(m_hDC, text, count, &size);
    }
    return size;
}

CSize CDC::GetTextExtent(const CString& text) const {
    return GetTextExtent(text, text.GetLength());
}

BOOL CDC::GetTextMetrics(TEXTMETRICA* metrics) const {
    return ::GetTextMetricsA(m_hDC, metrics);
}

// `source` may be null for raster operations that read no source, such as PATCOPY or BLACKNESS.
BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* source, int source_x, int source_y, DWORD rop) {
    return ::BitBlt(m_hDC, x, y, width, height, source != nullptr ? source->GetSafeHdc() : nullptr, source_x,
                    source_y, rop);
}

BOOL CDC::StretchBlt(int x, int y, int width, int height, CDC* source, int source_x, int source_y,
                     int source_width, int source_height, DWORD rop) {
    return ::StretchBlt(m_hDC, x, y, width, height, source != nullptr ? source->GetSafeHdc() : nullptr,
                        source_x, source_y, source_width, source_height, rop);
}

BOOL CDC::PatBlt(int x, int y, int width, int height, DWORD rop) {
    return ::PatBlt(m_hDC, x, y, width, height, rop);
}

// Belongs in the handling of WM_PAINT: BeginPaint also marks the invalid area as painted, and
// without that the system keeps sending the message.
CPaintDC::CPaintDC(CWnd* wnd) : m_hWnd(wnd != nullptr ? wnd->GetSafeHwnd() : nullptr) {
    if (m_hWnd != nullptr) {
        Attach(::BeginPaint(m_hWnd, &m_ps));
    }
}

CPaintDC::~CPaintDC() {
    if (m_hWnd != nullptr) {
        ::EndPaint(m_hWnd, &m_ps);
    }
    // EndPaint has already released the context, so the handle is dropped here to keep the base
    // destructor from deleting it.
    Detach();
}

CClientDC::CClientDC(CWnd* wnd) : m_hWnd(wnd != nullptr ? wnd->GetSafeHwnd() : nullptr) {
    // Without a window this is the context of the whole screen.
    Attach(::GetDC(m_hWnd));
}

// A context from GetDC must be released for the same window, not deleted. Detach hands it over and
// leaves the base destructor nothing to do.
CClientDC::~CClientDC() {
    ::ReleaseDC(m_hWnd, Detach());
}

// Covers the whole window with its title bar and borders, and (0, 0) is the window's corner rather
// than that of its client area.
CWindowDC::CWindowDC(CWnd* wnd) : m_hWnd(wnd != nullptr ? wnd->GetSafeHwnd() : nullptr) {
    Attach(::GetWindowDC(m_hWnd));
}

CWindowDC::~CWindowDC() {
    ::ReleaseDC(m_hWnd, Detach());
}
