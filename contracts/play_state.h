#pragma once
#include <cstdint>

// Play state that a player reports. The values are shared with the client's video engine.
enum class EPlayState : int32_t {
    Closed = 0,  // nothing open
    Stopped = 1,
    // The video engine's own passing state: the bar ignores a change to it, the page reacts when it is left.
    Transitional = 2,
    Playing = 3,
    Paused = 5,
    Finished = 6,  // the video engine reached the end of the recording
};
