/*
 * Handles the modal windows that come up while a scenario runs, from inside their own message
 * loops. The constructor records the windows already there and starts a thread timer; Tick then
 * enumerates the thread's windows through Look, which asks the step or confirms with Enter. The
 * callbacks are static and find their object through s_current, so hands must be destroyed in the
 * reverse order of their making. Input is posted, not sent, and is handled after the callback has
 * returned.
 */
#include "tests/scenarios/dialog_hand.h"

#include "host/theme/dialogs/kz_dlg_wait.h"
#include "host/theme/dialogs/message_text.h"
#include "platform/theme/theme_controls.h"
#include "platform/theme/theme_window_base.h"

namespace {

constexpr UINT kTickMs = 20;

// Appends the texts of a theme window's elements, each after " | ".
void CollectTexts(IThemeElement* element, std::string& texts) {
    // Stays empty for an element that is neither kind of text; its children are still visited.
    CString text;
    if (auto* block = dynamic_cast<IThemeEleTextBlock*>(element)) {
        text = block->GetText();
    } else if (auto* message = dynamic_cast<CMessageText*>(element)) {
        text = message->GetText();
    }
    if (!text.IsEmpty()) {
        texts += std::string(" | ") + text.GetString();
    }
    for (int i = 0; i < element->GetChildElementCount(); ++i) {
        CollectTexts(element->GetChildElement(i), texts);
    }
}

// A window that is no theme window gives null here, and the cast of null is null, so the answer is
// false.
bool IsWaitDialog(HWND window) {
    return dynamic_cast<CKzDlgWait*>(CThemeWindowBase::FromHandle(window)) != nullptr;
}

}  // namespace

// The order matters: Remember reads s_current during the enumeration, and the timer starts last,
// so the first tick finds m_known filled.
CDialogHand::CDialogHand(HWND owner, Step step)
    : m_owner(owner), m_step(std::move(step)), m_previous(s_current) {
    s_current = this;
    EnumThreadWindows(GetCurrentThreadId(), &CDialogHand::Remember, 0);
    m_timer = SetTimer(nullptr, 0, kTickMs, &CDialogHand::Tick);
}

// An outer hand's timer kept running meanwhile, but its ticks served the newer hand; from here
// they serve the outer one again.
CDialogHand::~CDialogHand() {
    KillTimer(nullptr, m_timer);
    s_current = m_previous;
}

BOOL CALLBACK CDialogHand::Remember(HWND window, LPARAM) {
    s_current->m_known.insert(window);
    return TRUE;
}

BOOL CALLBACK CDialogHand::Look(HWND window, LPARAM) {
    CDialogHand& self = *s_current;
    // Only the window in front takes the operator's hand; one shown behind it waits its turn.
    if (!IsWindowVisible(window) || !IsWindowEnabled(window) || window != GetActiveWindow() ||
        self.m_known.count(window) != 0) {
        return TRUE;
    }
    if (IsWaitDialog(window)) {
        self.m_known.insert(window);
        return TRUE;
    }
    const EStep step = self.m_step ? self.m_step(window) : EStep::NotMine;
    if (step == EStep::NotYet) {
        return TRUE;
    }
    // Marked before Enter is posted, so that the next tick does not confirm it twice. A NotYet
    // window returned earlier, unmarked, and is offered to the step again.
    self.m_known.insert(window);
    if (step == EStep::NotMine) {
        char caption[256] = {};
        GetWindowTextA(window, caption, sizeof caption);
        std::string shown = caption;
        if (CThemeWindowBase* theme = CThemeWindowBase::FromHandle(window)) {
            CollectTexts(theme, shown);
        }
        self.m_confirmed.push_back(shown);
        PostMessageA(window, WM_KEYDOWN, VK_RETURN, 0);
    }
    return TRUE;
}

// KillTimer leaves a tick already in the queue, so one may arrive when no hand is left.
void CALLBACK CDialogHand::Tick(HWND, UINT, UINT_PTR, DWORD) {
    // Only a modal window disables the client; a dialog that confirmed itself leaves it enabled.
    if (s_current != nullptr && !IsWindowEnabled(s_current->m_owner)) {
        EnumThreadWindows(GetCurrentThreadId(), &CDialogHand::Look, 0);
    }
}

bool CDialogHand::ClickElement(HWND window, const char* name) {
    CThemeWindowBase* theme = CThemeWindowBase::FromHandle(window);
    IThemeElement* element = theme != nullptr ? theme->FindElement(name) : nullptr;
    if (element == nullptr || element->GetElementRect().IsRectEmpty()) {
        return false;
    }
    const CPoint centre = element->GetElementRect().CenterPoint();
    const LPARAM at = MAKELPARAM(centre.x, centre.y);
    PostMessageA(window, WM_MOUSEMOVE, 0, at);
    PostMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageA(window, WM_LBUTTONUP, 0, at);
    return true;
}

void CDialogHand::Drag(HWND window, POINT from, POINT to) {
    PostMessageA(window, WM_MOUSEMOVE, 0, MAKELPARAM(from.x, from.y));
    PostMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.x, from.y));
    // The stop halfway gives the window a move with the button held before the end point: from (1,
    // 1) to (158, 118) it is (79, 59).
    PostMessageA(window, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM((from.x + to.x) / 2, (from.y + to.y) / 2));
    PostMessageA(window, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(to.x, to.y));
    PostMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(to.x, to.y));
}
