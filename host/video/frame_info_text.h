#pragma once
// The information text that goes with every played frame: a JSON object "PARAM" of texts describing
// the vehicle at that second, taken from the day's black-box samples. Fields without a sample at that
// second are left out.

#include "platform/window/cstring.h"
#include "platform/window/ole_date_time.h"

class CBlackBoxData;

CString BuildFrameInfoText(const CBlackBoxData* data, const COleDateTime& time, const CString& vehicle);
