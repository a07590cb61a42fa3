#pragma once
// A hidden window that hands its messages and timers to a callback, on the thread that created it.
// Timers and posted messages are the window's own; the window goes with the object.

#include <cstdint>

#include "platform/window/export.h"
#include "platform/window/win32.h"
#include "platform/window/wnd.h"

class IFMessageWndMsg {
  public:
    // A message posted to the window (message, two parameters); answers 1 when handled.
    virtual int OnWndMessage(uint32_t message, uint32_t wParam, uint32_t lParam) = 0;
    virtual void OnWndTimer(uint32_t timerId) = 0;

  protected:
    ~IFMessageWndMsg() = default;
};

class KZ_DATA_API CFMessageWnd : public CWnd {
  public:
    using CWnd::Create;
    // Creates the window for the callback (not owned); non-zero on success.
    int Create(IFMessageWndMsg* callback);

  protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    IFMessageWndMsg* m_callback = nullptr;
};
