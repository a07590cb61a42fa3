#pragma once
#include "platform/window/export.h"
#include "platform/window/win32.h"

// A bitmap owned by the framework's class, loaded from a file as a device-independent section.
class KZ_THEME_API CEnBitmap {
  public:
    // background is the colour that fills where the picture is transparent, 0x00BBGGRR.
    explicit CEnBitmap(DWORD background = 0);
    ~CEnBitmap();
    CEnBitmap(const CEnBitmap&) = delete;
    CEnBitmap& operator=(const CEnBitmap&) = delete;

    // Replaces the bitmap held; false, and no bitmap, when the file cannot be read.
    bool LoadImageFile(const char* path);
    void DeleteObject();
    HBITMAP GetSafeHandle() const { return m_bitmap; }
    SIZE GetSize() const;

  private:
    DWORD m_background;
    HBITMAP m_bitmap = nullptr;
};
