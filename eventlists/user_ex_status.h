#pragma once
#include <map>
#include <optional>

#include "platform/data/black_box_data.h"
#include "platform/data/user_ex_status.h"
#include "platform/window/cstring.h"

inline constexpr int kUserInputCount = kUserExInputs;
inline constexpr int kUserOutputCount = kUserExOutputs;
inline constexpr int kNetworkModuleCount = 9;

// The records of the day folder's status file "iostatus.txt", keyed by their time as
// "YYYY-MM-DD HH:MM:SS", added to the table. Non-zero when the file was read, also when it is missing (no
// records); 0 when it is there but damaged.
int ReadUserExStatus(const char* dayFolder, std::map<CString, SUserExStatus>& table);

// The status of a second from the day's black-box data, for a source without status records: the
// recorder's switches are the first inputs, and voltage, speed and engine speed fill their rows; a value
// the data lacks reads as invalid. Nothing for a time the data does not cover.
std::optional<SUserExStatus> StatusFromBlackBox(const CBlackBoxData& data, const COleDateTime& time);

// The texts of the status columns.
CString OutputStatusText(const SUserExStatus& status, int output);
// "%.2f" of a value, "Invalid" below 0.
CString MeasureText(double value, bool decimals);

// The folder above the theme folder of a resource path (<client>theme\<name>\), and below it the
// vehicle I/O names file. A path too short to hold a theme folder gives the file below the path itself.
CString UserExDataPath(const CString& resourcesPath);
