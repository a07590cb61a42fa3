#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "host/theme/theme_brush.h"
#include "platform/window/dc.h"
#include "tests/support/bitmap_file.h"
#include "tests/support/temp_files.h"

namespace {

constexpr COLORREF kKey = CThemeImageBrush::kKeyColour;
constexpr COLORREF kUnder = RGB(0x10, 0x20, 0xC0);  // what lies under the picture
constexpr COLORREF kTop = RGB(0xFF, 0x00, 0x00);
constexpr COLORREF kMiddle = RGB(0x00, 0xC0, 0x00);
constexpr COLORREF kBottom = RGB(0xFF, 0xFF, 0xFF);
constexpr int kPictureWidth = 3;
constexpr int kPictureHeight = 6;
constexpr int kCanvasWidth = 20;
constexpr int kCanvasHeight = 40;

// Three columns: the first is the key colour throughout; the other two are two rows of kTop, two of
// kMiddle and two of kBottom, so each third of the picture has a colour of its own.
COLORREF PicturePixel(int x, int y) {
    if (x == 0) {
        return kKey;
    }
    return y < 2 ? kTop : y < 4 ? kMiddle : kBottom;
}

// A bottom-up 24-bit BMP file of the picture above.
std::string PictureFile() {
    return test_support::BitmapFileBytes(
        kPictureWidth, kPictureHeight, test_support::BitmapRows(kPictureWidth, kPictureHeight, PicturePixel));
}

// A memory context over a 32-bit bitmap filled with kUnder.
class CCanvas {
  public:
    CCanvas() {
        m_dc = CreateCompatibleDC(nullptr);
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(info.bmiHeader);
        info.bmiHeader.biWidth = kCanvasWidth;
        info.bmiHeader.biHeight = -kCanvasHeight;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        void* bits = nullptr;
        m_bitmap = CreateDIBSection(m_dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        m_previous = SelectObject(m_dc, m_bitmap);
        HBRUSH under = CreateSolidBrush(kUnder);
        const RECT all{0, 0, kCanvasWidth, kCanvasHeight};
        ::FillRect(m_dc, &all, under);
        DeleteObject(under);
    }
    ~CCanvas() {
        SelectObject(m_dc, m_previous);
        DeleteObject(m_bitmap);
        DeleteDC(m_dc);
    }
    HDC Handle() const { return m_dc; }
    COLORREF At(int x, int y) const { return GetPixel(m_dc, x, y); }

  private:
    HDC m_dc = nullptr;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_previous = nullptr;
};

class ThemeImageBrush : public ::testing::Test {
  protected:
    void SetUp() override {
        const std::string path = test_support::MakeTempFolder("image-brush") + "bands.bmp";
        ASSERT_TRUE(test_support::WriteTextFile(path, PictureFile()));
        ASSERT_TRUE(m_brush.Load(path));
        DeleteFileA(path.c_str());
    }

    CThemeImageBrush m_brush;
};

struct SBrushCase {
    const char* name;
    CRect area;
    // Rows of the area that show each third of the picture, [first, last).
    int topEnd;
    int bottomStart;
};

TEST_F(ThemeImageBrush, KeyPixelsKeepWhatIsUnderAndTheEndsKeepTheirHeight) {
    const SBrushCase cases[] = {
        // As large as the picture: every row as it is.
        {"own size", CRect(5, 5, 5 + kPictureWidth, 5 + kPictureHeight), 7, 9},
        // Taller: the top and bottom two rows stay two rows high, the middle takes the rest.
        {"tall", CRect(5, 5, 5 + kPictureWidth, 35), 7, 33},
    };
    for (const SBrushCase& test : cases) {
        SCOPED_TRACE(test.name);
        CCanvas canvas;
        CDC dc;
        dc.Attach(canvas.Handle());
        m_brush.FillRect(dc, test.area);
        dc.Detach();
        for (int y = 0; y < kCanvasHeight; ++y) {
            SCOPED_TRACE(y);
            const bool inRows = y >= test.area.top && y < test.area.bottom;
            // The key colour's column and everything outside the area keep what was there, exactly.
            EXPECT_EQ(canvas.At(test.area.left, y), kUnder);
            EXPECT_EQ(canvas.At(test.area.right, y), kUnder);
            const COLORREF expected = !inRows                ? kUnder
                                      : y < test.topEnd      ? kTop
                                      : y < test.bottomStart ? kMiddle
                                                             : kBottom;
            // Whole pixels of the picture, never a blend with the key colour or the ground.
            EXPECT_EQ(canvas.At(test.area.left + 1, y), expected);
            EXPECT_EQ(canvas.At(test.area.left + 2, y), expected);
        }
    }
}

TEST_F(ThemeImageBrush, EmptyAreaOrMissingPicturePaintsNothing) {
    CThemeImageBrush missing;
    EXPECT_FALSE(missing.Load("no such folder\\no such picture.bmp"));
    CCanvas canvas;
    CDC dc;
    dc.Attach(canvas.Handle());
    missing.FillRect(dc, CRect(0, 0, kCanvasWidth, kCanvasHeight));
    m_brush.FillRect(dc, CRect(4, 4, 4, 30));
    m_brush.FillRect(dc, CRect(4, 30, 10, 4));
    dc.Detach();
    for (int y = 0; y < kCanvasHeight; ++y) {
        for (int x = 0; x < kCanvasWidth; ++x) {
            ASSERT_EQ(canvas.At(x, y), kUnder) << x << "," << y;
        }
    }
}

}  // namespace
