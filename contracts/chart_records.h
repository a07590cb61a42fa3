#pragma once
#include "platform/window/cstring.h"
#include "platform/window/ole_date_time.h"
#include "platform/window/win32.h"

// One recorded segment of a channel on the time-line.
struct SRecordSegment {
    COleDateTime start;
    COleDateTime end;
    int type = 0;  // non-zero: an alarm recording

    bool IsAlarm() const { return type != 0; }
};

// A black-box field as the tab strip hands it to the time-line to make a data tab.
struct SChartField {
    CString title;      // display text
    CString fieldName;  // the black-box field
    CString unit;
    COLORREF colour = 0;
    int decimals = 0;
    // Carried for the tab strip; the time-line does not read them.
    double firstValue = 0.0;
    double secondValue = 0.0;
};

// One state series of a state tab.
struct SStateName {
    CString title;  // display text
    CString name;   // the black-box field, the series key
};

// A coloured mark on the time axis. Owned by whoever hands it to the time-line, which only points at it
// and needs it to stay valid while it is shown.
struct STickMark {
    COLORREF colour = 0;
    COleDateTime time;
};
