#include <gtest/gtest.h>

#include <string>

#include "frame/model/ref_ptr.h"
#include "host/client/client_dialog.h"
#include "host/client/client_main_window.h"
#include "host/theme/theme_setup.h"
#include "tests/support/message_pump.h"
#include "tests/support/program_folder.h"
#include "tests/support/temp_files.h"

namespace {

// Writing the sample set and searching the day take a few seconds under Wine.
constexpr DWORD kStartTimeoutMs = 60000;

// The whole client with the real module, started on the sample bus as scripts/run starts it: the
// recorder is chosen in the tree before the page's calendar is asked for its days, so the calendar turns
// to the bus's last recorded day and marks the bus's days.
TEST(ClientStart, ChoosesTheRecordersLastDayInTheTreeAndTheCalendar) {
    const CString folder = test_support::ProgramFolder().c_str();
    theme_setup::SetResourcesFolder(test_support::ProgramThemeFolder());
    ASSERT_TRUE(theme_setup::SetLanguage("en"));
    client_dialog::SetUnattended(true);
    SClientOptions options;
    options.device = "DVR-BUS-0815";
    options.dataFolder = (test_support::MakeTempFolder("client-start") + "\\").c_str();

    const auto window = TRefPtr<CClientMainWindow>::Adopt(new CClientMainWindow(options, folder));
    window->Show();
    ASSERT_NE(window->GetSafeHwnd(), nullptr) << theme_setup::LastMarkupError();
    const CUserCalendarSearchView& calendar = window->GetCalendarView();
    ASSERT_TRUE(
        test_support::PumpUntil([&] { return calendar.GetShownDay().wYear == 2024; }, kStartTimeoutMs));

    EXPECT_EQ(window->GetTreeView().GetSelectedKey(), "DVR-BUS-0815");
    const SYSTEMTIME shown = calendar.GetShownDay();
    EXPECT_EQ(shown.wMonth, 5);
    EXPECT_EQ(shown.wDay, 9);
    EXPECT_TRUE(calendar.IsMarked(2024, 5, 6));
    EXPECT_TRUE(calendar.IsMarked(2024, 5, 7));
    EXPECT_FALSE(calendar.IsMarked(2024, 5, 8));
    EXPECT_TRUE(calendar.IsMarked(2024, 5, 9));
    client_dialog::SetUnattended(false);
    window->DestroyWindow();
}

}  // namespace
