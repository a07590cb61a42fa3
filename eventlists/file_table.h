#pragma once
#include <vector>

#include "platform/data/kz_search_day.h"
#include "platform/data/string_split.h"

// The day's recorded files as the text table that the file list shows and the segment tree merges:
// columns Time, TimeRange, Channel, Type, Size, one row per file in the search object's order. Fields
// are quoted as the table reads them, so a language text with a separator keeps its column.
void BuildFileTable(const std::vector<SKzSearchFile>& files, CStringSplit& table);

// A file's size as the list shows it: mebibytes with one decimal, empty for 0 bytes.
CString FileSizeText(int bytes);
