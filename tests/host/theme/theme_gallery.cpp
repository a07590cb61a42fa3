// A window with one of each of the framework's controls, to look at the theme:
//   theme_gallery.exe [WIDTH HEIGHT]   (the frame's size, placed at the screen's corner)
// It stays open until it is closed.
#include <cstdlib>
#include <string>

#include "host/theme/dialogs/theme_message_box.h"
#include "platform/theme/button_lists.h"
#include "platform/theme/mfc_tree_ctrl.h"
#include "platform/theme/theme_controls.h"
#include "platform/theme/theme_window_base.h"
#include "platform/window/list_ctrl.h"
#include "platform/window/tree_ctrl.h"
#include "tests/support/markup_window.h"

namespace {

// Fill finds the controls by the Name values given here, so a name changed in one place only
// leaves that control empty without an error: its cast gives null and its block is skipped.
// Several kinds stand here twice, once with IsEnabled="False", so that both looks can be compared.
constexpr char kMarkup[] = R"(<Window Width="900" Height="600">
  <Grid RowDefinitions="Auto,Auto,*" ColumnDefinitions="220,*,220" Margin="8">
    <StackPanel Grid.ColumnSpan="3" Orientation="Horizontal">
      <Button Name="Plain" Content="Button" Width="90" Margin="0,0,6,0"/>
      <Button Name="Off" Content="Disabled" Width="90" IsEnabled="False" Margin="0,0,6,0"/>
      <Button Name="Play" Glyph="Play" Width="32" Margin="0,0,6,0"/>
      <Button Name="Pause" Glyph="Pause" Width="32" IsEnabled="False" Margin="0,0,6,0"/>
      <CheckBox Name="Check" Content="Check box" Margin="6,0"/>
      <CheckBox Name="CheckOff" Content="Disabled" IsEnabled="False" Margin="6,0"/>
      <RadioButton Name="Radio" Content="Radio" Margin="6,0"/>
      <ComboBox Name="Combo" Width="140" Height="24" Margin="6,0"/>
      <ComboBox Name="ComboOff" Width="110" Height="24" IsEnabled="False" Margin="6,0"/>
      <Edit Name="Edit" Text="Edit" Width="110" Height="24" Margin="6,0"/>
    </StackPanel>
    <StackPanel Grid.Row="1" Grid.ColumnSpan="3" Margin="0,8">
      <TextBlock Name="Label" Text="Slider and scroll bar"/>
      <Slider Name="Volume" Height="18" Value="40"/>
      <Slider Name="VolumeOff" Height="18" Value="60" IsEnabled="False"/>
      <ScrollBar Name="Scroll" Height="14" Maximum="100" Page="20" Value="30"/>
    </StackPanel>
    <UserCheckButtonList Name="Checks" Grid.Row="2"/>
    <Grid Grid.Row="2" Grid.Column="1" RowDefinitions="2*,2*,*" ColumnDefinitions="*,*" Margin="8,0">
      <ListCtrl Name="List" OwnerData="False" Grid.ColumnSpan="2"/>
      <MFCTreeCtrl Name="Tree" Grid.Row="1" Margin="0,8,4,0"/>
      <MFCTreeCtrl Name="TreeOff" Grid.Row="1" Grid.Column="1" IsEnabled="False" Margin="4,8,0,0"/>
      <ListCtrl Name="ListOff" OwnerData="False" Grid.Row="2" Grid.ColumnSpan="2" IsEnabled="False" Margin="0,8,0,0"/>
    </Grid>
    <UserRadioButtonList Name="Radios" Grid.Row="2" Grid.Column="2"/>
  </Grid>
</Window>
)";

// Both overrides post the quit message, because the loop in main runs until it gets one; without
// it the process would go on after its window had gone.
class CGalleryWindow final : public CDVRObject<CGalleryWindow, CThemeWindowBase, 0>,
                             public IThemeEventSenderImp<IThemeElement> {
  public:
    void OnClosed() override {
        CThemeWindowBase::OnClosed();
        PostQuitMessage(0);
    }
    // Quitting is asked for here as well as in OnClosed, so the loop ends whichever of the two is
    // called. After it main closes the window itself.
    int OnClosing() override {
        PostQuitMessage(0);
        return 0;
    }
};

