#pragma once
#include <cstdint>

// A window message of a player's video window, forwarded by the video engine. Its one operation takes
// the first slot of every player's operation table.
class IVideoWindoMsg {
  public:
    virtual void OnWindowMessage(uint32_t window, uint32_t message, uint32_t wParam, uint32_t lParam) {
        (void)window;
        (void)message;
        (void)wParam;
        (void)lParam;
    }

  protected:
    ~IVideoWindoMsg() = default;
};
