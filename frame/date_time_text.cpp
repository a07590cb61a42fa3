#include "frame/date_time_text.h"

#include "platform/data/string_split.h"

namespace {
constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerDay = 86400;
constexpr int kNoCalendarPart = -1;
}  // namespace

COleDateTimeSpan SecondsToTimeSpan(int seconds) {
    return COleDateTimeSpan(seconds / kSecondsPerDay, (seconds % kSecondsPerDay) / kSecondsPerHour,
                            (seconds % kSecondsPerHour) / kSecondsPerMinute, seconds % kSecondsPerMinute);
}

CString FormatDateTimeText(const COleDateTime& time) {
    const bool hasParts = time.GetStatus() == COleDateTime::valid;
    const auto part = [hasParts](int value) { return hasParts ? value : kNoCalendarPart; };
    CString text;
    text.Format("%04d-%02d-%02d %02d:%02d:%02d", part(time.GetYear()), part(time.GetMonth()),
                part(time.GetDay()), part(time.GetHour()), part(time.GetMinute()), part(time.GetSecond()));
    return text;
}

COleDateTime GetSplitDateTime(const SEventListColumn& column, int row) {
    const COleDateTime fallback(2000, 1, 1, 0, 0, 0);
    if (column.table == nullptr) {
        return fallback;
    }
    return column.table->GetData(row, column.keyColumnIndex, fallback);
}

bool IsDateTimeChanged(const COleDateTime& first, const COleDateTime& second) {
    return first != second;
}
