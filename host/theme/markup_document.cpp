/*
 * Reads markup into a pugixml tree and converts text between UTF-8 and code page 936. Load takes
 * the bytes from disk and hands them to Parse, which keeps its own copy of the text beside the
 * tree. LineOf and Describe later count newlines in that copy, so the text must stay as it was
 * when it was parsed. Load and Parse return null with the error filled in when they fail.
 */
#include "host/theme/markup_document.h"

#include <algorithm>

#include "platform/window/win32.h"

namespace {
constexpr UINT kClientCodePage = 936;

int LineAtOffset(const std::string& text, std::ptrdiff_t offset) {
    const auto end =
        text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, static_cast<std::ptrdiff_t>(text.size()));
    return 1 + static_cast<int>(std::count(text.begin(), end, '\n'));
}

std::basic_string<WCHAR> Widen(const char* text, UINT codePage) {
    const int length = MultiByteToWideChar(codePage, 0, text, -1, nullptr, 0);
    if (length <= 0) {
        return {};
    }
    std::basic_string<WCHAR> wide(static_cast<std::size_t>(length), WCHAR{0});
    MultiByteToWideChar(codePage, 0, text, -1, wide.data(), length);
    // A source length of -1 makes the count include the terminating null: "ab" gives 3 and is cut
    // back to 2.
    wide.resize(static_cast<std::size_t>(length - 1));
    return wide;
}

// The last two arguments must stay null, because WideCharToMultiByte fails for CP_UTF8 when they
// are set. A failed conversion gives an empty string.
std::string Narrow(const std::basic_string<WCHAR>& wide, UINT codePage) {
    const int length = WideCharToMultiByte(codePage, 0, wide.c_str(), -1, nullptr, 0, nullptr, nullptr);
    if (length <= 0) {
        return {};
    }
    std::string narrow(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(codePage, 0, wide.c_str(), -1, narrow.data(), length, nullptr, nullptr);
    narrow.resize(static_cast<std::size_t>(length - 1));
    return narrow;
}
}  // namespace

// Through the system's file calls, which take the client's paths as the client writes them.
std::unique_ptr<CMarkupDocument> CMarkupDocument::Load(const std::string& path, std::string& error) {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        error = path + ": cannot be read";
        return nullptr;
    }
    constexpr LONGLONG kLargestMarkup = 16 * 1024 * 1024;
    LARGE_INTEGER size{};
    std::string text;
    // The size is checked before the buffer is allocated, which also keeps it small enough for the
    // DWORD that ReadFile takes.
    bool read = GetFileSizeEx(file, &size) && size.QuadPart <= kLargestMarkup;
    if (read) {
        text.resize(static_cast<std::size_t>(size.QuadPart));
        DWORD got = 0;
        // An empty file skips ReadFile and leaves it to Parse to report the missing content. A
        // short read counts as a failure.
        read = text.empty() || (ReadFile(file, text.data(), static_cast<DWORD>(text.size()), &got, nullptr) &&
                                got == text.size());
    }
    CloseHandle(file);
    if (!read) {
        error = path + ": cannot be read";
        return nullptr;
    }
    return Parse(text, path, error);
}

std::unique_ptr<CMarkupDocument> CMarkupDocument::Parse(const std::string& text, const std::string& name,
                                                        std::string& error) {
    auto document = std::unique_ptr<CMarkupDocument>(new CMarkupDocument());
    document->m_name = name;
    document->m_text = text;
    const pugi::xml_parse_result result =
        document->m_document.load_buffer(document->m_text.data(), document->m_text.size());
    if (!result) {
        error = name + "(" + std::to_string(LineAtOffset(document->m_text, result.offset)) +
                "): " + result.description();
        return nullptr;
    }
    if (!document->Root()) {
        error = name + "(1): no root element";
        return nullptr;
    }
    return document;
}

int CMarkupDocument::LineOf(const pugi::xml_node& node) const {
    return LineAtOffset(m_text, node.offset_debug());
}

std::string CMarkupDocument::Describe(const pugi::xml_node& node, const std::string& what) const {
    return m_name + "(" + std::to_string(LineOf(node)) + "): " + what;
}

// There is no direct call from one code page to the other, so the text goes through UTF-16.
CString MarkupTextToClient(const char* utf8) {
    return CString(Narrow(Widen(utf8, CP_UTF8), kClientCodePage).c_str());
}

std::string ClientTextToUtf8(const char* text) {
    return Narrow(Widen(text, kClientCodePage), CP_UTF8);
}
