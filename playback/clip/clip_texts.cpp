#include "playback/clip/clip_texts.h"

#include "frame/device_folder_name.h"

namespace {
constexpr char kValueMark[] = "%s";
constexpr int kValueMarkLength = 2;
}  // namespace

CString InsertTextValue(const CString& text, const CString& value) {
    const int at = text.Find(kValueMark);
    if (at < 0) {
        return text;
    }
    return text.Left(at) + value + text.Mid(at + kValueMarkLength);
}

CString PackageName(const CString& deviceName, const COleDateTime& start, const COleDateTime& end) {
    CString name;
    name.Format("%s_%04d%02d%02d_%02d%02d%02d_%02d%02d%02d", DeviceFolderName(deviceName).GetString(),
                start.GetYear(), start.GetMonth(), start.GetDay(), start.GetHour(), start.GetMinute(),
                start.GetSecond(), end.GetHour(), end.GetMinute(), end.GetSecond());
    return name;
}

CString ClipDateText(const COleDateTime& time) {
    CString text;
    text.Format("%04d-%02d-%02d", time.GetYear(), time.GetMonth(), time.GetDay());
    return text;
}
