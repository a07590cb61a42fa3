// The creatable classes of the framework, registered with this library's own library object in this
// order when the library loads.
#include "frame/model/class_object.h"
#include "host/theme/client_controls/theme_ex_tab.h"
#include "host/theme/client_controls/theme_menu_ex.h"
#include "host/theme/controls/button.h"
#include "host/theme/controls/button_lists.h"
#include "host/theme/controls/list_box.h"
#include "host/theme/controls/edit_combo.h"
#include "host/theme/controls/list_controls.h"
#include "host/theme/controls/popup.h"
#include "host/theme/controls/slider.h"
#include "host/theme/controls/tab_control.h"
#include "host/theme/controls/tree_control.h"
#include "host/theme/controls/panels.h"
#include "host/theme/controls/text_block.h"
#include "host/theme/dialogs/kz_dlg_wait.h"
#include "host/theme/dialogs/theme_message_box.h"
#include "host/theme/theme_string.h"

namespace {
// Objects at namespace scope are constructed from top to bottom within a source file, so moving a
// line changes the order of registration. The variables are local to this file and nothing here
// reads them: constructing them is their whole purpose.
IDVRClassObjectImp<CThemeString> g_themeString("sysString", "IThemeString");
IDVRClassObjectImp<CThemeTextBlock> g_textBlock("TextBlock", "IThemeEleTextBlock");
// The two strings need not pair up one to one. The next three entries share their second string
// and differ in the first, so only the first tells them apart.
IDVRClassObjectImp<CThemeButton> g_button("Button", "IThemeControlButton");
IDVRClassObjectImp<CThemeCheckBox> g_checkBox("CheckBox", "IThemeControlButton");
IDVRClassObjectImp<CThemeRadioButton> g_radioButton("RadioButton", "IThemeControlButton");
// The second string is "0" for Grid, StackPanel, ListCtrl and TabItem; the other entries carry a
// name that begins with I.
IDVRClassObjectImp<CThemeGrid> g_grid("Grid", "0");
IDVRClassObjectImp<CThemeStackPanel> g_stackPanel("StackPanel", "0");
IDVRClassObjectImp<CThemeSlider> g_slider("Slider", "IThemeControlSlider");
// Shares its second string with Slider, as the button entries do among themselves.
IDVRClassObjectImp<CThemeScrollBar> g_scrollBar("ScrollBar", "IThemeControlSlider");
IDVRClassObjectImp<CThemeEdit> g_edit("Edit", "IThemeControlEdit");
IDVRClassObjectImp<CThemeComboBox> g_comboBox("ComboBox", "IThemeControlComboBox");
IDVRClassObjectImp<CThemeListCtrl> g_listCtrl("ListCtrl", "0");
IDVRClassObjectImp<CUserXListCtrl> g_userXListCtrl("UserXListCtrl", "IUserXListCtrl");
// The first string is independent of the C++ class name, as here, so renaming a class does not
// change it.
IDVRClassObjectImp<CThemeTreeCtrl> g_treeCtrl("MFCTreeCtrl", "IMFCTreeCtrl");
IDVRClassObjectImp<CUserCheckButtonList> g_checkList("UserCheckButtonList", "IUserCheckButtonList");
IDVRClassObjectImp<CUserRadioButtonList> g_radioList("UserRadioButtonList", "IUserRadioButtonList");
IDVRClassObjectImp<CThemeListBox> g_listBox("ListBox", "IThemeControlListBox");
IDVRClassObjectImp<CThemeListBoxItem> g_listBoxItem("ListBoxItem", "IThemeControlListBoxItem");
IDVRClassObjectImp<CUserRadioButtonText> g_radioButtonText("UserRadioButtonText", "IUserRadioButtonText");
IDVRClassObjectImp<CThemePopup> g_popup("Popup", "IThemeControlPopup");
IDVRClassObjectImp<CThemeTabControl> g_tabControl("TabControl", "IThemeControlTab");
IDVRClassObjectImp<CThemeTabItem> g_tabItem("TabItem", "0");
// The last four entries use the full C++ class name as the first string, including its leading C,
// which the entries above do not.
IDVRClassObjectImp<CThemeMessageBox> g_messageBox("CThemeMessageBox", "IMessageBox");
IDVRClassObjectImp<CKzDlgWait> g_waitDialog("CKzDlgWait", "IKzDlgWait");
IDVRClassObjectImp<CThemeMenuEx> g_menuEx("CThemeMenuEx", "IThemeMenuEx");
IDVRClassObjectImp<CThemeExTab> g_exTab("CThemeExTab", "IThemeExTab");
}  // namespace
