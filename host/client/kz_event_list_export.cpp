/*
 * Writes alarm records as an HTML table that a spreadsheet program can open. BuildTable makes the
 * whole file in memory: head, title row, one row for each record, tail. The head and tail go in as
 * they are, while cell text passes through AppendCell, which escapes it and converts it to UTF-8.
 * Export creates the file, writes the table in one call and removes the file again if the write or
 * the close fails.
 */
#include "host/client/kz_event_list_export.h"

#include <array>

#include "host/client/client_text.h"
#include "platform/window/win32.h"

namespace {

struct SColumnTitle {
    const char* key;
    const char* fallback;
};

// The order is that of the cells in BuildTable's rows; a title added or moved here needs the same
// change there.
constexpr std::array kColumnTitles{
    SColumnTitle{"Client_Number", "序号"},      SColumnTitle{"Sys_Time", "时间"},
    SColumnTitle{"Client_EndTime", "结束时间"}, SColumnTitle{"Sys_Type", "类型"},
    SColumnTitle{"Sys_Name", "名称"},           SColumnTitle{"Sys_Info", "信息"},
    SColumnTitle{"Client_Remark", "备注"},
};

constexpr char kTimeFormat[] = "%Y-%m-%d %H:%M:%S";

// The head names the encoding, so that a spreadsheet program reading the file as a web page keeps the
// Chinese texts; the text format of the cells keeps times and codes as they are written.
constexpr char kHead[] =
    "\xEF\xBB\xBF<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
    "xmlns:x=\"urn:schemas-microsoft-com:office:excel\" xmlns=\"http://www.w3.org/TR/REC-html40\">\r\n"
    "<head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\r\n"
    "<style>td{mso-number-format:\"\\@\";}</style></head>\r\n<body>\r\n<table border=\"1\">\r\n";
constexpr char kTail[] = "</table>\r\n</body>\r\n</html>\r\n";

// Works byte by byte on code page 936 text. The four characters lie below 0x40, where no second
// byte of a double-byte character falls, so a Chinese character is not split.
CString Escaped(const CString& text) {
    CString escaped;
    for (int i = 0; i < text.GetLength(); ++i) {
        const char ch = text[i];
        switch (ch) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            default:
                escaped += ch;
                break;
        }
    }
    return escaped;
}

CString TimeText(const COleDateTime& time) {
    // A zero date is an unset one, not the last day of 1899.
    return time.GetStatus() == COleDateTime::valid && static_cast<DATE>(time) != 0.0
               ? time.Format(kTimeFormat)
               : CString();
}

void AppendCell(CString& row, const char* tag, const CString& text) {
    row += "<";
    row += tag;
    row += ">";
    row += ClientTextToUtf8(Escaped(text));
    row += "</";
    row += tag;
    row += ">";
}

}  // namespace

CString CKzEventListExport::BuildTable(const std::vector<SSearchEventDataIo>& records) {
    CString table(kHead);
    table += "<tr>";
    for (const SColumnTitle& title : kColumnTitles) {
        AppendCell(table, "th", ClientText(title.key, title.fallback));
    }
    table += "</tr>\r\n";
    int number = 0;
    for (const SSearchEventDataIo& record : records) {
        CString numberText;
        // Rows count from 1 in the order of the records.
        numberText.Format("%d", ++number);
        table += "<tr>";
        AppendCell(table, "td", numberText);
        AppendCell(table, "td", TimeText(record.m_time));
        AppendCell(table, "td", TimeText(record.m_time2));
        AppendCell(table, "td", record.m_type);
        AppendCell(table, "td", record.m_name);
        AppendCell(table, "td", record.m_detail);
        AppendCell(table, "td", record.m_text2);
        table += "</tr>\r\n";
    }
    table += kTail;
    return table;
}

int CKzEventListExport::Export(CString path, std::vector<SSearchEventDataIo>* records) {
    if (records == nullptr) {
        return ERROR_INVALID_PARAMETER;
    }
    if (path.IsEmpty()) {
        return ERROR_INVALID_NAME;
    }
    // CREATE_NEW: an existing file is the caller's to remove; it is never overwritten here.
    HANDLE file =
        CreateFileA(path.GetString(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        // Read before another call can replace it. A missing directory, for example, comes back as
        // ERROR_PATH_NOT_FOUND.
        const DWORD error = GetLastError();
        return error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS
                   ? static_cast<int>(EExportResult::FileExists)
                   : static_cast<int>(error);
    }
    const CString table = BuildTable(*records);
    DWORD written = 0;
    const BOOL wrote =
        WriteFile(file, table.GetString(), static_cast<DWORD>(table.GetLength()), &written, nullptr);
    const DWORD writeError = wrote ? ERROR_SUCCESS : GetLastError();
    // The write error is saved above because CloseHandle may change it. The file was opened
    // without sharing, so it must be closed before DeleteFileA can remove it.
    const BOOL closed = CloseHandle(file);
    if (!wrote || written != static_cast<DWORD>(table.GetLength()) || !closed) {
        // A partial sheet would look complete to the operator: it goes.
        DeleteFileA(path.GetString());
        // A short write or a failed close leaves writeError at success, so ERROR_WRITE_FAULT is
        // reported for those.
        return writeError != ERROR_SUCCESS ? static_cast<int>(writeError) : ERROR_WRITE_FAULT;
    }
    return static_cast<int>(EExportResult::Written);
}
