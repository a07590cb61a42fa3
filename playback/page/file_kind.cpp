#include "playback/page/file_kind.h"

#include <string>

CString FileExtension(const CString& path) {
    const int dot = path.ReverseFind('.');
    CString extension = dot >= 0 ? path.Mid(dot + 1) : path;
    extension.MakeUpper();
    return extension;
}

EOpenFileKind FileKindOf(const CString& path, const CString& table) {
    const CString extension = FileExtension(path);
    CString upper = table;
    upper.MakeUpper();
    const int found = extension.IsEmpty() ? -1 : upper.Find(extension);
    if (found < 0) {
        return EOpenFileKind::None;
    }
    const int at = found + extension.GetLength() + 1;
    if (at >= upper.GetLength()) {
        return EOpenFileKind::None;
    }
    switch (upper[at]) {
        case '0':
            return EOpenFileKind::Single;
        case '1':
            return EOpenFileKind::Zip;
        case '2':
            return EOpenFileKind::Gps;
        default:
            return EOpenFileKind::None;
    }
}

std::vector<CString> OfferedExtensions(const CString& table) {
    std::vector<CString> extensions;
    const std::string text(static_cast<const char*>(table));
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(';', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        const std::string record = text.substr(start, end - start);
        const std::string type = record.substr(0, record.find(','));
        if (!type.empty()) {
            extensions.emplace_back(type.c_str());
        }
        start = end + 1;
    }
    return extensions;
}
