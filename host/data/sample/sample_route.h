#pragma once
// A course through real streets or along a real railway, as a polyline of longitude and latitude, and
// the position a vehicle has after driving some metres along it. A loop starts again at its first point;
// a shuttle turns back at its last point.

#include <vector>

struct SRoutePoint {
    double longitude = 0;
    double latitude = 0;
};

struct SRoutePosition {
    double longitude = 0;
    double latitude = 0;
    double heading = 0;  // degrees clockwise from north, 0 to below 360
};

class CSampleRoute {
  public:
    enum class Shape { Loop, Shuttle };

    CSampleRoute(std::vector<SRoutePoint> points, Shape shape);

    // Metres of one run: round the loop, or one way along the shuttle.
    double Length() const { return m_cumulative.back(); }
    // Where the vehicle is after driving that many metres since the start of the day.
    SRoutePosition At(double metres) const;
    // Metres from the start of a run to each corner point, in order (the first is 0).
    const std::vector<double>& CornerDistances() const { return m_cumulative; }

  private:
    double Bearing(int leg) const;

    std::vector<SRoutePoint> m_points;  // a loop repeats its first point at the end
    std::vector<double> m_cumulative;   // metres from the first point to each point
    Shape m_shape;
};

// The bus's loop through the city centre (about 16 km).
CSampleRoute BusLoop();
// The train's line between two cities (about 100 km), driven to and fro.
CSampleRoute TrainLine();
