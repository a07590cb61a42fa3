#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "platform/theme/theme_window_base.h"
#include "tests/scenarios/dialog_hand.h"
#include "tests/scenarios/scenario_client.h"
#include "tests/scenarios/scenario_files.h"
#include "tests/support/shell_record.h"
#include "tests/support/temp_files.h"

namespace {

constexpr char kListViewClass[] = "SysListView32";
constexpr char kSelectAllKey[] = "SelectAll";

int ShownRows(HWND list) {
    return static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
}

// Presses an export button of the alarm list; once the list has said so and shown its folder, the rows of
// the file it wrote there, the heading row first.
std::vector<std::string> Export(CScenarioClient& client, const test_support::CShellRecord& shell,
                                const char* button) {
    const size_t shownBefore = shell.Shown().size();
    const CDialogHand hand(client.Handle());
    EXPECT_TRUE(client.Click(button)) << button;
    if (!client.WaitUntil([&] { return shell.Shown().size() > shownBefore; },
                          CScenarioClient::kStepTimeoutMs)) {
        ADD_FAILURE() << button << ": the export folder was never shown";
        return {};
    }
    EXPECT_EQ(hand.Confirmed().size(), 1u) << button << ": the export should say once that it succeeded";
    const std::vector<std::string> files = scenario_files::Find(shell.Shown().back(), "EventList_*.xls");
    if (files.size() != 1) {
        ADD_FAILURE() << button << ": " << files.size() << " exports in " << shell.Shown().back();
        return {};
    }
    std::vector<std::string> rows = scenario_files::TableRows(test_support::ReadTextFile(files[0]));
    // The next export of the same second would take the same name.
    DeleteFileA(files[0].c_str());
    return rows;
}

// The operator exports the bus day's alarm list, unticks the first event type in the list's filter and
// exports what is shown: each sheet holds the rows the list showed when it was written, and the filtered
// one only rows of the whole.
TEST(OperatorScenario, TheAlarmListExportsItsRowsAndItsFilteredRows) {
    const test_support::CShellRecord shell;
    SClientOptions options;
    options.device = CScenarioClient::kSampleBus;
    CScenarioClient client("export", options);
    ASSERT_TRUE(client.IsUp());
    ASSERT_TRUE(client.WaitUntil([&] { return client.Text("InfoPlay") == "Playing"; },
                                 CScenarioClient::kStartTimeoutMs));
    const HWND list = client.FindShownWindow(kListViewClass);
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(client.WaitUntil([&] { return client.IsEnabled("ExportSource") && ShownRows(list) > 0; },
                                 CScenarioClient::kStepTimeoutMs));
    const int allRows = ShownRows(list);

    const std::vector<std::string> whole = Export(client, shell, "ExportSource");
    ASSERT_EQ(static_cast<int>(whole.size()), allRows + 1) << "a heading and one row for each of the list's";

    bool filtered = false;
    std::string untickedType;  // the key of a type item is the type
    const CDialogHand hand(client.Handle(), [&](HWND dialog) {
        CThemeWindowBase* window = CThemeWindowBase::FromHandle(dialog);
        IThemeElement* types = window != nullptr ? window->FindElement("CheckListType") : nullptr;
        if (types == nullptr) {
            return CDialogHand::EStep::NotMine;
        }
        for (int i = 0; i < types->GetChildElementCount(); ++i) {
            IThemeElement* item = types->GetChildElement(i);
            if (item->GetName() != kSelectAllKey) {
                if (item->GetElementRect().IsRectEmpty()) {
                    return CDialogHand::EStep::NotYet;
                }
                untickedType = item->GetName().GetString();
                const CPoint centre = item->GetElementRect().CenterPoint();
                CScenarioClient::PostClick(dialog, centre);
                filtered = CDialogHand::ClickElement(dialog, "Ok");
                return CDialogHand::EStep::Done;
            }
        }
        return CDialogHand::EStep::NotYet;
    });
    ASSERT_TRUE(client.Click("Filter"));
    ASSERT_TRUE(client.WaitUntil([&] { return filtered && IsWindowEnabled(client.Handle()); },
                                 CScenarioClient::kStepTimeoutMs))
        << "the filter was not confirmed";
    const int shownRows = ShownRows(list);
    EXPECT_LT(shownRows, allRows) << "the filter took nothing away";
    EXPECT_GT(shownRows, 0) << "the filter took everything away";

    const std::vector<std::string> shown = Export(client, shell, "ExportFilter");
    ASSERT_EQ(static_cast<int>(shown.size()), shownRows + 1);
    EXPECT_EQ(shown.front(), whole.front()) << "the same columns";
    // Each sheet numbers its own rows in its first cell.
    const auto record = [](const std::string& row) { return row.substr(row.find('\t') + 1); };
    std::vector<std::string> wholeRecords;
    std::transform(whole.begin() + 1, whole.end(), std::back_inserter(wholeRecords), record);
    const auto ofUntickedType = [&](const std::string& row) {
        return row.find("\t" + untickedType + "\t") != std::string::npos;
    };
    EXPECT_TRUE(std::any_of(whole.begin() + 1, whole.end(), ofUntickedType)) << untickedType;
    for (size_t i = 1; i < shown.size(); ++i) {
        EXPECT_NE(std::find(wholeRecords.begin(), wholeRecords.end(), record(shown[i])), wholeRecords.end())
            << shown[i];
        EXPECT_FALSE(ofUntickedType(shown[i])) << shown[i];
    }
}

}  // namespace
