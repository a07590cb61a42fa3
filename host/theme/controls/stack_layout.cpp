#include "host/theme/controls/stack_layout.h"

#include <algorithm>
#include <vector>

#include "host/theme/layout_math.h"

CSize MeasureStackedChildren(IThemeElement& parent, CSize available, bool horizontal) {
    CSize total(0, 0);
    for (int i = 0; i < parent.GetChildElementCount(); ++i) {
        const CSize wants = parent.GetChildElement(i)->Measure(available);
        if (horizontal) {
            total.cx += wants.cx;
            total.cy = std::max(total.cy, wants.cy);
        } else {
            total.cy += wants.cy;
            total.cx = std::max(total.cx, wants.cx);
        }
    }
    return total;
}

void ArrangeStackedChildren(IThemeElement& parent, CRect inner, bool horizontal) {
    std::vector<int> lengths;
    for (int i = 0; i < parent.GetChildElementCount(); ++i) {
        const CSize wants = parent.GetChildElement(i)->GetDesiredSize();
        lengths.push_back(horizontal ? wants.cx : wants.cy);
    }
    const std::vector<CRect> slots = layout::StackSlots(inner, lengths, horizontal);
    for (int i = 0; i < parent.GetChildElementCount(); ++i) {
        parent.GetChildElement(i)->Arrange(slots[i]);
    }
}
