#pragma once
#include <string>

#include "frame/model/dvr_object.h"
#include "frame/model/theme_resources.h"
#include "platform/theme/en_bitmap.h"

// A brush of one colour.
class CThemeSolidBrush final : public CDVRObject<CThemeSolidBrush, IThemeBrush, 0> {
  public:
    CThemeSolidBrush() = default;
    explicit CThemeSolidBrush(COLORREF colour) : m_colour(colour) {}

    void FillRect(CDC& dc, const CRect& area) override;
    COLORREF GetColor() override { return m_colour; }
    void SetColor(COLORREF colour) { m_colour = colour; }
    int ReadDVRData(IDVRStream*) override { return 0; }
    int WriteDVRData(IDVRStream*) override { return 0; }

  private:
    COLORREF m_colour = 0;
};

// A brush that stretches a picture over the area; a picture that could not be read paints nothing.
// Pixels of the key colour are left out, so that what lies under them stays. An area taller than the
// picture keeps the picture's top and bottom thirds at their own height and stretches only the middle
// one, so a picture with a head or rounded ends keeps its shape (the play cursor over rows of any
// height). Pixels are copied, never blended, so no fringe of the key colour shows at the edges.
class CThemeImageBrush final : public CDVRObject<CThemeImageBrush, IThemeBrush, 0> {
  public:
    // Magenta: a colour no picture of the theme uses otherwise.
    static constexpr COLORREF kKeyColour = RGB(0xFF, 0x00, 0xFF);

    bool Load(const std::string& path) { return m_picture.LoadImageFile(path.c_str()); }

    void FillRect(CDC& dc, const CRect& area) override;
    // The picture's centre pixel, for lines and text drawn with this brush.
    COLORREF GetColor() override;
    int ReadDVRData(IDVRStream*) override { return 0; }
    int WriteDVRData(IDVRStream*) override { return 0; }

  private:
    // Copies the rows [sourceTop, sourceTop + sourceHeight) of the picture over the target's rows
    // [top, top + height) of the area's width.
    void CopyBand(HDC target, HDC source, const CRect& area, int top, int height, int sourceTop,
                  int sourceHeight);

    CEnBitmap m_picture;
};

// "#RRGGBB", "#AARRGGBB" (alpha ignored) as 0x00BBGGRR; false for anything else.
bool ParseColour(const char* text, COLORREF& colour);
