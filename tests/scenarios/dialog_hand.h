#pragma once
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/window/win32.h"

// The operator's hand on the windows that come up modally over the client. A timer of the thread, which
// keeps running inside the windows' own modal loops, looks at each new visible top-level window of the
// thread while `owner` is disabled: the scenario's step acts on the windows it knows, and any other (a
// message box) is confirmed with Enter. Wait dialogs are left to their owners, and so are the windows that
// were up before the hand. UI thread only; a hand made while another is alive takes over until it goes.
class CDialogHand {
  public:
    enum class EStep {
        NotMine,  // confirm it as a message box
        NotYet,   // look again at the next tick
        Done,
    };
    using Step = std::function<EStep(HWND)>;

    explicit CDialogHand(HWND owner, Step step = {});
    CDialogHand(const CDialogHand&) = delete;
    CDialogHand& operator=(const CDialogHand&) = delete;
    ~CDialogHand();

    // What the windows confirmed with Enter showed, in order: the caption, then each text, after " | ".
    const std::vector<std::string>& Confirmed() const { return m_confirmed; }

    // Posts a click of the left button at the centre of the named element of a theme window; false when
    // the window has no such element or it has no room yet.
    static bool ClickElement(HWND window, const char* name);
    // Posts a drag of the left button between two points of a window's client area.
    static void Drag(HWND window, POINT from, POINT to);

  private:
    static BOOL CALLBACK Remember(HWND window, LPARAM);
    static BOOL CALLBACK Look(HWND window, LPARAM);
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD);

    inline static CDialogHand* s_current = nullptr;
    HWND m_owner;
    Step m_step;
    CDialogHand* m_previous;
    UINT_PTR m_timer = 0;
    std::set<HWND> m_known;
    std::vector<std::string> m_confirmed;
};
