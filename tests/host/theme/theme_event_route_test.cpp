#include <gtest/gtest.h>

#include <map>
#include <string>

#include "frame/theme_templates.h"
#include "host/theme/controls/button.h"
#include "host/theme/controls/panels.h"
#include "host/theme/event_route.h"
#include "platform/theme/theme_dispatch.h"
#include "platform/theme/theme_events.h"
#include "tests/support/temp_files.h"
#include "tests/support/worker_thread.h"

namespace {

// How often each name reached a handler, and whether the clicks came as mouse clicks.
struct SHeard {
    std::map<std::string, int> names;
    int clicks = 0;

    void Take(IThemeEvent* event) {
        ++names[event->GetName().GetString()];
        auto* mouse = dynamic_cast<CThemeEventMouse*>(event);
        if (mouse != nullptr && mouse->GetParam1() == CThemeEventMouse::kClick) {
            ++clicks;
        }
    }
    int Count(const std::string& name) const {
        const auto found = names.find(name);
        return found != names.end() ? found->second : 0;
    }
};

// A user control from markup of its own that adds itself as a handler of its own events, as the
// module's lists do; it must still hear each event once.
class CRoutePane final : public CThemeControlUserImp<CRoutePane> {
  public:
    int CreateElement(IThemeElement* parent) override {
        const int result = CThemeControlUserImp::CreateElement(parent);
        AddEventHander(this);
        return result;
    }
    int OnEvent(IThemeEvent* event) override {
        heard.Take(event);
        return 0;
    }
    SHeard heard;
};

// A dialog that never adds itself as a handler, as the module's dialogs do not; "Ok" closes it. A pane
// given to it goes into its element "Host" before its elements are created, as markup would put it.
class CRouteDialog final : public CThemeWindow<CRouteDialog, IThemeWindow> {
  public:
    int CreateElement(IThemeElement* parent) override {
        IThemeElement* host = FindElement("Host");
        if (pane != nullptr && host != nullptr) {
            host->AddChildElement(pane, nullptr);
        }
        return CThemeWindow::CreateElement(parent);
    }
    int OnEvent(IThemeEvent* event) override {
        CThemeWindow::OnEvent(event);
        heard.Take(event);
        if (event->GetName() == "Ok") {
            OnClosed();
        }
        return 1;
    }
    SHeard heard;
    IThemeElement* pane = nullptr;
};

void ClickAt(HWND window, IThemeElement* element) {
    const CRect area = element->GetElementRect();
    const LPARAM point = MAKELPARAM((area.left + area.right) / 2, (area.top + area.bottom) / 2);
    PostMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, point);
    PostMessageA(window, WM_LBUTTONUP, 0, point);
}

TEST(ThemeEventRoute, ClicksInAModalDialogReachTheDialogAndTheUserControlThatHoldsTheButtonOnce) {
    const std::string folder = test_support::MakeTempFolder("theme-route");
    test_support::WriteTextFile(folder + "pane.xaml",
                                "<StackPanel>\n"
                                "  <Button Name=\"Inner\" Content=\"Inner\" Height=\"30\"/>\n"
                                "</StackPanel>\n");
    test_support::WriteTextFile(folder + "dialog.xaml",
                                "<Window Width=\"300\" Height=\"160\">\n"
                                "  <Grid RowDefinitions=\"Auto,*\">\n"
                                "    <Button Name=\"Ok\" Content=\"Ok\" Height=\"30\"/>\n"
                                "    <StackPanel Name=\"Host\" Grid.Row=\"1\"/>\n"
                                "  </Grid>\n"
                                "</Window>\n");
    auto* pane = new CRoutePane();
    pane->InitElement();
    pane->SetName("Pane");
    pane->SetConfigSource((folder + "pane.xaml").c_str());
    auto* dialog = new CRouteDialog();
    dialog->InitElement();
    dialog->pane = pane;
    dialog->SetMarkupFile((folder + "dialog.xaml").c_str());
    dialog->Show();
    pane->Release();
    HWND window = dialog->GetSafeHwnd();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(dialog->FindElement("Pane"), pane);
    IThemeElement* inner = dialog->FindElement("Inner");
    ASSERT_NE(inner, nullptr);

    ClickAt(window, inner);
    // A worker's event while the dialog is modal reaches the pane it was posted to, and only it.
    test_support::WorkerThread worker([pane] {
        auto* posted = new IThemeEvent();
        posted->SetName("Posted");
        PostThemeEvent(posted, pane);
    });
    worker.join();
    ClickAt(window, dialog->FindElement("Ok"));
    dialog->ShowDialog();

    EXPECT_EQ(pane->heard.Count("Inner"), 1) << "its own handler and its own OnEvent are one listener";
    EXPECT_EQ(pane->heard.Count("Posted"), 1);
    EXPECT_EQ(pane->heard.Count("Ok"), 0) << "a button beside the pane is not the pane's";
    EXPECT_EQ(dialog->heard.Count("Inner"), 1) << "clicks inside a user control reach its dialog too";
    EXPECT_EQ(dialog->heard.Count("Ok"), 1);
    EXPECT_EQ(dialog->heard.Count("Posted"), 0);
    EXPECT_EQ(dialog->heard.clicks, 2) << "a button's click is a mouse click event";

    dialog->DestroyElement();
    dialog->DestroyWindow();
    delete dialog;
}

// A control that takes itself out of its parent when it hears "Tear", which frees it.
int g_tearingHeard = 0;
class CTearingPane final : public CThemeControlUserImp<CTearingPane> {
  public:
    int OnEvent(IThemeEvent* event) override {
        ++g_tearingHeard;
        if (event->GetName() == "Tear") {
            GetParentElement()->DelChildElement(this);
        }
        return 0;
    }
};

TEST(ThemeEventRoute, AnElementThatGoesWhileItsEventTravelsIsSkippedAndItsParentsStillHear) {
    auto* dialog = new CRouteDialog();
    dialog->InitElement();
    auto* panel = new CThemeStackPanel();
    panel->InitElement();
    dialog->SetContent(static_cast<IDVRObject*>(panel));
    panel->Release();
    auto* pane = new CTearingPane();
    pane->InitElement();
    panel->AddChildElement(pane, nullptr);
    pane->Release();
    auto* button = new CThemeButton();
    button->InitElement();
    button->SetName("Tear");
    pane->AddChildElement(button, nullptr);
    button->Release();

    CThemeEventButton tear;
    tear.SetName("Tear");
    // The pane frees itself and the button with it while the event is on its way up.
    RaiseThemeEvent(button, &tear);
    EXPECT_EQ(g_tearingHeard, 1);
    EXPECT_EQ(panel->GetChildElementCount(), 0);
    EXPECT_EQ(dialog->heard.Count("Tear"), 1);

    dialog->DestroyElement();
    delete dialog;
}

}  // namespace
