#pragma once
#include "frame/model/theme_element.h"

// Children laid one after the other, across or down: what the stack panel and the list box share.
CSize MeasureStackedChildren(IThemeElement& parent, CSize available, bool horizontal);
void ArrangeStackedChildren(IThemeElement& parent, CRect inner, bool horizontal);
