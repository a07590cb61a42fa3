#include "host/video/frame_info_text.h"

#include <json/json.h>

#include <array>
#include <optional>

#include "platform/data/black_box_data.h"

namespace {

// Below this supply voltage the ignition counts as off.
constexpr double kIgnitionVolts = 11.0;

struct SSensorField {
    const char* field;
    const char* name;
};

constexpr std::array<SSensorField, 6> kSensorFields{{
    {"door1", "DOOR1"},
    {"door2", "DOOR2"},
    {"brake", "BRAKE"},
    {"leftTurn", "LEFT"},
    {"rightTurn", "RIGHT"},
    {"reverse", "REVERSE"},
}};

std::optional<double> Sample(const CBlackBoxData& data, const char* field, const COleDateTime& time) {
    const int id = data.GetIdByName(field);
    double value = 0.0;
    if (id < 0 || data.GetDataByTime(time, id, value) == 0) {
        return std::nullopt;
    }
    return value;
}

CString Number(const char* format, double value) {
    CString text;
    text.Format(format, value);
    return text;
}

}  // namespace

CString BuildFrameInfoText(const CBlackBoxData* data, const COleDateTime& time, const CString& vehicle) {
    Json::Value param(Json::objectValue);
    if (!vehicle.IsEmpty()) {
        param["VEHICLE ID"] = vehicle.GetString();
    }
    if (data != nullptr) {
        const auto put = [&](const char* member, const char* field, const char* format) {
            if (const auto value = Sample(*data, field, time)) {
                param[member] = Number(format, *value).GetString();
            }
        };
        put("GPSX", "gpsx", "%.6f");
        put("GPSY", "gpsy", "%.6f");
        put("ANGLE", "angle", "%.0f");
        put("SPEED", "speed", "%.0f:KM/H");
        put("SYSTEM VOLTAGE", "voltage", "%.1f");
        put("SYSTEM TEMP", "systemTemp", "%.0fC");
        put("HDD TEMP", "hddTemp", "%.0f");
        const auto accX = Sample(*data, "accx", time);
        const auto accY = Sample(*data, "accy", time);
        const auto accZ = Sample(*data, "accz", time);
        if (accX && accY && accZ) {
            CString accel;
            accel.Format("%.2f,%.2f,%.2f", *accX, *accY, *accZ);
            param["ACCEL"] = accel.GetString();
        }
        CString sensors;
        for (const SSensorField& sensor : kSensorFields) {
            if (const auto value = Sample(*data, sensor.field, time)) {
                sensors.AppendFormat("%s%s:%.0f", sensors.IsEmpty() ? "" : ",", sensor.name, *value);
            }
        }
        if (!sensors.IsEmpty()) {
            param["SENSOR"] = sensors.GetString();
        }
        if (const auto volts = Sample(*data, "voltage", time)) {
            param["Ign"] = *volts >= kIgnitionVolts ? "1" : "0";
        }
    }
    Json::Value root(Json::objectValue);
    root["PARAM"] = param;
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    writer["emitUTF8"] = true;  // texts are code page 936 bytes and pass through unchanged
    return CString(Json::writeString(writer, root).c_str());
}
