#include "platform/data/ini_file.h"

#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "host/data/file_text.h"

namespace {

struct Entry {
    std::string key;
    std::string value;
};

struct Section {
    std::string name;
    std::vector<Entry> entries;
};

bool SameNoCase(const std::string& a, const char* b) {
    return CString(a.c_str()).CompareNoCase(b) == 0;
}

std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return {};
    }
    const size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

std::string Unquoted(std::string value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

}  // namespace

struct CFIniFile::Content {
    CString path;
    std::vector<Section> sections;

    const Section* Find(const char* name) const {
        for (const Section& section : sections) {
            if (SameNoCase(section.name, name)) {
                return &section;
            }
        }
        return nullptr;
    }

    const Entry* Find(const char* section, const char* key) const {
        const Section* found = Find(section);
        if (found == nullptr || key == nullptr) {
            return nullptr;
        }
        for (const Entry& entry : found->entries) {
            if (SameNoCase(entry.key, key)) {
                return &entry;
            }
        }
        return nullptr;
    }

    void Parse(const std::string& text) {
        sections.clear();
        Section* current = nullptr;
        size_t start = 0;
        while (start <= text.size()) {
            size_t end = text.find('\n', start);
            if (end == std::string::npos) {
                end = text.size();
            }
            const std::string line = Trimmed(text.substr(start, end - start));
            start = end + 1;
            if (line.empty() || line[0] == ';' || line[0] == '#') {
                continue;
            }
            if (line[0] == '[') {
                const size_t close = line.find(']');
                sections.push_back(
                    {Trimmed(line.substr(1, close == std::string::npos ? std::string::npos : close - 1)),
                     {}});
                current = &sections.back();
                continue;
            }
            const size_t equals = line.find('=');
            if (current == nullptr || equals == std::string::npos) {
                continue;  // a line outside a section or without a value means nothing
            }
            current->entries.push_back(
                {Trimmed(line.substr(0, equals)), Unquoted(Trimmed(line.substr(equals + 1)))});
        }
    }

    std::string Text() const {
        std::string text;
        for (const Section& section : sections) {
            text += "[" + section.name + "]\r\n";
            for (const Entry& entry : section.entries) {
                text += entry.key + "=" + entry.value + "\r\n";
            }
            text += "\r\n";
        }
        return text;
    }
};

CFIniFile::CFIniFile() : m_content(std::make_unique<Content>()) {}
CFIniFile::~CFIniFile() = default;

int CFIniFile::SetPathName(const char* path) {
    m_content->path = path != nullptr ? path : "";
    std::string bytes;
    const bool read =
        !m_content->path.IsEmpty() && data_files::ReadAll(m_content->path, bytes, size_t{16} << 20);
    m_content->Parse(read ? bytes : std::string());
    return read ? 1 : 0;
}

CString CFIniFile::GetPathName() const {
    return m_content->path;
}

int CFIniFile::GetData(const char* section, const char* key, int defaultValue) const {
    const Entry* entry = m_content->Find(section, key);
    if (entry == nullptr || entry->value.empty()) {
        return defaultValue;
    }
    char* end = nullptr;
    // In 64 bits whatever the platform's long, so that a number beyond an int reads the same everywhere.
    const long long value = std::strtoll(entry->value.c_str(), &end, 0);
    const bool fits = value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
    return end == entry->value.c_str() || !fits ? defaultValue : static_cast<int>(value);
}

CString CFIniFile::GetData(const char* section, const char* key, const char* defaultValue) const {
    return GetDataString(section, key, defaultValue);
}

CString CFIniFile::GetDataString(const char* section, const char* key, const char* defaultValue) const {
    const Entry* entry = m_content->Find(section, key);
    if (entry == nullptr) {
        return defaultValue != nullptr ? defaultValue : "";
    }
    return entry->value.c_str();
}

int CFIniFile::GetDataSection(const char* section, std::vector<CString>& keys) const {
    keys.clear();
    const Section* found = m_content->Find(section);
    if (found != nullptr) {
        for (const Entry& entry : found->entries) {
            keys.emplace_back(entry.key.c_str());
        }
    }
    return static_cast<int>(keys.size());
}

COLORREF CFIniFile::GetDataColor(const char* section, const char* key, COLORREF defaultValue) const {
    const Entry* entry = m_content->Find(section, key);
    if (entry == nullptr || entry->value.empty()) {
        return defaultValue;
    }
    int red = 0;
    int green = 0;
    int blue = 0;
    char rest = 0;
    if (std::sscanf(entry->value.c_str(), "%d,%d,%d%c", &red, &green, &blue, &rest) == 3) {
        const auto byte = [](int channel) {
            return static_cast<BYTE>(channel < 0 ? 0 : channel > 255 ? 255 : channel);
        };
        return RGB(byte(red), byte(green), byte(blue));
    }
    char* end = nullptr;
    const unsigned long value = std::strtoul(entry->value.c_str(), &end, 0);
    return end == entry->value.c_str() || *end != '\0' ? defaultValue
                                                       : static_cast<COLORREF>(value & 0xFFFFFF);
}

int CFIniFile::SetData(const char* section, const char* key, const char* value) {
    if (section == nullptr || key == nullptr) {
        return 0;
    }
    // Line breaks would start a new entry of the file.
    std::string text = value != nullptr ? value : "";
    for (char& ch : text) {
        if (ch == '\r' || ch == '\n') {
            ch = ' ';
        }
    }
    Section* target = const_cast<Section*>(m_content->Find(section));
    if (target == nullptr) {
        m_content->sections.push_back({section, {}});
        target = &m_content->sections.back();
    }
    Entry* entry = const_cast<Entry*>(m_content->Find(section, key));
    if (entry != nullptr) {
        entry->value = text;
    } else {
        target->entries.push_back({key, text});
    }
    if (m_content->path.IsEmpty()) {
        return 0;
    }
    return data_files::WriteAll(m_content->path, m_content->Text()) ? 1 : 0;
}

int CFIniFile::SetData(const char* section, const char* key, int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    return SetData(section, key, text);
}
