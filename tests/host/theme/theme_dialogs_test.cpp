#include <gtest/gtest.h>

#include <functional>

#include "host/theme/dialogs/kz_dlg_wait.h"
#include "host/theme/dialogs/theme_message_box.h"
#include "host/theme/framework_texts.h"
#include "host/theme/theme_string.h"
#include "host/theme/theme_setup.h"
#include "platform/theme/theme_dispatch.h"
#include "platform/theme/theme_manager.h"
#include "tests/support/program_folder.h"
#include "tests/support/worker_thread.h"

namespace {

// What the operator does once the box is up: run from a timer of the box's own modal loop.
std::function<void()> g_operator;
constexpr UINT kOperatorDelayMs = 50;

void CALLBACK RunOperator(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    if (g_operator) {
        g_operator();
    }
}

// Answers a box made through the window factory as the operator would; returns the box's answer.
int Answer(int kind, const std::function<void(CThemeMessageBox&)>& act) {
    IThemeControl* made = CThemeManager::GetThemeManger()->InstanceThemeWindow("CThemeMessageBox");
    auto* box = dynamic_cast<CThemeMessageBox*>(made);
    EXPECT_NE(box, nullptr);
    if (box == nullptr) {
        return -1;
    }
    g_operator = [box, act] { act(*box); };
    SetTimer(nullptr, 0, kOperatorDelayMs, RunOperator);
    const int answer = box->ShowMessage("Cancel the clip?", "Clip", kind);
    g_operator = nullptr;
    box->DestroyElement();
    box->DestroyWindow();
    box->Release();
    return answer;
}

void Key(CThemeMessageBox& box, WPARAM key) {
    PostMessageA(box.GetSafeHwnd(), WM_KEYDOWN, key, 0);
}

void ClickButton(CThemeMessageBox& box, const char* name) {
    const CRect area = box.FindElement(name)->GetElementRect();
    const LPARAM point = MAKELPARAM((area.left + area.right) / 2, (area.top + area.bottom) / 2);
    PostMessageA(box.GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, point);
    PostMessageA(box.GetSafeHwnd(), WM_LBUTTONUP, 0, point);
}

TEST(ThemeMessageBox, AQuestionIsAnsweredByKeysAndButtons) {
    const struct {
        const char* what;
        std::function<void(CThemeMessageBox&)> act;
        int answer;
    } cases[] = {
        {"Enter", [](CThemeMessageBox& box) { Key(box, VK_RETURN); }, 1},
        {"Escape", [](CThemeMessageBox& box) { Key(box, VK_ESCAPE); }, 0},
        {"the Yes button", [](CThemeMessageBox& box) { ClickButton(box, CThemeMessageBox::kYesName); }, 1},
        {"the No button", [](CThemeMessageBox& box) { ClickButton(box, CThemeMessageBox::kNoName); }, 0},
        {"the close box", [](CThemeMessageBox& box) { PostMessageA(box.GetSafeHwnd(), WM_CLOSE, 0, 0); }, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Answer(IMessageBox::kQuestion, c.act), c.answer) << c.what;
    }
}

TEST(ThemeMessageBox, AnInformationBoxHasOneButtonAndReturnsOneHoweverClosed) {
    EXPECT_EQ(Answer(IMessageBox::kInformation,
                     [](CThemeMessageBox& box) {
                         EXPECT_EQ(box.FindElement(CThemeMessageBox::kYesName), nullptr);
                         ClickButton(box, CThemeMessageBox::kOkName);
                     }),
              1);
    EXPECT_EQ(Answer(IMessageBox::kInformation, [](CThemeMessageBox& box) { Key(box, VK_ESCAPE); }), 1);
}

// The element a worker reports its end to; it closes the wait dialog, as a page does.
class CWaitOpener final : public CDVRObject<CWaitOpener, CThemeControlBase, 0>,
                          public IThemeEventSenderImp<IThemeElement> {
  public:
    int OnEvent(IThemeEvent*) override {
        ++ends;
        if (dialog != nullptr) {
            dialog->Close();
        }
        return 1;
    }
    IKzDlgWait* dialog = nullptr;
    int ends = 0;
};

TEST(KzDlgWait, StaysUpUntilItsOpenerClosesItOnThePostedEnd) {
    IThemeControl* made = CThemeManager::GetThemeManger()->InstanceThemeWindow("CKzDlgWait");
    auto* dialog = dynamic_cast<IKzDlgWait*>(made);
    ASSERT_NE(dialog, nullptr);
    auto* opener = new CWaitOpener();
    opener->dialog = dialog;
    HANDLE tried = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    g_operator = [made, tried] {
        // The operator cannot close it: Escape and the close box are ignored.
        HWND window = dynamic_cast<CKzDlgWait*>(made)->GetSafeHwnd();
        PostMessageA(window, WM_KEYDOWN, VK_ESCAPE, 0);
        PostMessageA(window, WM_CLOSE, 0, 0);
        SetEvent(tried);
    };
    SetTimer(nullptr, 0, kOperatorDelayMs, RunOperator);
    test_support::WorkerThread worker([opener, tried] {
        WaitForSingleObject(tried, INFINITE);
        PostThemeEvent(new IThemeEvent(), opener);
    });
    dialog->Show("", "Searching", 1);
    worker.join();
    CloseHandle(tried);
    g_operator = nullptr;
    EXPECT_EQ(opener->ends, 1);
    EXPECT_EQ(dynamic_cast<CKzDlgWait*>(made)->GetText(), "Searching");
    made->DestroyElement();
    delete dialog;
    opener->Release();
}

// The page opens it with neither title nor text: the dialog then says what it is in words of its own.
TEST(KzDlgWait, ShownWithoutTitleOrTextSaysItselfThatTheOperatorMustWait) {
    IThemeControl* made = CThemeManager::GetThemeManger()->InstanceThemeWindow("CKzDlgWait");
    auto* dialog = dynamic_cast<IKzDlgWait*>(made);
    ASSERT_NE(dialog, nullptr);
    dialog->Show("", "", 0);
    auto* wait = dynamic_cast<CKzDlgWait*>(made);
    char caption[128] = {};
    GetWindowTextA(wait->GetSafeHwnd(), caption, sizeof caption);
    const CString ownTitle =
        HostLanguageText(framework_texts::kWaitTitle.key, framework_texts::kWaitTitle.fallback);
    EXPECT_FALSE(ownTitle.IsEmpty());
    EXPECT_EQ(CString(caption), ownTitle);
    EXPECT_EQ(wait->GetText(),
              HostLanguageText(framework_texts::kWaitText.key, framework_texts::kWaitText.fallback));
    dialog->SetText("Searching");
    EXPECT_EQ(wait->GetText(), "Searching");
    dialog->Close();
    made->DestroyElement();
    delete dialog;
}

// A window under the wait dialog, and a worker's stream of posts that never lets the queue run dry.
constexpr UINT kFloodMessage = WM_APP + 7;
constexpr int kLongestFlood = 5000;
int g_paints = 0;
int g_floods = 0;
CWaitOpener* g_floodOpener = nullptr;

LRESULT CALLBACK UnderneathProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        BeginPaint(window, &paint);
        EndPaint(window, &paint);
        ++g_paints;
        return 0;
    }
    if (message == kFloodMessage) {
        // The work ends once the window has been painted, or after a flood long enough to show it was not.
        if (g_paints > 0 || ++g_floods >= kLongestFlood) {
            PostThemeEvent(new IThemeEvent(), g_floodOpener);
        } else {
            PostMessageA(window, kFloodMessage, 0, 0);
        }
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

// A window that asks for paint for ever, as a playing picture does: it never validates itself.
LRESULT CALLBACK GreedyProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return message == WM_PAINT ? 0 : DefWindowProcA(window, message, wParam, lParam);
}

