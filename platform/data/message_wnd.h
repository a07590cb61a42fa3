#pragma once
// A hidden window that hands its messages and timers to a callback, on the thread that created it.

#include <cstdint>

#include "platform/window/export.h"
#include "platform/window/win32.h"

class IFMessageWndMsg {
  public:
    // A message posted to the window (message, two parameters); answers 1 when handled.
    virtual int OnWndMessage(uint32_t message, uint32_t wParam, uint32_t lParam) = 0;
    virtual void OnWndTimer(uint32_t timerId) = 0;

  protected:
    ~IFMessageWndMsg() = default;
};

class KZ_DATA_API CFMessageWnd {
  public:
    CFMessageWnd();
    ~CFMessageWnd();
    CFMessageWnd(const CFMessageWnd&) = delete;
    CFMessageWnd& operator=(const CFMessageWnd&) = delete;

    // Creates the window for the callback (not owned); non-zero on success.
    int Create(IFMessageWndMsg* callback);
    void Destroy();
    HWND GetSafeHwnd() const { return m_window; }

    int SetTimer(uint32_t timerId, uint32_t intervalMs);
    int KillTimer(uint32_t timerId);
    int PostMessage(uint32_t message, uint32_t wParam, uint32_t lParam);

  private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND m_window = nullptr;
    IFMessageWndMsg* m_callback = nullptr;
};
