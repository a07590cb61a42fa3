#pragma once
#include "platform/window/win32.h"

// Where the main window puts its parts: the device tree over the calendar on the left, the video wall
// over the page in the middle, the map over the event lists on the right. In full-window mode the
// video wall takes everything.
struct SClientLayout {
    RECT tree{};
    RECT calendar{};
    RECT video{};
    RECT page{};
    RECT map{};
    RECT listTabs{};
    RECT lists{};

    // client: the main window's client area; calendarSize: what the month calendar needs.
    static SClientLayout Compute(const RECT& client, SIZE calendarSize, bool fullWindow, bool bottomArea);
};
