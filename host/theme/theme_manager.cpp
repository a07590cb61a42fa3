#include "platform/theme/theme_manager.h"

#include <map>
#include <string>

#include "frame/model/class_object.h"
#include "frame/model/ref_ptr.h"
#include "host/theme/markup_document.h"
#include "host/theme/theme_setup.h"
#include "host/theme/theme_string.h"
#include "platform/theme/theme_resource_mgr.h"

namespace {

// A language text of the current table; its value is the text object.
class CLanguageText final : public IThemeResource {
  public:
    explicit CLanguageText(const CString& text) : m_text(TRefPtr<IDVRObject>::Adopt(new CThemeString())) {
        dynamic_cast<IThemeString*>(m_text.Get())->SetString(text);
    }
    IDVRObject* GetValue() override { return m_text.Get(); }

  private:
    TRefPtr<IDVRObject> m_text;
};

struct SThemeState {
    std::string resourcesFolder;
    std::string lastError;
    std::map<std::string, std::unique_ptr<CLanguageText>> texts;
};

SThemeState& State() {
    static SThemeState state;
    return state;
}

bool ReadWholeFile(const std::string& path, std::string& content) {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    LARGE_INTEGER size{};
    constexpr LONGLONG kLargestTable = 16 * 1024 * 1024;
    bool read = GetFileSizeEx(file, &size) && size.QuadPart <= kLargestTable;
    if (read) {
        content.resize(static_cast<std::size_t>(size.QuadPart));
        DWORD got = 0;
        read = content.empty() ||
               (ReadFile(file, content.data(), static_cast<DWORD>(content.size()), &got, nullptr) &&
                got == content.size());
    }
    CloseHandle(file);
    return read;
}

CString UnescapeLineBreaks(const std::string& text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            result += '\n';
            ++i;
        } else {
            result += text[i];
        }
    }
    return CString(result.c_str(), static_cast<int>(result.size()));
}

class CHostThemeManager final : public CThemeManager {};
class CHostThemeResourceMgr final : public CThemeResourceMgr {};

}  // namespace

CThemeManager* CThemeManager::GetThemeManger() {
    static CHostThemeManager manager;
    return &manager;
}

IThemeResource* CThemeManager::FindResource(const char* key, int) {
    if (key == nullptr) {
        return nullptr;
    }
    const auto found = State().texts.find(key);
    return found != State().texts.end() ? found->second.get() : nullptr;
}

IThemeControl* CThemeManager::InstanceThemeWindow(const char* className) {
    IDVRClassObject* classObject = FindClassObject(className);
    if (classObject == nullptr) {
        return nullptr;
    }
    IDVRObject* created = classObject->CreateInstance();
    if (created == nullptr) {
        return nullptr;
    }
    if (auto* window = dynamic_cast<IThemeWindow*>(created)) {
        return window;
    }
    created->Release();
    return nullptr;
}

CString HostLanguageText(const char* key, const char* defaultText) {
    CString text = defaultText;
    if (IThemeResource* found = CThemeManager::GetThemeManger()->FindResource(key, 1)) {
        if (auto* themeText = dynamic_cast<IThemeString*>(found->GetValue())) {
            themeText->GetString(text);
        }
    }
    return text;
}

CThemeResourceMgr* CThemeResourceMgr::GetThemeResourceMgr() {
    static CHostThemeResourceMgr manager;
    return &manager;
}

CString CThemeResourceMgr::GetResourcesPath() {
    return CString(State().resourcesFolder.c_str());
}

namespace theme_setup {

void SetResourcesFolder(const std::string& folder) {
    State().resourcesFolder = folder;
    if (!folder.empty() && folder.back() != '\\' && folder.back() != '/') {
        State().resourcesFolder += '\\';
    }
}

std::string ResolveThemeFile(const std::string& file) {
    const bool absolute = file.size() > 1 && (file[1] == ':' || file[0] == '\\' || file[0] == '/');
    return absolute ? file : State().resourcesFolder + file;
}

// A language table is "lang\<language>.ini" in the client's code page: a [Strings] heading, then one
// key=text a line. The text runs to the end of the line, blanks included; "\n" stands for a line break.
// Lines that begin with ";" are comments.
bool SetLanguage(const std::string& language) {
    const std::string path = ResolveThemeFile("lang\\" + language + ".ini");
    std::string content;
    if (!ReadWholeFile(path, content)) {
        ReportMarkupError(path + ": cannot be read");
        return false;
    }
    std::map<std::string, std::unique_ptr<CLanguageText>> texts;
    bool inStrings = false;
    int lineNumber = 0;
    std::size_t start = 0;
    while (start < content.size()) {
        std::size_t end = content.find('\n', start);
        if (end == std::string::npos) {
            end = content.size();
        }
        std::string line = content.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.empty() || line[0] == ';') {
            continue;
        }
        if (line[0] == '[') {
            inStrings = line == "[Strings]";
            continue;
        }
        const std::size_t equals = line.find('=');
        if (!inStrings) {
            continue;
        }
        if (equals == std::string::npos || equals == 0) {
            ReportMarkupError(path + "(" + std::to_string(lineNumber) + "): a line without key=text");
            return false;
        }
        texts[line.substr(0, equals)] =
            std::make_unique<CLanguageText>(UnescapeLineBreaks(line.substr(equals + 1)));
    }
    State().texts = std::move(texts);
    return true;
}

std::string LastMarkupError() {
    return State().lastError;
}

void ReportMarkupError(const std::string& error) {
    State().lastError = error;
    OutputDebugStringA(("\nDVRLoomkit: " + error).c_str());
}

}  // namespace theme_setup
