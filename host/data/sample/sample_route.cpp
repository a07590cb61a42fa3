/*
 * Turns a driven distance into a position and heading on a polyline of longitude and latitude. The
 * constructor measures the legs once and keeps the running metres to each point. At folds the
 * distance into one run, finds the leg in that table and interpolates along it, with the heading
 * taken from Bearing. BusLoop and TrainLine supply the two courses.
 */
#include "host/data/sample/sample_route.h"

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kMetresPerDegreeLatitude = 110574.0;
constexpr double kMetresPerDegreeLongitudeAtEquator = 111320.0;
constexpr double kFullTurn = 360.0;

double Radians(double degrees) {
    return degrees * kPi / 180.0;
}

// Local flat-earth offsets: accurate to well under a metre over the few hundred metres of a leg.
void Offset(const SRoutePoint& from, const SRoutePoint& to, double& east, double& north) {
    // A degree of longitude shrinks with the cosine of the latitude, taken midway along the leg.
    // The bus's first leg, 0.0158 degrees east and 0.0013 south, gives about 1624 m east and -144
    // m north.
    const double latitude = Radians((from.latitude + to.latitude) / 2);
    east = (to.longitude - from.longitude) * kMetresPerDegreeLongitudeAtEquator * std::cos(latitude);
    north = (to.latitude - from.latitude) * kMetresPerDegreeLatitude;
}

double Normalised(double degrees) {
    // fmod keeps the sign of its input, so -90 stays -90 here and needs the extra turn to become
    // 270.
    degrees = std::fmod(degrees, kFullTurn);
    return degrees < 0 ? degrees + kFullTurn : degrees;
}

}  // namespace

CSampleRoute::CSampleRoute(std::vector<SRoutePoint> points, Shape shape)
    : m_points(std::move(points)), m_shape(shape) {
    if (m_shape == Shape::Loop) {
        // The closing leg becomes an ordinary one, so At needs no special case for it. front()
        // requires a non-empty list.
        m_points.push_back(m_points.front());
    }
    m_cumulative.push_back(0);
    for (size_t i = 1; i < m_points.size(); ++i) {
        double east = 0;
        double north = 0;
        Offset(m_points[i - 1], m_points[i], east, north);
        m_cumulative.push_back(m_cumulative.back() + std::hypot(east, north));
    }
}

double CSampleRoute::Bearing(int leg) const {
    double east = 0;
    double north = 0;
    Offset(m_points[leg], m_points[leg + 1], east, north);
    // East comes first in atan2, so that 0 is north and angles grow clockwise.
    return Normalised(std::atan2(east, north) * 180.0 / kPi);
}

SRoutePosition CSampleRoute::At(double metres) const {
    const double length = Length();
    // A loop repeats after one length, a shuttle after two. On a 100 km shuttle, 130 km lies on
    // the way back and is mirrored to 70 km from the start.
    double along = std::fmod(std::fmax(metres, 0.0), m_shape == Shape::Loop ? length : 2 * length);
    bool back = false;
    if (along > length) {
        along = 2 * length - along;
        back = true;
    }
    int leg = 0;
    // The search stops at the last leg, which keeps leg + 1 a valid index. A corner itself counts
    // to the leg that ends there.
    while (leg + 2 < static_cast<int>(m_cumulative.size()) && m_cumulative[leg + 1] < along) {
        ++leg;
    }
    const double legLength = m_cumulative[leg + 1] - m_cumulative[leg];
    // Two equal neighbouring points make a leg of zero metres, which must not be divided by.
    const double share = legLength > 0 ? (along - m_cumulative[leg]) / legLength : 0;
    const SRoutePoint& from = m_points[leg];
    const SRoutePoint& to = m_points[leg + 1];
    SRoutePosition position;
    position.longitude = from.longitude + (to.longitude - from.longitude) * share;
    position.latitude = from.latitude + (to.latitude - from.latitude) * share;
    position.heading = Normalised(Bearing(leg) + (back ? 180.0 : 0.0));
    return position;
}

CSampleRoute BusLoop() {
    // Along the main avenue eastwards with a jog round the market, north on the shopping street, back
    // west along the park road.
    return CSampleRoute({{114.02620, 22.54310},
                         {114.04200, 22.54180},
                         {114.05510, 22.54070},
                         {114.06930, 22.53980},
                         {114.07100, 22.53650},
                         {114.08600, 22.53600},
                         {114.08700, 22.54800},
                         {114.08800, 22.55710},
                         {114.07600, 22.55900},
                         {114.06200, 22.56050},
                         {114.05450, 22.55700},
                         {114.04300, 22.55600},
                         {114.03200, 22.55400},
                         {114.02700, 22.54900}},
                        CSampleRoute::Shape::Loop);
}

CSampleRoute TrainLine() {
    return CSampleRoute({{113.26440, 23.12910},
                         {113.34200, 23.10500},
                         {113.45300, 23.08700},
                         {113.56800, 23.06400},
                         {113.67000, 23.04100},
                         {113.74630, 23.02050},
                         {113.83000, 22.93000},
                         {113.91500, 22.82000},
                         {114.01000, 22.70000},
                         {114.07000, 22.61000},
                         {114.11850, 22.53300}},
                        CSampleRoute::Shape::Shuttle);
}