TEST(KzDlgWait, WindowsUnderItArePaintedWhilePostsKeepArrivingBesideOneThatAlwaysAsks) {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = UnderneathProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "KzWaitUnderneath";
    RegisterClassA(&windowClass);
    HWND underneath = CreateWindowExA(0, windowClass.lpszClassName, "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0,
                                      0, 300, 200, nullptr, nullptr, windowClass.hInstance, nullptr);
    ASSERT_NE(underneath, nullptr);
    UpdateWindow(underneath);
    WNDCLASSA greedyClass{};
    greedyClass.lpfnWndProc = GreedyProc;
    greedyClass.hInstance = windowClass.hInstance;
    greedyClass.lpszClassName = "KzWaitGreedy";
    RegisterClassA(&greedyClass);
    IThemeControl* made = CThemeManager::GetThemeManger()->InstanceThemeWindow("CKzDlgWait");
    auto* dialog = dynamic_cast<IKzDlgWait*>(made);
    ASSERT_NE(dialog, nullptr);
    auto* opener = new CWaitOpener();
    opener->dialog = dialog;
    g_floodOpener = opener;
    HWND greedy = nullptr;
    // Made once the dialog is up (its timers would never come past a window that always asks), above
    // the other, so that it is the first to be offered paint.
    g_operator = [underneath, &greedy] {
        greedy = CreateWindowExA(0, "KzWaitGreedy", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 300, 200,
                                 nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
        g_paints = 0;
        g_floods = 0;
        InvalidateRect(underneath, nullptr, TRUE);
        PostMessageA(underneath, kFloodMessage, 0, 0);
    };
    SetTimer(nullptr, 0, kOperatorDelayMs, RunOperator);
    dialog->Show("", "Searching", 1);
    DestroyWindow(greedy);
    g_operator = nullptr;
    ASSERT_NE(greedy, nullptr);
    EXPECT_EQ(opener->ends, 1);
    EXPECT_GT(g_paints, 0);
    EXPECT_LT(g_floods, kLongestFlood) << "not painted while the posts kept arriving";
    made->DestroyElement();
    delete dialog;
    opener->Release();
    DestroyWindow(underneath);
}

// Under Wine a dialog can come while no window is active; it still blocks the client's window in front.
TEST(ThemeMessageBox, OpenedWhileNoWindowIsActiveItDisablesTheFrontWindowUntilItCloses) {
    HWND front = CreateWindowExA(0, "STATIC", "front", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200,
                                 nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(front, nullptr);
    SetActiveWindow(nullptr);
    ASSERT_EQ(GetActiveWindow(), nullptr);
    bool disabledWhileUp = false;
    HWND boxOwner = nullptr;
    Answer(IMessageBox::kInformation, [&](CThemeMessageBox& box) {
        disabledWhileUp = IsWindowEnabled(front) == FALSE;
        boxOwner = GetWindow(box.GetSafeHwnd(), GW_OWNER);
        Key(box, VK_RETURN);
    });
    EXPECT_TRUE(disabledWhileUp);
    EXPECT_EQ(boxOwner, front);
    EXPECT_TRUE(IsWindowEnabled(front)) << "enabled again once the box closed";
    DestroyWindow(front);
}

// The client's own tables, as the client loads them, know every text the framework's controls show.
TEST(FrameworkTexts, BothLanguageTablesHoldEveryKeyTheFrameworkShows) {
    theme_setup::SetResourcesFolder(test_support::ProgramThemeFolder());
    for (const char* language : {"zh", "en"}) {
        ASSERT_TRUE(theme_setup::SetLanguage(language)) << theme_setup::LastMarkupError();
        for (const framework_texts::SText& text : framework_texts::kAll) {
            EXPECT_NE(CThemeManager::GetThemeManger()->FindResource(text.key, 1), nullptr)
                << language << " lacks " << text.key;
        }
    }
}

}  // namespace
