#pragma once
#include <vector>

#include "platform/window/win32.h"

// Where the main window puts its parts: the device tree over the calendar on the left, the video wall
// over the page in the middle, the map over the event lists on the right; a page too wide for the middle
// reaches under the right column. In full-window mode the video wall takes everything.
struct SClientLayout {
    RECT tree{};
    RECT calendar{};
    RECT video{};
    RECT page{};
    RECT map{};
    RECT listTabs{};
    RECT lists{};

    // client: the main window's client area; calendarSize: what the month calendar needs; listTabRows:
    // how many rows the tab buttons of the event lists take (TabRowsNeeded); pageWidth: what the page
    // needs to show each of its rows whole.
    static SClientLayout Compute(const RECT& client, SIZE calendarSize, bool fullWindow, bool bottomArea,
                                 int listTabRows = 1, int pageWidth = 0);
};

// Tab buttons whose labels need labelWidths pixels each, in order, over rows of equal count: the fewest
// rows in which every row holds its labels whole (at least one row, at most one label a row).
int TabRowsNeeded(int stripWidth, const std::vector<int>& labelWidths);

// The buttons' rectangles in strip, filled row by row in rows of equal height: each button gets its
// label's width and an equal share of what its row has to spare, and every row spans the strip.
std::vector<RECT> LayOutTabs(const RECT& strip, const std::vector<int>& labelWidths, int rows);
