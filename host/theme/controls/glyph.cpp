/*
 * Draws small one-colour pictures from a fixed table of polygons. Draw looks the name up, moves
 * the shape's points to the middle of the area and fills them; IsKnown uses the same lookup, so
 * the two agree on which names exist.
 */
#include "host/theme/controls/glyph.h"

#include <algorithm>
#include <vector>

namespace glyph {
namespace {

// A shape in a 12 x 12 square: filled polygons and filled bars.
struct SPolygon {
    std::vector<POINT> points;
};
struct SShape {
    const char* name;
    std::vector<SPolygon> polygons;
};

const std::vector<SShape>& Shapes() {
    static const std::vector<SShape> shapes = {
        {"Play", {{{{2, 0}, {11, 6}, {2, 12}}}}},
        {"Pause", {{{{2, 0}, {5, 0}, {5, 12}, {2, 12}}}, {{{7, 0}, {10, 0}, {10, 12}, {7, 12}}}}},
        {"Stop", {{{{1, 1}, {11, 1}, {11, 11}, {1, 11}}}}},
        {"Previous", {{{{0, 0}, {2, 0}, {2, 12}, {0, 12}}}, {{{11, 0}, {3, 6}, {11, 12}}}}},
        {"Next", {{{{1, 0}, {9, 6}, {1, 12}}}, {{{10, 0}, {12, 0}, {12, 12}, {10, 12}}}}},
        {"Slower", {{{{6, 0}, {0, 6}, {6, 12}}}, {{{12, 0}, {6, 6}, {12, 12}}}}},
        {"Faster", {{{{0, 0}, {6, 6}, {0, 12}}}, {{{6, 0}, {12, 6}, {6, 12}}}}},
        {"Frame", {{{{0, 0}, {7, 6}, {0, 12}}}, {{{9, 0}, {12, 0}, {12, 12}, {9, 12}}}}},
    };
    return shapes;
}

// The pointer stays valid for the life of the process, because the table is static and constant.
// Null means the name is not in it.
const SShape* Find(const CString& name) {
    for (const SShape& shape : Shapes()) {
        if (name == shape.name) {
            return &shape;
        }
    }
    return nullptr;
}

}  // namespace

bool IsKnown(const CString& name) {
    return Find(name) != nullptr;
}

bool Draw(HDC dc, const CString& name, const CRect& area, COLORREF colour) {
    const SShape* shape = Find(name);
    if (shape == nullptr) {
        return false;
    }
    // In an area of 40 x 30 at the origin, left is 14 and top is 9, so the point {11, 6} of "Play"
    // lands on (25, 15). An area smaller than the glyph gives a negative offset, and the drawing
    // sticks out evenly.
    const int left = area.left + (area.Width() - kSize) / 2;
    const int top = area.top + (area.Height() - kSize) / 2;
    HBRUSH brush = CreateSolidBrush(colour);
    // Polygon outlines with the current pen, so the pen needs the fill's colour to keep the edge
    // from showing.
    HPEN pen = CreatePen(PS_SOLID, 1, colour);
    HGDIOBJ previousBrush = SelectObject(dc, brush);
    HGDIOBJ previousPen = SelectObject(dc, pen);
    for (const SPolygon& polygon : shape->polygons) {
        std::vector<POINT> placed = polygon.points;
        for (POINT& point : placed) {
            point = {left + point.x, top + point.y};
        }
        Polygon(dc, placed.data(), static_cast<int>(placed.size()));
    }
    // A GDI object must not be deleted while it is selected, hence the old pen and brush go back
    // first.
    SelectObject(dc, previousPen);
    SelectObject(dc, previousBrush);
    DeleteObject(pen);
    DeleteObject(brush);
    return true;
}

}  // namespace glyph
