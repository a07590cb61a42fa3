#include "contracts/play_time_record.h"

CString MakePlayTimeRecord(const COleDateTime& time) {
    CString record;
    record.Format(kPlayTimeRecordFormat, static_cast<const char*>(time.Format(kPlayTimeFormat)));
    return record;
}
