#pragma once
#include <optional>

#include "platform/client/kz_map.h"
#include "platform/data/black_box_data.h"

// hour * 3600 + minute * 60 + second; each part -1 when the time has none.
int SecondsOfDay(const COleDateTime& time);

// Thins a day's GPS samples for the map: a point is kept when it is the first, when two minutes have
// passed since the last kept one, or when it moved a little (more than a millionth and less than 10 in
// both coordinates). Samples arrive in time order.
class CGpsTrackThinner {
  public:
    static constexpr int kStandStillSeconds = 120;
    static constexpr double kMinimumMove = 0.000001;
    static constexpr double kMaximumMove = 10.0;

    void Add(double x, double y, double angle, const COleDateTime& time);
    SGpsTrackSegment& Segment() { return m_segment; }

  private:
    SGpsTrackSegment m_segment;
    int m_lastSecond = -1;
    double m_lastX = -1.0;
    double m_lastY = -1.0;
};

// The day's track from the black-box fields "gpsx", "gpsy" and "angle".
SGpsTrackSegment BuildGpsTrack(const CBlackBoxData& data);

struct SFramePosition {
    double x = 0.0;
    double y = 0.0;
    int angle = 0;
};

// The position in a frame's information text ({"PARAM": {"GPSX", "GPSY", "ANGLE"}}), or nothing when the
// text holds no usable position. Never throws, whatever the text.
std::optional<SFramePosition> ReadFramePosition(const char* text);
