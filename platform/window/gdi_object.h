#pragma once
// Owners of GDI handles. Each object owns at most one handle and deletes it exactly once, when it is
// deleted, replaced or the object goes; they move but never copy. A handle that is only borrowed is
// passed around as the raw handle instead.

#include "platform/window/export.h"
#include "platform/window/geometry.h"
#include "platform/window/win32.h"

class CDC;

class KZ_WINDOW_API CGdiObject {
  public:
    CGdiObject() = default;
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;
    CGdiObject(CGdiObject&& other) noexcept;
    CGdiObject& operator=(CGdiObject&& other) noexcept;
    virtual ~CGdiObject();

    HGDIOBJ GetSafeHandle() const { return m_hObject; }
    // Takes ownership; any handle owned before is deleted first.
    BOOL Attach(HGDIOBJ object);
    // Gives ownership back to the caller.
    HGDIOBJ Detach();
    BOOL DeleteObject();
    int GetObject(int size, void* buffer) const;

    // Handles owned by all the objects of this class in the process, for leak checks (the system's own
    // count of GDI handles is not available everywhere).
    static int LiveHandleCount();

    HGDIOBJ m_hObject = nullptr;
};

class KZ_WINDOW_API CPen : public CGdiObject {
  public:
    CPen() = default;
    CPen(int style, int width, COLORREF colour);
    BOOL CreatePen(int style, int width, COLORREF colour);
    operator HPEN() const { return static_cast<HPEN>(m_hObject); }  // NOLINT: handed to Windows calls
};

class KZ_WINDOW_API CBrush : public CGdiObject {
  public:
    CBrush() = default;
    explicit CBrush(COLORREF colour);
    BOOL CreateSolidBrush(COLORREF colour);
    BOOL CreateHatchBrush(int hatch, COLORREF colour);
    operator HBRUSH() const { return static_cast<HBRUSH>(m_hObject); }  // NOLINT: handed to Windows calls
};

class KZ_WINDOW_API CFont : public CGdiObject {
  public:
    BOOL CreateFontIndirect(const LOGFONTA* font);
    BOOL CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                    BYTE underline, BYTE strike_out, BYTE char_set, BYTE out_precision, BYTE clip_precision,
                    BYTE quality, BYTE pitch_and_family, const char* face_name);
    operator HFONT() const { return static_cast<HFONT>(m_hObject); }  // NOLINT: handed to Windows calls
};

class KZ_WINDOW_API CBitmap : public CGdiObject {
  public:
    BOOL CreateCompatibleBitmap(CDC* dc, int width, int height);
    BOOL CreateBitmap(int width, int height, UINT planes, UINT bits_per_pixel, const void* bits);
    // Reads a .bmp file into a DIB section.
    BOOL LoadImage(const char* path);
    int GetBitmap(BITMAP* bitmap) const { return GetObject(sizeof(BITMAP), bitmap); }
    // (0, 0) without a bitmap.
    CSize GetSize() const;
    operator HBITMAP() const { return static_cast<HBITMAP>(m_hObject); }  // NOLINT: handed to Windows calls
};

class KZ_WINDOW_API CRgn : public CGdiObject {
  public:
    BOOL CreateRectRgn(int left, int top, int right, int bottom);
    BOOL CreateRectRgnIndirect(LPCRECT rect);
    BOOL CreateEllipticRgn(int left, int top, int right, int bottom);
    BOOL CreatePolygonRgn(const POINT* points, int count, int fill_mode);
    // Combines into this region, which must already exist; returns the region type or ERROR.
    int CombineRgn(const CRgn* first, const CRgn* second, int mode);
    BOOL PtInRegion(int x, int y) const;
    operator HRGN() const { return static_cast<HRGN>(m_hObject); }  // NOLINT: handed to Windows calls
};
