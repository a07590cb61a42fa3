#pragma once
// The operator at the filter dialog of a list, for the lists' tests.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/theme/theme_window_base.h"
#include "tests/support/thread_window_watcher.h"

namespace test_support {

// The operator at the filter dialog: once it is up, clicks the named elements in turn, as a person
// would. Runs from a timer of the dialog's own modal loop; gives up (ending the loop) after a while.
class CFilterDialogOperator {
  public:
    explicit CFilterDialogOperator(std::vector<const char*> clicks) : m_clicks(std::move(clicks)) {}
    CFilterDialogOperator(const CFilterDialogOperator&) = delete;
    CFilterDialogOperator& operator=(const CFilterDialogOperator&) = delete;

    bool GaveUp() const { return m_watcher.GaveUp(); }

    bool clicked = false;

  private:
    static constexpr ULONGLONG kGiveUpAfterMs = 10000;

    void Act(HWND window) {
        CThemeWindowBase* dialog = CThemeWindowBase::FromHandle(window);
        if (clicked || dialog == nullptr || dialog->FindElement("CheckListName") == nullptr) {
            return;
        }
        clicked = true;
        for (const char* name : m_clicks) {
            IThemeElement* element = dialog->FindElement(name);
            if (element == nullptr) {
                ADD_FAILURE() << "the dialog shows no " << name;
                continue;
            }
            const CRect area = element->GetElementRect();
            const LPARAM point = MAKELPARAM((area.left + area.right) / 2, (area.top + area.bottom) / 2);
            PostMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, point);
            PostMessageA(window, WM_LBUTTONUP, 0, point);
        }
    }

    std::vector<const char*> m_clicks;
    test_support::CThreadWindowWatcher m_watcher{kGiveUpAfterMs, [this](HWND window) { Act(window); }};
};

}  // namespace test_support
