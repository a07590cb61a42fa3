#include "frame/theme_text.h"

#include "frame/model/class_object.h"
#include "frame/model/ref_ptr.h"
#include "frame/model/theme_resources.h"
#include "platform/theme/message_box.h"
#include "platform/theme/theme_manager.h"

namespace {

constexpr char kMessageBoxClass[] = "CThemeMessageBox";
constexpr char kThemeStringClass[] = "sysString";
// Looks in the language texts first.
constexpr int kSearchLanguageTexts = 1;
constexpr int kAnsweredYes = 1;

int ShowThemedBox(const char* text, const char* caption, IMessageBox::EKind kind) {
    CThemeManager* manager = CThemeManager::GetThemeManger();
    if (manager == nullptr) {
        return 0;
    }
    const TRefPtr<IMessageBox> box =
        CastCreated<IMessageBox>(dynamic_cast<IDVRObject*>(manager->InstanceThemeWindow(kMessageBoxClass)));
    if (!box) {
        return 0;
    }
    return box->ShowMessage(text, caption != nullptr ? caption : "", kind);
}

}  // namespace

CString GetThemeText(const char* key, const char* defaultText) {
    CThemeManager* manager = CThemeManager::GetThemeManger();
    IThemeResource* resource =
        manager != nullptr ? manager->FindResource(key, kSearchLanguageTexts) : nullptr;
    auto* text = resource != nullptr ? dynamic_cast<IThemeString*>(resource->GetValue()) : nullptr;
    if (text != nullptr) {
        CString found;
        text->GetString(found);
        return found;
    }
    if (defaultText != nullptr && defaultText[0] != '\0') {
        return defaultText;
    }
    return key != nullptr ? key : "";
}

int ShowMessageBox(const char* text, const char* caption) {
    ShowThemedBox(text, caption, IMessageBox::kInformation);
    return 0;
}

int AskMessageBox(const char* text, const char* caption) {
    return ShowThemedBox(text, caption, IMessageBox::kQuestion) == kAnsweredYes ? kAnsweredYes : 0;
}

IThemeString* CreateThemeString(const char* text) {
    IDVRClassObject* classObject = FindClassObject(kThemeStringClass);
    if (classObject == nullptr) {
        return nullptr;
    }
    TRefPtr<IThemeString> created = CastCreated<IThemeString>(classObject->CreateInstance());
    if (!created) {
        return nullptr;
    }
    created->SetString(text);
    return created.Detach();
}
