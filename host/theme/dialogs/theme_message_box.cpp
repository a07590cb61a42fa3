/*
 * Puts a message above one or two named buttons and turns the button pressed into the number
 * ShowMessage returns. ShowMessage fills the window on its first run, sets the title and runs the
 * dialog; meanwhile a click reaches OnEvent, which tells the buttons apart by their element names.
 * The dialog result carries the answer to a question back to ShowMessage.
 */
#include "host/theme/dialogs/theme_message_box.h"

#include <cstring>

#include "host/theme/controls/button.h"
#include "host/theme/controls/panels.h"
#include "host/theme/dialogs/message_text.h"
#include "host/theme/framework_texts.h"
#include "host/theme/layout_attach_data.h"
#include "host/theme/theme_string.h"
#include "platform/theme/theme_manager.h"

namespace {
constexpr int kBoxWidth = 380;
constexpr int kBoxHeight = 170;
constexpr int kButtonWidth = 88;
constexpr int kMargin = 16;
constexpr int kButtonGap = 8;

struct SButtonText {
    const char* name;
    framework_texts::SText text;
};
// The names serve twice: MakeButton finds the caption by them and OnEvent the answer, so a new
// button needs an entry here and a branch there.
constexpr SButtonText kButtonTexts[] = {
    {CThemeMessageBox::kOkName, framework_texts::kOk},
    {CThemeMessageBox::kYesName, framework_texts::kYes},
    {CThemeMessageBox::kNoName, framework_texts::kNo},
};

TRefPtr<IThemeElement> MakeButton(const char* name) {
    auto* button = new CThemeButton();
    const TRefPtr<IThemeElement> held = TRefPtr<IThemeElement>::Adopt(button);
    button->InitElement();
    button->SetName(name);
    button->SetWidth(kButtonWidth);
    // The gap sits left of each button, so Yes and No together take 2 * (88 + 8) = 192 pixels.
    button->SetMargin(CRect(kButtonGap, 0, 0, 0));
    for (const SButtonText& entry : kButtonTexts) {
        if (std::strcmp(entry.name, name) == 0) {
            auto* caption = new CThemeString();
            caption->SetString(HostLanguageText(entry.text.key, entry.text.fallback).GetString());
            const TRefPtr<IDVRObject> heldCaption = TRefPtr<IDVRObject>::Adopt(caption);
            button->SetContent(caption);
        }
    }
    return held;
}
}  // namespace

CThemeMessageBox::CThemeMessageBox() {
    SetWidth(kBoxWidth);
    SetHeight(kBoxHeight);
    SetResizeMode(ResizeModeType::NoResize);
    AddEventHander(this);
}

void CThemeMessageBox::Build(const char* text, int kind) {
    auto* grid = new CThemeGrid();
    const TRefPtr<IThemeElement> heldGrid = TRefPtr<IThemeElement>::Adopt(grid);
    grid->InitElement();
    // The button row takes the height it needs and the message gets the rest; the message stays in
    // row 0, the default of its attach data.
    grid->SetRowDefinitions("*,Auto");
    grid->SetMargin(CRect(kMargin, kMargin, kMargin, kMargin));

    auto* message = new CMessageText();
    const TRefPtr<IThemeElement> heldMessage = TRefPtr<IThemeElement>::Adopt(message);
    message->InitElement();
    message->SetName("Message");
    message->SetText(text != nullptr ? text : "");
    grid->AddChildElement(message, nullptr);

    auto* buttons = new CThemeStackPanel();
    const TRefPtr<IThemeElement> heldButtons = TRefPtr<IThemeElement>::Adopt(buttons);
    buttons->InitElement();
    buttons->SetOrientation("Horizontal");
    buttons->SetHorizontalAlignment(HorizontalAlignmentType::Right);
    buttons->LayoutAttachData().row = 1;
    if (kind == kQuestion) {
        // The temporary reference from MakeButton lives to the end of the statement, so the button
        // exists throughout the AddChildElement call.
        buttons->AddChildElement(MakeButton(kYesName).Get(), nullptr);
        buttons->AddChildElement(MakeButton(kNoName).Get(), nullptr);
    } else {
        buttons->AddChildElement(MakeButton(kOkName).Get(), nullptr);
    }
    grid->AddChildElement(buttons, nullptr);
    SetContent(static_cast<IDVRObject*>(grid));
}

int CThemeMessageBox::ShowMessage(const char* text, const char* caption, int kind) {
    if (GetContent() == nullptr) {
        Build(text, kind);
    }
    auto* title = new CThemeString();
    title->SetString(caption != nullptr ? caption : "");
    const TRefPtr<IDVRObject> heldTitle = TRefPtr<IDVRObject>::Adopt(title);
    IThemeWindow::SetTitle(dynamic_cast<IThemeString*>(title));
    // Clears the answer of an earlier run, so that a question closed without a result of 1 returns
    // 0.
    SetDialogResult(0);
    ShowDialog();
    return kind == kQuestion ? (GetDialogResult() == 1 ? 1 : 0) : 1;
}

// Events other than a button's go to the base class; a button with an unknown name gives 0 and
// does not reach it.
int CThemeMessageBox::OnEvent(IThemeEvent* event) {
    if (!event->IsType("CThemeEventButton")) {
        return CThemeWindow::OnEvent(event);
    }
    const CString name = event->GetName();
    if (name == kOkName || name == kYesName) {
        OnOK();
        return 1;
    }
    if (name == kNoName) {
        OnCancel();
        return 1;
    }
    return 0;
}
