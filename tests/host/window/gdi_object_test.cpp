#include "platform/window/gdi_object.h"

#include <gtest/gtest.h>

#include <utility>

#include "platform/window/dc.h"
#include "platform/window/scoped_select.h"

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

TEST(CGdiObject, EachHandleIsFreedExactlyOnce) {
    const int before = CGdiObject::LiveHandleCount();
    {
        CPen pen(PS_SOLID, 2, kRed);
        CBrush brush(kBlue);
        ASSERT_NE(pen.GetSafeHandle(), nullptr);
        EXPECT_EQ(CGdiObject::LiveHandleCount(), before + 2);

        CPen moved(std::move(pen));
        EXPECT_EQ(pen.GetSafeHandle(), nullptr);
        EXPECT_EQ(CGdiObject::LiveHandleCount(), before + 2);

        CPen replaced(PS_DASH, 1, kBlue);
        replaced = std::move(moved);  // the dashed pen is deleted now
        EXPECT_EQ(CGdiObject::LiveHandleCount(), before + 2);

        HGDIOBJ released = brush.Detach();
        EXPECT_EQ(CGdiObject::LiveHandleCount(), before + 1);
        EXPECT_TRUE(DeleteObject(released));
    }
    EXPECT_EQ(CGdiObject::LiveHandleCount(), before);

    CPen failed;
    EXPECT_FALSE(failed.Attach(nullptr));
    EXPECT_EQ(CGdiObject::LiveHandleCount(), before);
}

TEST(ScopedSelect, PaintsWithTheObjectAndPutsThePreviousOneBack) {
    CDC screen;
    screen.Attach(GetDC(nullptr));
    CDC memory;
    ASSERT_TRUE(memory.CreateCompatibleDC(&screen));
    ReleaseDC(nullptr, screen.Detach());
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateBitmap(8, 8, 1, 32, nullptr));
    EXPECT_EQ(bitmap.GetSize(), CSize(8, 8));
    const ScopedSelect canvas(memory, bitmap);
    memory.FillSolidRect(0, 0, 8, 8, kBlue);

    const HGDIOBJ original_brush = GetCurrentObject(memory, OBJ_BRUSH);
    {
        const CBrush red(kRed);
        const ScopedSelect selected(memory, red);
        EXPECT_EQ(GetCurrentObject(memory, OBJ_BRUSH), red.GetSafeHandle());
        memory.PatBlt(2, 2, 2, 2, PATCOPY);
    }
    EXPECT_EQ(GetCurrentObject(memory, OBJ_BRUSH), original_brush);
    EXPECT_EQ(memory.GetPixel(2, 2), kRed);
    EXPECT_EQ(memory.GetPixel(4, 4), kBlue);
}

}  // namespace
