#include "platform/window/geometry.h"

#include <gtest/gtest.h>

namespace {

TEST(CRect, IntersectionAndUnionIgnoreEmptyRectangles) {
    struct Case {
        CRect a, b, intersection, union_;
    };
    const Case cases[] = {
        {{0, 0, 10, 10}, {5, 5, 20, 20}, {5, 5, 10, 10}, {0, 0, 20, 20}},
        {{0, 0, 10, 10}, {10, 0, 20, 10}, {0, 0, 0, 0}, {0, 0, 20, 10}},  // edges touch only
        {{0, 0, 0, 0}, {5, 5, 20, 20}, {0, 0, 0, 0}, {5, 5, 20, 20}},     // empty adds nothing
        {{3, 3, 3, 9}, {-1, -1, -1, -1}, {0, 0, 0, 0}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        CRect intersection;
        EXPECT_EQ(intersection.IntersectRect(c.a, c.b), !c.intersection.IsRectEmpty());
        EXPECT_EQ(intersection, c.intersection);
        CRect union_rect;
        EXPECT_EQ(union_rect.UnionRect(c.a, c.b), !c.union_.IsRectEmpty());
        EXPECT_EQ(union_rect, c.union_);
    }
}

TEST(CRect, EdgesAndNormalising) {
    CRect rect(10, 20, 0, 5);
    EXPECT_TRUE(rect.IsRectEmpty());
    EXPECT_FALSE(rect.IsRectNull());
    rect.NormalizeRect();
    EXPECT_EQ(rect, CRect(0, 5, 10, 20));
    EXPECT_TRUE(rect.PtInRect(CPoint(0, 5)));
    EXPECT_FALSE(rect.PtInRect(CPoint(10, 5)));
    EXPECT_FALSE(rect.PtInRect(CPoint(0, 20)));
    rect.DeflateRect(1, 2);
    rect.OffsetRect(CPoint(100, 0));
    EXPECT_EQ(rect, CRect(101, 7, 109, 18));
    EXPECT_EQ(rect.CenterPoint(), CPoint(105, 12));
    rect.TopLeft() = CPoint(0, 0);
    EXPECT_EQ(rect.Size(), CSize(109, 18));
    EXPECT_EQ(CPoint(MAKELPARAM(-3, 7)), CPoint(-3, 7));
}

}  // namespace
