#include <gtest/gtest.h>

#include <string>

#include "host/theme/controls/popup.h"
#include "platform/theme/theme_controls.h"
#include "platform/theme/theme_events.h"
#include "platform/theme/theme_window_base.h"
#include "platform/window/wnd.h"
#include "tests/support/message_pump.h"
#include "tests/support/temp_files.h"

namespace {

// A bar with a button that opens a pop-up, whose own "Done" button closes it again, as a settings pane
// in a pop-up does.
class CPopupWindowHost final : public CDVRObject<CPopupWindowHost, CThemeWindowBase, 0>,
                               public IThemeEventSenderImp<IThemeElement> {
  public:
    CPopupWindowHost() { AddEventHander(this); }
    int OnEvent(IThemeEvent* event) override {
        if (dynamic_cast<CThemeEventButton*>(event) != nullptr && event->GetName() == "Done") {
            if (auto* popup = dynamic_cast<IThemeControlPopup*>(FindElement("Pane"))) {
                popup->Close();
            }
        }
        return 1;
    }
};

constexpr char kMarkup[] =
    "<Window Width=\"320\" Height=\"160\">\n"
    "  <Grid>\n"
    "    <Button Name=\"Settings\" Content=\"Settings\" Popup=\"Pane\" HorizontalAlignment=\"Left\"\n"
    "            VerticalAlignment=\"Top\"/>\n"
    "    <Popup Name=\"Pane\" Width=\"160\" Height=\"80\">\n"
    "      <Button Name=\"Done\" Content=\"Done\"/>\n"
    "    </Popup>\n"
    "  </Grid>\n"
    "</Window>\n";

// A click as the mouse gives it: a move, the press and the release, posted to the window under it.
void Click(HWND window, CPoint at) {
    const LPARAM where = MAKELPARAM(at.x, at.y);
    PostMessageA(window, WM_MOUSEMOVE, 0, where);
    PostMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, where);
    PostMessageA(window, WM_LBUTTONUP, 0, where);
}

// The pop-up's own button closes it on the release of its click; the next click on the button that
// opened it opens it again, every time.
TEST(ThemePopup, ClosedByItsOwnButtonItOpensAgainOnTheFirstClick) {
    const std::string path = test_support::MakeTempFolder("theme-popup") + "popup.xaml";
    ASSERT_TRUE(test_support::WriteTextFile(path, kMarkup));
    auto* window = new CPopupWindowHost();
    window->InitElement();
    window->SetMarkupFile(path.c_str());
    window->Show();
    auto* popup = dynamic_cast<CThemePopup*>(window->FindElement("Pane"));
    IThemeElement* opener = window->FindElement("Settings");
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(opener, nullptr);

    constexpr int kRounds = 3;
    for (int round = 0; round < kRounds; ++round) {
        Click(window->GetSafeHwnd(), opener->GetElementRect().CenterPoint());
        ASSERT_TRUE(test_support::PumpUntil([&] { return popup->IsOpen(); })) << "round " << round;
        IThemeElement* done = popup->FindElement("Done");
        ASSERT_NE(done, nullptr);
        Click(popup->GetParentWnd()->GetSafeHwnd(), done->GetElementRect().CenterPoint());
        ASSERT_TRUE(test_support::PumpUntil([&] { return !popup->IsOpen(); })) << "round " << round;
    }

    window->DestroyElement();
    window->DestroyWindow();
    window->Release();
}

}  // namespace
