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

bool SetLanguage(const std::string& language) {
    std::string error;
    const auto document = CMarkupDocument::Load(ResolveThemeFile("lang\\" + language + ".xml"), error);
    if (!document) {
        ReportMarkupError(error);
        return false;
    }
    std::map<std::string, std::unique_ptr<CLanguageText>> texts;
    for (const pugi::xml_node entry : document->Root().children("Text")) {
        const char* key = entry.attribute("Key").value();
        if (*key == '\0') {
            ReportMarkupError(document->Describe(entry, "a text without a key"));
            return false;
        }
        texts[key] = std::make_unique<CLanguageText>(MarkupTextToClient(entry.text().get()));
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
