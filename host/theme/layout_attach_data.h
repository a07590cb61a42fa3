#pragma once
#include "frame/model/theme_resources.h"

// The place a child asks for in its parent's layout, from attributes such as "Grid.Row".
class CLayoutAttachData final : public IThemeData {
  public:
    int row = 0;
    int column = 0;
    int rowSpan = 1;
    int columnSpan = 1;
};
