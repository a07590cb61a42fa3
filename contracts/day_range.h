#pragma once
#include "platform/window/ole_date_time.h"

// What the day's file search found: the span of its recordings and the number of channels.
struct SDayRange {
    COleDateTime earliestStart;
    COleDateTime latestEnd;
    int channelCount = 0;
};
