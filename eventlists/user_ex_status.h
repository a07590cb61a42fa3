#pragma once
#include <array>
#include <cstdint>
#include <optional>

#include "platform/data/black_box_data.h"
#include "platform/window/cstring.h"

inline constexpr int kUserInputCount = 24;
inline constexpr int kUserOutputCount = 32;
inline constexpr int kNetworkModuleCount = 9;

// The vehicle's extra inputs, outputs and network modules in one second.
struct SUserExStatus {
    int32_t engineSpeed = -1;
    int32_t vehicleSpeed = -1;
    float batteryVoltage = -1.0f;
    std::array<int32_t, kUserInputCount> inputs{};
    std::array<int32_t, kUserOutputCount> outputs{};
    std::array<int32_t, kUserOutputCount>
        outputLoads{};  // 0 normal, 2 short circuit, 3 no load, else overload
    std::array<int32_t, kUserOutputCount> outputValues{};
    uint16_t moduleConnections = 0;  // bit i: network row i
};

// The status of a second from the day's black-box data: the recorder's switches are the first inputs,
// and voltage, speed and engine speed fill their rows; a value the data lacks reads as invalid. Nothing
// for a time the data does not cover.
std::optional<SUserExStatus> ReadUserExStatus(const CBlackBoxData& data, const COleDateTime& time);

// The texts of the status columns.
CString OutputStatusText(const SUserExStatus& status, int output);
// "%.2f" of a value, "Invalid" below 0.
CString MeasureText(double value, bool decimals);

// The folder above the theme folder of a resource path (<client>theme\<name>\), and below it the
// vehicle I/O names file. A path too short to hold a theme folder gives the file below the path itself.
CString UserExDataPath(const CString& resourcesPath);
