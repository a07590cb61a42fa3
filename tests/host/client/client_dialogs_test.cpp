#include <gtest/gtest.h>

#include <algorithm>

#include "frame/model/ref_ptr.h"
#include "host/client/client_dialog.h"
#include "host/client/client_dialogs.h"

namespace {

// The operator's hand on the dialog once it is up: notes its frame and presses OK.
CKzDlgDvrPlaybackConfig* g_dialog = nullptr;
RECT g_shownFrame{};

void CALLBACK PressOkOnceShown(HWND, UINT, UINT_PTR timer, DWORD) {
    const HWND window = g_dialog != nullptr ? g_dialog->GetSafeHwnd() : nullptr;
    if (window == nullptr || !IsWindowVisible(window)) {
        return;
    }
    KillTimer(nullptr, timer);
    GetWindowRect(window, &g_shownFrame);
    PostMessageA(window, WM_COMMAND, MAKEWPARAM(client_dialog::kOkId, BN_CLICKED), 0);
}

// A recorder of as many channels as the page plays: every one is offered and confirmed, and the dialog
// still fits the screen, so that its buttons can be reached.
TEST(ClientPlaybackConfig, OffersEveryChannelThePagePlaysAndFitsTheScreen) {
    constexpr int kChannels = 32;
    const auto dialog = TRefPtr<CKzDlgDvrPlaybackConfig>::Adopt(new CKzDlgDvrPlaybackConfig());
    g_dialog = dialog.Get();
    SetTimer(nullptr, 0, USER_TIMER_MINIMUM, PressOkOnceShown);
    SPlaybackConfig config;
    ASSERT_EQ(dialog->ShowConfig(kChannels, 1, 0, 0, &config), 1);
    g_dialog = nullptr;
    ASSERT_EQ(config.channels.size(), static_cast<size_t>(kChannels));
    EXPECT_EQ(config.channels.back(), kChannels - 1);

    RECT work{};
    ASSERT_TRUE(SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0));
    constexpr int kSmallestScreenHeight = 768;
    EXPECT_LE(g_shownFrame.bottom - g_shownFrame.top,
              std::min(static_cast<int>(work.bottom - work.top), kSmallestScreenHeight));
    dialog->DestroyWindow();
}

}  // namespace
