#include <gtest/gtest.h>

#include <vector>

#include "frame/gradient.h"
#include "frame/mem_dc.h"
#include "platform/window/dc.h"

namespace {

// A 32-bit top-down bitmap selected into a memory context, whose pixels the test reads.
class CPixelCanvas {
  public:
    CPixelCanvas(int width, int height) : m_width(width) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        m_memory = CreateCompatibleDC(nullptr);
        m_bitmap = CreateDIBSection(m_memory, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&m_pixels),
                                    nullptr, 0);
        m_previous = SelectObject(m_memory, m_bitmap);
        m_dc.Attach(m_memory);
        m_dc.FillSolidRect(0, 0, width, height, RGB(1, 2, 3));
    }
    ~CPixelCanvas() {
        m_dc.Detach();
        SelectObject(m_memory, m_previous);
        DeleteObject(m_bitmap);
        DeleteDC(m_memory);
    }

    CDC& Dc() { return m_dc; }

    COLORREF At(int x, int y) const {
        GdiFlush();
        const DWORD pixel = m_pixels[y * m_width + x];
        return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
    }

  private:
    int m_width;
    HDC m_memory = nullptr;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_previous = nullptr;
    DWORD* m_pixels = nullptr;
    CDC m_dc;
};

TEST(GradientStops, BandsMeetAtTheStopColoursAndTheLastEndsAtTheBottom) {
    CPixelCanvas canvas(8, 12);
    const std::vector<COLORREF> colours{RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255)};
    DrawGradientStops(colours, canvas.Dc(), 0, 0, 8, 11);
    EXPECT_EQ(canvas.At(4, 0), RGB(255, 0, 0));
    // Bands of 5 and 6 rows: the second starts at row 5 with the middle colour.
    EXPECT_EQ(canvas.At(4, 5), RGB(0, 255, 0));
    EXPECT_GT(GetBValue(canvas.At(4, 10)), 200);
    EXPECT_EQ(canvas.At(4, 11), RGB(1, 2, 3)) << "nothing below the rectangle";
}

TEST(GradientStops, FewerThanTwoColoursDoNotCrash) {
    CPixelCanvas canvas(4, 4);
    DrawGradientStops({}, canvas.Dc(), 0, 0, 4, 4);
    EXPECT_EQ(canvas.At(1, 1), RGB(1, 2, 3));
    const COLORREF single[] = {RGB(10, 20, 30)};
    DrawGradientStops(single, canvas.Dc(), 0, 0, 4, 4);
    EXPECT_EQ(canvas.At(1, 1), RGB(10, 20, 30));
}

TEST(MemDC, DrawsOffScreenInTheTargetsCoordinatesAndCopiesOnlyItsArea) {
    CPixelCanvas canvas(20, 20);
    {
        CMemDC memory(&canvas.Dc(), CRect(5, 5, 15, 15));
        EXPECT_TRUE(memory.IsOffScreen());
        memory.FillSolidRect(0, 0, 20, 20, RGB(200, 100, 50));
        EXPECT_EQ(canvas.At(10, 10), RGB(1, 2, 3)) << "nothing reaches the target before the copy";
    }
    EXPECT_EQ(canvas.At(5, 5), RGB(200, 100, 50));
    EXPECT_EQ(canvas.At(14, 14), RGB(200, 100, 50));
    EXPECT_EQ(canvas.At(4, 4), RGB(1, 2, 3));
    EXPECT_EQ(canvas.At(15, 15), RGB(1, 2, 3));
}

TEST(MemDC, AnEmptyAreaDrawsStraightOnTheTarget) {
    CPixelCanvas canvas(8, 8);
    {
        CMemDC memory(&canvas.Dc(), CRect(3, 3, 3, 9));
        EXPECT_FALSE(memory.IsOffScreen());
        memory.FillSolidRect(0, 0, 2, 2, RGB(9, 9, 9));
    }
    EXPECT_EQ(canvas.At(1, 1), RGB(9, 9, 9));
}

}  // namespace
