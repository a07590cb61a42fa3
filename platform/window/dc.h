#pragma once
// Device contexts. A CDC owns the context it created or was handed with Attach and deletes it when it
// goes; Detach hands a borrowed one back. The paint, client and window contexts give theirs back to
// their window.

#include "platform/window/cstring.h"
#include "platform/window/export.h"
#include "platform/window/gdi_object.h"
#include "platform/window/geometry.h"
#include "platform/window/win32.h"

class CWnd;

class KZ_WINDOW_API CDC {
  public:
    CDC() = default;
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;
    virtual ~CDC();

    HDC GetSafeHdc() const { return m_hDC; }
    operator HDC() const { return m_hDC; }  // NOLINT: handed to Windows calls
    BOOL Attach(HDC dc);
    HDC Detach();
    BOOL CreateCompatibleDC(CDC* dc);
    BOOL DeleteDC();
    // True while drawing for a printer rather than for the screen.
    BOOL IsPrinting() const { return m_bPrinting; }

    // Return the object selected before; pens, brushes, fonts and bitmaps. ScopedSelect puts it back.
    HGDIOBJ SelectObject(HGDIOBJ object);
    HGDIOBJ SelectObject(const CGdiObject* object);
    int SaveDC();
    BOOL RestoreDC(int saved);

    int SelectClipRgn(const CRgn* region);
    int SelectClipRgn(const CRgn* region, int mode);
    int ExcludeClipRect(int left, int top, int right, int bottom);
    int ExcludeClipRect(LPCRECT rect);
    int IntersectClipRect(int left, int top, int right, int bottom);
    int IntersectClipRect(LPCRECT rect);
    int GetClipBox(LPRECT rect) const;

    CPoint SetViewportOrg(int x, int y);
    CPoint SetViewportOrg(POINT origin) { return SetViewportOrg(origin.x, origin.y); }

    COLORREF SetTextColor(COLORREF colour);
    COLORREF GetTextColor() const;
    COLORREF SetBkColor(COLORREF colour);
    COLORREF GetBkColor() const;
    int SetBkMode(int mode);
    int GetBkMode() const;
    int SetROP2(int mode);
    int SetStretchBltMode(int mode);
    UINT SetTextAlign(UINT flags);

    CPoint MoveTo(int x, int y);
    CPoint MoveTo(POINT point) { return MoveTo(point.x, point.y); }
    BOOL LineTo(int x, int y);
    BOOL LineTo(POINT point) { return LineTo(point.x, point.y); }
    BOOL Polyline(const POINT* points, int count);
    BOOL Polygon(const POINT* points, int count);
    BOOL Rectangle(int left, int top, int right, int bottom);
    BOOL Rectangle(LPCRECT rect);
    BOOL RoundRect(int left, int top, int right, int bottom, int corner_width, int corner_height);
    BOOL Ellipse(int left, int top, int right, int bottom);
    BOOL Ellipse(LPCRECT rect);
    COLORREF SetPixel(int x, int y, COLORREF colour);
    COLORREF GetPixel(int x, int y) const;

    // Fills with the background colour and leaves it set to `colour`, as drawing code has long expected.
    void FillSolidRect(LPCRECT rect, COLORREF colour);
    void FillSolidRect(int x, int y, int width, int height, COLORREF colour);
    void FillRect(LPCRECT rect, const CBrush* brush);
    void FillRect(LPCRECT rect, HBRUSH brush);
    void FrameRect(LPCRECT rect, const CBrush* brush);
    void FrameRect(LPCRECT rect, HBRUSH brush);
    void Draw3dRect(LPCRECT rect, COLORREF top_left, COLORREF bottom_right);
    void Draw3dRect(int x, int y, int width, int height, COLORREF top_left, COLORREF bottom_right);

    BOOL TextOut(int x, int y, const char* text, int count);
    BOOL TextOut(int x, int y, const CString& text);
    // `count` -1 draws up to the terminating zero.
    int DrawText(const char* text, int count, LPRECT rect, UINT format);
    int DrawText(const CString& text, LPRECT rect, UINT format);
    BOOL ExtTextOut(int x, int y, UINT options, LPCRECT rect, const char* text, UINT count, const INT* dx);
    BOOL ExtTextOut(int x, int y, UINT options, LPCRECT rect, const CString& text, const INT* dx);
    CSize GetTextExtent(const char* text, int count) const;
    CSize GetTextExtent(const CString& text) const;
    BOOL GetTextMetrics(TEXTMETRICA* metrics) const;

    BOOL BitBlt(int x, int y, int width, int height, CDC* source, int source_x, int source_y, DWORD rop);
    BOOL StretchBlt(int x, int y, int width, int height, CDC* source, int source_x, int source_y,
                    int source_width, int source_height, DWORD rop);
    BOOL PatBlt(int x, int y, int width, int height, DWORD rop);

    HDC m_hDC = nullptr;
    BOOL m_bPrinting = FALSE;
};

// The context of one WM_PAINT, between BeginPaint and EndPaint.
class KZ_WINDOW_API CPaintDC : public CDC {
  public:
    explicit CPaintDC(CWnd* wnd);
    ~CPaintDC() override;

    PAINTSTRUCT m_ps{};

  private:
    HWND m_hWnd;
};

// The client area of a window, or the screen for a null window.
class KZ_WINDOW_API CClientDC : public CDC {
  public:
    explicit CClientDC(CWnd* wnd);
    ~CClientDC() override;

  private:
    HWND m_hWnd;
};

// The whole window, frame included.
class KZ_WINDOW_API CWindowDC : public CDC {
  public:
    explicit CWindowDC(CWnd* wnd);
    ~CWindowDC() override;

  private:
    HWND m_hWnd;
};
