#include "frame/element_helpers.h"

#include <array>

#include "frame/model/ref_ptr.h"
#include "frame/theme_text.h"
#include "platform/theme/theme_controls.h"

namespace {

constexpr int kEnabled = 1;
constexpr int kChecked = 1;
constexpr int kNoButton = -1;

// Blanked with a single space, so that the texts keep their line height.
constexpr char kBlankText[] = " ";
constexpr std::array<const char*, 5> kDeviceInfoTexts{"RecordMode", "Ign", "Htr", "FWVER", "MCUVER"};

// The controls that carry an enabled state of their own.
bool SetOwnEnabledState(IThemeElement* element, bool enabled) {
    IThemeElement* control = dynamic_cast<IThemeControlButton*>(element);
    if (control == nullptr) {
        control = dynamic_cast<IThemeControlComboBox*>(element);
    }
    if (control == nullptr) {
        control = dynamic_cast<IThemeControlEdit*>(element);
    }
    if (control == nullptr) {
        control = dynamic_cast<IThemeControlSlider*>(element);
    }
    if (control == nullptr) {
        return false;
    }
    control->SetIsEnabled(enabled);
    control->UpdateLayout();
    return true;
}

}  // namespace

void ShowElement(IThemeElement* root, const char* name, int visible, int collapse) {
    VisibilityType visibility = VisibilityType::Visible;
    if (visible == 0) {
        visibility = collapse != 0 ? VisibilityType::Collapsed : VisibilityType::Hidden;
    }
    SetElementVisibility(root, name, visibility);
}

void SetElementVisibility(IThemeElement* root, const char* name, VisibilityType visibility) {
    auto* child = FindChild<IThemeElement>(root, name);
    if (child == nullptr) {
        return;
    }
    child->SetVisibility(visibility);
    child->UpdateLayout();
}

int IsButtonChecked(IThemeControlButton* button) {
    if (button == nullptr) {
        return kNoButton;
    }
    return button->GetCheckState() == kChecked ? 1 : 0;
}

void EnableElement(IThemeElement* element, int enable) {
    if (element == nullptr || SetOwnEnabledState(element, enable == kEnabled)) {
        return;
    }
    const int count = element->GetLogicElementCount();
    for (int i = 0; i < count; ++i) {
        EnableElement(dynamic_cast<IThemeElement*>(element->GetLogicElement(i)), enable);
    }
}

void SetElementText(IThemeEleTextBlock* textBlock, const char* text) {
    if (textBlock == nullptr) {
        return;
    }
    textBlock->SetText(text);
    textBlock->UpdateLayout();
}

void SetTextBlockText(IThemeElement* root, const char* name, const char* text) {
    SetElementText(FindChild<IThemeEleTextBlock>(root, name), text);
}

void SetElementStringText(IThemeControlContent* control, const char* text) {
    if (control == nullptr) {
        return;
    }
    const TRefPtr<IThemeString> content = TRefPtr<IThemeString>::Adopt(CreateThemeString(text));
    control->SetContent(dynamic_cast<IDVRObject*>(content.Get()));
    control->UpdateLayout();
}

void ClearDeviceInfoTexts(IThemeElement* root) {
    for (const char* name : kDeviceInfoTexts) {
        SetTextBlockText(root, name, kBlankText);
    }
}
