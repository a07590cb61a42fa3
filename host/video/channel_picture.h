#pragma once
// The picture of one channel: a generated moving image with the channel number and the play time, the
// channel's privacy mask laid over it, and for snapshots an information band below. It is rendered
// into a 32-bit top-down DIB, so the same pixels are shown in the window, written to a snapshot file
// and read back by tests. UI thread.

#include <cstdint>
#include <vector>

#include "platform/window/cstring.h"
#include "platform/window/dc.h"
#include "platform/window/gdi_object.h"
#include "platform/window/ole_date_time.h"
#include "platform/window/win32.h"

inline constexpr int kDefaultMosaicBlock = 16;  // pixels of the picture

// A channel's privacy mask. Regions are in percent of the picture (0 to 100 on both axes).
struct SChannelMask {
    std::vector<RECT> regions;
    int state = 0;  // kMosaicShown draws the regions; hidden or unset leaves the picture clear
    int blockWidth = kDefaultMosaicBlock;
    int blockHeight = kDefaultMosaicBlock;
};

struct SPictureContent {
    int channel = 0;  // 0-based; shown counted from 1
    COleDateTime time;
    bool hasVideo = false;  // false before a source plays and in the gaps between recordings
    CString caption;        // the device's display name
};

class CChannelPicture {
  public:
    // Renders a picture of width x pictureHeight pixels and, below it, an information band of bandHeight
    // rows with the lines of bandText (separated by '\n'). False when the bitmap cannot be made.
    bool Render(int width, int pictureHeight, const SPictureContent& content, const SChannelMask& mask,
                int bandHeight = 0, const CString& bandText = CString());

    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    // 0 outside the picture.
    COLORREF GetPixel(int x, int y) const;
    // Copies the picture into the device context at (x, y).
    void Draw(CDC& dc, int x, int y) const;
    // A 24-bit bottom-up BMP file; false when nothing is rendered or the file cannot be written.
    bool WriteBitmapFile(const char* path) const;

  private:
    bool MakeBitmap(int width, int height);
    void PaintMovingPicture(CDC& dc, int pictureHeight, const SPictureContent& content) const;
    void PaintBand(CDC& dc, int top, const CString& text) const;
    void ApplyMask(const SChannelMask& mask, int pictureHeight);
    void Pixelate(const RECT& area, int blockWidth, int blockHeight);

    CBitmap m_bitmap;
    uint32_t* m_bits = nullptr;  // owned by the DIB section of m_bitmap
    int m_width = 0;
    int m_height = 0;
};

// The pixel rectangle of a region given in percent, clamped to the picture and put in order.
RECT MaskRegionToPixels(const RECT& percent, int width, int height);
