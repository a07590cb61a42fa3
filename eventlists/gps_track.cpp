#include "eventlists/gps_track.h"

#include <json/json.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

// Frame texts are small; deeper nesting is no frame text.
constexpr int kFrameTextDepthLimit = 32;

bool IsSmallMove(double delta) {
    return CGpsTrackThinner::kMinimumMove < delta && delta < CGpsTrackThinner::kMaximumMove;
}

// A member read as text: strings as they are, numbers written out; anything else is empty.
std::string MemberText(const Json::Value& object, const char* name) {
    const Json::Value& member = object[name];
    if (member.isString()) {
        return member.asString();
    }
    if (member.isNumeric()) {
        return std::to_string(member.asDouble());
    }
    return {};
}

}  // namespace

int SecondsOfDay(const COleDateTime& time) {
    return time.GetHour() * 3600 + time.GetMinute() * 60 + time.GetSecond();
}

void CGpsTrackThinner::Add(double x, double y, double angle, const COleDateTime& time) {
    const int second = SecondsOfDay(time);
    const bool keep = m_lastSecond == -1 || second - m_lastSecond >= kStandStillSeconds || m_lastX == -1.0 ||
                      (IsSmallMove(std::fabs(m_lastX - x)) && IsSmallMove(std::fabs(m_lastY - y)));
    if (!keep) {
        return;
    }
    m_segment.points.push_back({x, y, static_cast<int>(angle), time, CString()});
    m_lastSecond = second;
    m_lastX = x;
    m_lastY = y;
}

SGpsTrackSegment BuildGpsTrack(const CBlackBoxData& data) {
    const int xId = data.GetIdByName("gpsx");
    const int yId = data.GetIdByName("gpsy");
    const int angleId = data.GetIdByName("angle");
    CGpsTrackThinner thinner;
    double angle = 0.0;
    COleDateTime time;
    for (int index = data.GetSuoyinFirst(angleId); index >= 0;) {
        index = data.GetDataBySuoyinNext(index, angleId, angle, time);
        if (index < 0) {
            break;
        }
        double x = 0.0;
        double y = 0.0;
        if (data.GetDataByIndex(xId, index, x) != 0 && data.GetDataByIndex(yId, index, y) != 0) {
            thinner.Add(x, y, angle, time);
        }
        ++index;
    }
    return std::move(thinner.Segment());
}

std::optional<SFramePosition> ReadFramePosition(const char* text) {
    if (text == nullptr) {
        return std::nullopt;
    }
    Json::CharReaderBuilder builder;
    builder["stackLimit"] = kFrameTextDepthLimit;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    std::string errors;
    const char* end = text + std::char_traits<char>::length(text);
    try {
        if (!reader->parse(text, end, &root, &errors) || !root.isObject()) {
            return std::nullopt;
        }
    } catch (const std::exception&) {
        return std::nullopt;
    }
    const Json::Value& param = root["PARAM"];
    if (!param.isObject() || param["GPSX"].isNull()) {
        return std::nullopt;
    }
    const std::string xText = MemberText(param, "GPSX");
    const std::string yText = MemberText(param, "GPSY");
    if (xText.empty() || yText.empty()) {
        return std::nullopt;
    }
    const double x = std::atof(xText.c_str());
    const double y = std::atof(yText.c_str());
    if (x == 0.0 || y == 0.0) {
        return std::nullopt;
    }
    return SFramePosition{x, y, std::atoi(MemberText(param, "ANGLE").c_str())};
}
