#pragma once
// The vehicle's extra inputs and outputs and its network modules, second by second, as the I/O status
// list shows them.

#include <cstdint>

#include "platform/window/cstring.h"

inline constexpr int kUserExInputs = 24;
inline constexpr int kUserExOutputs = 32;

// Load codes of an output.
inline constexpr int kOutputLoadNormal = 0;
inline constexpr int kOutputShortCircuit = 2;
inline constexpr int kOutputNoLoad = 3;

struct SUserExStatus {
    int32_t engineSpeed = -1;              // revolutions a minute; negative: not available
    int32_t vehicleSpeed = -1;             // km/h; negative: not available
    float batteryVoltage = -1;             // V; negative: not available
    int32_t inputs[kUserExInputs] = {};    // input 1 first; non-zero: on
    int32_t outputs[kUserExOutputs] = {};  // output 1 first; non-zero: on
    int32_t outputLoads[kUserExOutputs] = {};
    int32_t outputValues[kUserExOutputs] = {};  // amperes, shown while the load is normal
    uint16_t moduleBits = 0;                    // bit i: network module i is connected
};
