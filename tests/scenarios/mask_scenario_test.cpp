#include <gtest/gtest.h>

#include <array>

#include "platform/theme/theme_window_base.h"
#include "tests/scenarios/dialog_hand.h"
#include "tests/scenarios/scenario_client.h"
#include "tests/scenarios/scenario_files.h"

namespace {

using scenario_files::SBitmap;

// Takes a snapshot of the paused picture and moves it to `path`, so that the next one at the same play
// time gets a name of its own.
bool Snapshot(CScenarioClient& client, const std::string& path) {
    const std::string taken = client.Snapshot();
    return !taken.empty() && MoveFileA(taken.c_str(), path.c_str()) != 0;
}

// The part of the picture above its caption band that differs between two pictures of equal size, as
// the share of changed pixels in each quarter: top left, top right, bottom left, bottom right.
std::array<double, 4> ChangedShares(const SBitmap& before, const SBitmap& after, int pictureHeight) {
    std::array<int, 4> changed{};
    std::array<int, 4> total{};
    for (int y = 0; y < pictureHeight; ++y) {
        for (int x = 0; x < before.width; ++x) {
            const size_t quarter = (y < pictureHeight / 2 ? 0 : 2) + (x < before.width / 2 ? 0 : 1);
            ++total[quarter];
            changed[quarter] += before.At(x, y) != after.At(x, y) ? 1 : 0;
        }
    }
    std::array<double, 4> shares{};
    for (size_t i = 0; i < shares.size(); ++i) {
        shares[i] = total[i] > 0 ? static_cast<double>(changed[i]) / total[i] : 0.0;
    }
    return shares;
}

// The operator opens the mask grid from the first video window's title bar, paints the cells of the
// picture's top left quarter with one drag, and saves. The next snapshot of the same moment is
// pixelated there and nowhere else.
TEST(OperatorScenario, AGridMaskPaintedOverTheTopLeftHidesOnlyThatInTheSnapshot) {
    SClientOptions options;
    options.device = CScenarioClient::kSampleBus;
    CScenarioClient client("mask", options);
    ASSERT_TRUE(client.IsUp());
    ASSERT_TRUE(client.WaitUntil([&] { return client.Text("InfoPlay") == "Playing"; },
                                 CScenarioClient::kStartTimeoutMs));
    ASSERT_TRUE(client.Press("Pause", "Paused"));
    const std::string before = client.Folder() + "before.bmp";
    const std::string after = client.Folder() + "after.bmp";
    ASSERT_TRUE(Snapshot(client, before));

    bool saved = false;
    const CDialogHand hand(client.Handle(), [&](HWND dialog) {
        CThemeWindowBase* window = CThemeWindowBase::FromHandle(dialog);
        IThemeElement* editor = window != nullptr ? window->FindElement("KzMosaicDlg") : nullptr;
        if (editor == nullptr) {
            return CDialogHand::EStep::NotMine;
        }
        const CRect area = editor->GetElementRect();
        const HWND editorWindow = ChildWindowFromPointEx(dialog, area.CenterPoint(), CWP_SKIPINVISIBLE);
        // The editor learns its cells from its first painting, which comes after posted input.
        if (area.IsRectEmpty() || editorWindow == nullptr || editorWindow == dialog ||
            GetUpdateRect(editorWindow, nullptr, FALSE)) {
            return CDialogHand::EStep::NotYet;
        }
        RECT client{};
        GetClientRect(editorWindow, &client);
        CDialogHand::Drag(editorWindow, POINT{1, 1}, POINT{client.right / 2 - 2, client.bottom / 2 - 2});
        saved = CDialogHand::ClickElement(dialog, "SaveMosaic");
        return CDialogHand::EStep::Done;
    });
    const HWND gridTool = client.FindShownWindow("BUTTON", "Mask grid");
    ASSERT_NE(gridTool, nullptr) << "no mask grid tool on the first video window";
    CScenarioClient::PostClick(gridTool, CPoint(4, 4));
    ASSERT_TRUE(client.WaitUntil([&] { return saved && IsWindowEnabled(client.Handle()); },
                                 CScenarioClient::kStepTimeoutMs))
        << "the mask dialog was not saved";
    EXPECT_TRUE(hand.Confirmed().empty()) << "a message came up: " << hand.Confirmed().front();
    ASSERT_TRUE(Snapshot(client, after));

    SBitmap first;
    SBitmap second;
    std::string error;
    ASSERT_TRUE(scenario_files::ReadBitmap(before, first, error)) << error;
    ASSERT_TRUE(scenario_files::ReadBitmap(after, second, error)) << error;
    ASSERT_EQ(first.width, second.width);
    ASSERT_EQ(first.height, second.height);
    // The snapshot's caption band below the picture is the engine's, never masked.
    const int pictureHeight = second.height * 3 / 4;
    const std::array<double, 4> shares = ChangedShares(first, second, pictureHeight);
    EXPECT_GT(shares[0], 0.05) << "the masked quarter looks as before";
    EXPECT_EQ(shares[1], 0.0) << "the top right quarter changed";
    EXPECT_EQ(shares[3], 0.0) << "the bottom right quarter changed";
}

}  // namespace
