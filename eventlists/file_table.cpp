#include "eventlists/file_table.h"

#include "eventlists/table_text.h"
#include "frame/theme_text.h"
#include "platform/data/change_type.h"

namespace {
constexpr const char kFileTableHeader[] = "Time,TimeRange,Channel,Type,Size;";
constexpr double kBytesPerMebibyte = 1024.0 * 1024.0;
}  // namespace

CString FileSizeText(int bytes) {
    if (bytes == 0) {
        return "";
    }
    return CFChangeType::FAllChangeType(bytes / kBytesPerMebibyte, 1);
}

void BuildFileTable(const std::vector<SKzSearchFile>& files, CStringSplit& table) {
    CTableText text(kFileTableHeader);
    const CString alarm = GetThemeText("Sys_Alarm");
    const CString normal = GetThemeText("Sys_Normal");
    for (const SKzSearchFile& file : files) {
        text.AddRecord({
            file.m_start.Format("%Y-%m-%d %H:%M:%S"),
            CFChangeType::FAllChangeTypeTime(file.m_start) + " - " +
                CFChangeType::FAllChangeTypeTime(file.m_end),
            CFChangeType::FAllChangeType(file.m_channel + 1),
            file.m_fileType != 0 ? alarm : normal,
            FileSizeText(file.m_size),
        });
    }
    table.ClearAll();
    table.Init(text.GetText());
}
