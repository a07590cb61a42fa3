#pragma once
#include "platform/window/cstring.h"
#include "platform/window/ole_date_time.h"

// The play-time record of a player's type-0 message: a text table whose one column "playtime" holds
// the position, for example "playtime;2024-05-01 08:30:00".
inline constexpr const char kPlayTimeColumn[] = "playtime";
inline constexpr const char kPlayTimeRecordFormat[] = "playtime;%s";
inline constexpr const char kPlayTimeFormat[] = "%Y-%m-%d %H:%M:%S";

CString MakePlayTimeRecord(const COleDateTime& time);
