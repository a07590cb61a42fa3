/*
 * Derives a vehicle status from black-box data and turns status values into column texts. Missing
 * measurements travel as -1 from StatusFromBlackBox, and MeasureText shows them as "Invalid".
 * UserExDataPath finds the names file by path arithmetic alone, without touching the disk.
 */
#include "eventlists/user_ex_status.h"

namespace {

// The recorder's switch fields, in input order.
constexpr const char* kInputFields[] = {"door1", "door2", "brake", "leftTurn", "rightTurn", "reverse"};

constexpr const char kConfigFile[] = "config\\UserExData.ini";

double FieldAt(const CBlackBoxData& data, const char* name, const COleDateTime& time, double missing) {
    double value = missing;
    const int id = data.GetIdByName(name);
    // When the lookup fails the caller's default is returned, not whatever may have been left in
    // value.
    if (id < 0 || data.GetDataByTime(time, id, value) == 0) {
        return missing;
    }
    return value;
}

}  // namespace

std::optional<SUserExStatus> StatusFromBlackBox(const CBlackBoxData& data, const COleDateTime& time) {
    if (data.GetDataCount() == 0 || data.GetIndexByTime(time) < 0) {
        return std::nullopt;
    }
    SUserExStatus status;
    status.engineSpeed = static_cast<int32_t>(FieldAt(data, "rpm", time, -1));
    status.vehicleSpeed = static_cast<int32_t>(FieldAt(data, "speed", time, -1));
    status.batteryVoltage = static_cast<float>(FieldAt(data, "voltage", time, -1));
    // Switches default to 0, so a missing switch reads as off, while a missing measurement reads
    // as -1.
    for (std::size_t i = 0; i < std::size(kInputFields); ++i) {
        status.inputs[i] = static_cast<int32_t>(FieldAt(data, kInputFields[i], time, 0));
    }
    return status;
}

CString OutputStatusText(const SUserExStatus& status, int output) {
    // An output that is off shows nothing, whatever its load state says. The index is used
    // directly and must lie within the status arrays.
    if (status.outputs[output] == 0) {
        return "";
    }
    CString text;
    switch (status.outputLoads[output]) {
        case kOutputLoadNormal:
            text.Format("%d", status.outputValues[output]);
            return text;
        case kOutputShortCircuit:
            return "Short Circuit";
        case kOutputNoLoad:
            return "No Load";
        default:
            return "Over Load";
    }
}

CString MeasureText(double value, bool decimals) {
    if (value < 0) {
        return "Invalid";
    }
    CString text;
    if (decimals) {
        text.Format("%.2f", value);
    } else {
        // The cast cuts the fraction off: 12.9 shows as "12".
        text.Format("%d", static_cast<int>(value));
    }
    return text;
}

CString UserExDataPath(const CString& resourcesPath) {
    // <client>theme\<name>\: drop the theme's own folder and the folder "theme" above it.
    CString folder = resourcesPath;
    folder.TrimRight('\\');
    for (int level = 0; level < 2; ++level) {
        const int separator = folder.ReverseFind('\\');
        if (separator < 0) {
            folder.Empty();
            break;
        }
        folder = folder.Left(separator);
    }
    if (!folder.IsEmpty()) {
        folder += '\\';
    }
    return folder + kConfigFile;
}
