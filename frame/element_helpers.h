#pragma once
#include "frame/model/theme_control.h"
#include "platform/window/cstring.h"

class IThemeControlButton;
class IThemeEleTextBlock;

// The child of root with that name, as interface I; null when root is null, no child has the name or
// the child is no I. Controls call it once, when their element is created.
template <class I>
I* FindChild(IThemeElement* root, const char* name) {
    if (root == nullptr) {
        return nullptr;
    }
    return dynamic_cast<I*>(root->FindElement(name));
}

// Every helper does nothing for a null element or a name no child bears.

// Shows the child, or hides it (collapse: takes no room either).
void ShowElement(IThemeElement* root, const char* name, int visible, int collapse = 0);
void SetElementVisibility(IThemeElement* root, const char* name, VisibilityType visibility);
// -1 for a null button, 1 when it is checked, else 0.
int IsButtonChecked(IThemeControlButton* button);
// Enables (enable == 1) or disables the buttons, combo boxes, edits and sliders of a tree; other
// elements keep their own state and only pass the call to their children.
void EnableElement(IThemeElement* element, int enable);
void SetElementText(IThemeEleTextBlock* textBlock, const char* text);
void SetTextBlockText(IThemeElement* root, const char* name, const char* text);
// Makes a theme text with this text the content of a content control.
void SetElementStringText(IThemeControlContent* control, const char* text);
// Blanks the recorder's information texts of a page.
void ClearDeviceInfoTexts(IThemeElement* root);