// Gives the controls enough rows to show scrolling, selection and disabled items. Each control is
// reached through a dynamic_cast whose null result skips it, so one that is missing or of another
// type doesn't stop the rest from being filled.
void Fill(CGalleryWindow& window) {
    if (auto* checks = dynamic_cast<IUserCheckButtonList*>(window.FindElement("Checks"))) {
        for (int i = 0; i < 24; ++i) {
            const std::string key = "Data_" + std::to_string(i);
            const std::string text = "Segment " + std::to_string(i + 1);
            // Every third item, from the first on, gets 0 and the others get 1: items 0, 3, 6 up
            // to 21 make 8 with 0, which leaves 16 with 1.
            checks->AddItem(key.c_str(), text.c_str(), i % 3 != 0 ? 1 : 0);
        }
        // Keys count from 0 and texts from 1, so "Data_2" is the row that reads "Segment 3". It
        // was added with 1, since 2 % 3 is not 0, and so shows a disabled item that has its mark.
        checks->EnableItem("Data_2", 0);
        checks->FinishLoad();
    }
    if (auto* radios = dynamic_cast<IUserRadioButtonList*>(window.FindElement("Radios"))) {
        for (int i = 0; i < 16; ++i) {
            const std::string key = "C_" + std::to_string(i);
            const std::string text = "Channel " + std::to_string(i + 1);
            radios->AddItem(key.c_str(), text.c_str());
        }
        // The same shift by one holds here: "C_1" is the row "Channel 2".
        radios->SetItemCheck("C_1", 1);
    }
    for (const char* name : {"Combo", "ComboOff"}) {
        if (auto* combo = dynamic_cast<IThemeControlComboBox*>(window.FindElement(name))) {
            combo->AddString("Bus 815");
            combo->AddString("Train D2206");
            // An entry is selected so that the closed box has a text to draw, in the enabled and
            // in the disabled look.
            combo->SetCurSel(0);
        }
    }
    for (const char* name : {"List", "ListOff"}) {
        auto* list = dynamic_cast<CListCtrl*>(window.FindElement(name));
        if (list == nullptr) {
            continue;
        }
        list->InsertColumn(0, "Time", LVCFMT_LEFT, 120);
        list->InsertColumn(1, "Type", LVCFMT_LEFT, 120);
        for (int i = 0; i < 12; ++i) {
            // Adding 10 keeps the minutes at two digits without padding: the rows run from
            // 08:10:00 to 08:21:00.
            const std::string time = "08:" + std::to_string(10 + i) + ":00";
            // The row must exist before its second column can be set; InsertItem fills only column
            // 0.
            list->InsertItem(i, time.c_str());
            list->SetItemText(i, 1, i % 2 == 0 ? "Alarm" : "Event");
        }
        // The third argument is the mask, so only the selected bit of the third row (08:12:00,
        // "Alarm") changes.
        list->SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
    }
    for (const char* name : {"Tree", "TreeOff"}) {
        auto* tree = dynamic_cast<IMFCTreeCtrl*>(window.FindElement(name));
        if (tree == nullptr) {
            continue;
        }
        // The day has no parent and so is a root item; its handle is the parent of the five
        // channels below.
        HTREEITEM day = tree->InsertItem("2026-12-28", 0, 0, nullptr, nullptr);
        HTREEITEM selected = nullptr;
        for (int i = 0; i < 5; ++i) {
            const std::string text = "Channel " + std::to_string(i + 1);
            HTREEITEM item = tree->InsertItem(text.c_str(), 0, 0, day, nullptr);
            // Keeps the handle of "Channel 2" (i is 1) and carries it unchanged through the later
            // rounds.
            selected = i == 1 ? item : selected;
        }
        tree->SelectItem(selected);  // which opens the day
    }
    // Comes last, so that the layout is worked out with the items already in the controls.
    window.UpdateLayout();
}

}  // namespace

int main(int argc, char** argv) {
    auto* window = test_support::OpenMarkupWindow<CGalleryWindow>("theme-gallery", "gallery.xaml", kMarkup);
    if (window == nullptr) {
        return 1;
    }
    // Both numbers are needed; a single one is ignored and the markup's size stays. Text that is
    // no number counts as 0, as atoi has it.
    if (argc >= 3) {
        SetWindowPos(window->GetSafeHwnd(), nullptr, 0, 0, std::atoi(argv[1]), std::atoi(argv[2]),
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    Fill(*window);
    MSG message;
    // GetMessageA gives 0 for the quit message and -1 for an error; comparing with > 0 ends the
    // loop on both.
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    test_support::CloseMarkupWindow(window);
    return 0;
}
