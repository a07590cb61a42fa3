#include "host/data/sample/sample_drive.h"

#include <algorithm>
#include <cmath>

#include "host/data/sample/sample_random.h"

namespace {

constexpr double kGravity = 9.81;  // m/s² in one g
constexpr double kMetresPerSecondPerKmh = 1 / 3.6;
constexpr double kLookAheadMetres = 40;  // how far ahead a driver signals a turn
constexpr double kSignalledTurnDegrees = 25;
constexpr int kBusStopSpacingMetres = 550;
constexpr int kSecondsPerHour = 3600;
constexpr int kWarmUpSeconds = 90;  // every shift starts standing, the engine warming up
constexpr int kReversingSeconds = 20;
constexpr double kReversingSpeed = 0.4;  // m/s
constexpr double kJoltSpeed = 6;         // m/s, at least, for a hard brake
constexpr double kStationApproachMetres = 400;
constexpr double kStationDepartureMetres = 300;
constexpr double kSectionMetres = 20000;  // the line's speed limit changes from section to section

struct SVehicleTraits {
    double accel;         // m/s² when pulling away
    double decel;         // m/s² when braking for a stop
    double cruiseLowKmh;  // each leg between stops has its own cruising speed
    double cruiseHighKmh;
    int dwellLow;  // seconds at an ordinary stop
    int dwellHigh;
    int terminalDwell;  // seconds at the end of a run
    double voltage;
};

constexpr SVehicleTraits kBusTraits{1.1, 1.3, 36, 52, 18, 40, 240, 27.6};
constexpr SVehicleTraits kTrainTraits{0.45, 0.6, 98, 118, 60, 110, 600, 27.2};

double HeadingChange(double from, double to) {
    double change = to - from;
    if (change > 180) {
        change -= 360;
    } else if (change < -180) {
        change += 360;
    }
    return change;
}

// The stops of one cycle of the course, in metres from its start: a loop's corners and stops between
// them; a shuttle's stations there and back.
std::vector<double> StopsOfCycle(const CSampleRoute& route, SampleVehicleKind kind, double& cycle) {
    std::vector<double> stops;
    const std::vector<double>& corners = route.CornerDistances();
    if (kind == SampleVehicleKind::Bus) {
        cycle = route.Length();
        for (size_t i = 0; i + 1 < corners.size(); ++i) {
            const double leg = corners[i + 1] - corners[i];
            const int between = static_cast<int>(leg / kBusStopSpacingMetres);
            for (int k = 0; k <= between; ++k) {
                stops.push_back(corners[i] + leg * k / (between + 1));
            }
        }
    } else {
        cycle = 2 * route.Length();
        for (double corner : corners) {
            stops.push_back(corner);
        }
        for (auto it = corners.rbegin() + 1; it != corners.rend() - 1; ++it) {
            stops.push_back(cycle - *it);
        }
    }
    std::sort(stops.begin(), stops.end());
    return stops;
}

class CDriver {
  public:
    CDriver(SampleVehicleKind kind, const SSampleDay& day, uint64_t seed)
        : m_kind(kind),
          m_traits(kind == SampleVehicleKind::Bus ? kBusTraits : kTrainTraits),
          m_route(kind == SampleVehicleKind::Bus ? BusLoop() : TrainLine()),
          m_random(seed),
          m_day(day) {
        m_stops = StopsOfCycle(m_route, kind, m_cycle);
        m_cruise = m_random.Uniform(m_traits.cruiseLowKmh, m_traits.cruiseHighKmh);
    }

    SSampleDrive Drive() {
        for (size_t i = 0; i < m_day.shifts.size(); ++i) {
            DriveShift(m_day.shifts[i], i == 0);
        }
        return std::move(m_drive);
    }

  private:
    // The next stop ahead, in metres of the day.
    double NextStop() const {
        const double cycles = std::floor(m_distance / m_cycle);
        const double within = m_distance - cycles * m_cycle;
        for (double stop : m_stops) {
            if (stop > within + 0.5) {
                return cycles * m_cycle + stop;
            }
        }
        return (cycles + 1) * m_cycle + m_stops.front();
    }
    bool AtTerminal() const {
        const double within = std::fmod(m_distance, m_cycle);
        const double halfWay = m_route.Length();
        return within < 1 || (m_kind == SampleVehicleKind::Train && std::fabs(within - halfWay) < 1);
    }

    void PlanIncidents(const SSampleShift& shift) {
        const int length = shift.end - shift.start;
        m_incidents = {
            {SSampleIncident::Kind::Jolt, shift.start + length / 4 + m_random.Between(0, 600)},
            {SSampleIncident::Kind::Overspeed, shift.start + length / 2 + m_random.Between(0, 600)}};
        if (shift.start >= 12 * kSecondsPerHour) {
            m_incidents.push_back({SSampleIncident::Kind::Emergency, shift.start + length * 3 / 4});
        } else {
            m_incidents.push_back({SSampleIncident::Kind::HighBeam, shift.start + 300});
        }
        m_gpsGapStart = shift.start + length * 2 / 3;
    }

    void DriveShift(const SSampleShift& shift, bool firstOfDay) {
        PlanIncidents(shift);
        // The bus's day begins by backing out of its bay in the depot.
        int reversing = firstOfDay && m_kind == SampleVehicleKind::Bus ? kReversingSeconds : 0;
        m_dwell = kWarmUpSeconds;
        for (int second = shift.start; second <= shift.end; ++second) {
            const double before = m_speed;
            bool jolt = Happens(SSampleIncident::Kind::Jolt, second);
            if (jolt && (reversing > 0 || m_dwell > 0 || m_speed < kJoltSpeed)) {
                PostponeJolt(second);  // a hard brake needs some speed to brake from
                jolt = false;
            }
            if (reversing > 0) {
                --reversing;
                m_speed = kReversingSpeed;
            } else if (m_dwell > 0) {
                --m_dwell;
                m_speed = 0;
            } else {
                Move(second, jolt);
            }
            Record(second, shift, before, reversing > 0, jolt);
        }
        for (const SSampleIncident& incident : m_incidents) {
            m_drive.incidents.push_back(incident);
        }
    }

    void PostponeJolt(int second) {
        for (SSampleIncident& incident : m_incidents) {
            if (incident.kind == SSampleIncident::Kind::Jolt && incident.second == second) {
                ++incident.second;
            }
        }
    }

    bool Happens(SSampleIncident::Kind kind, int second) const {
        return std::any_of(m_incidents.begin(), m_incidents.end(),
                           [&](const SSampleIncident& i) { return i.kind == kind && i.second == second; });
    }
    bool During(SSampleIncident::Kind kind, int second, int seconds) const {
        return std::any_of(m_incidents.begin(), m_incidents.end(), [&](const SSampleIncident& i) {
            return i.kind == kind && second >= i.second && second < i.second + seconds;
        });
    }

    void Move(int second, bool jolt) {
        const double stop = NextStop();
        const double remaining = stop - m_distance;
        double cruise = m_cruise;
        if (During(SSampleIncident::Kind::Overspeed, second, 40)) {
            cruise = m_kind == SampleVehicleKind::Bus ? 66 : 125;
        }
        const double cruiseSpeed = cruise * kMetresPerSecondPerKmh;
        const double brakingLimit = std::sqrt(2 * m_traits.decel * remaining);
        m_speed = std::min({m_speed + m_traits.accel, cruiseSpeed, brakingLimit, remaining});
        if (jolt) {
            m_speed = std::max(0.0, m_speed - 6.5);  // a hard brake behind a car pulling in
        }
        m_distance += m_speed;
        if (stop - m_distance < 0.5) {
            m_distance = stop;
            m_speed = 0;
            m_dwell = AtTerminal() ? m_traits.terminalDwell
                                   : m_random.Between(m_traits.dwellLow, m_traits.dwellHigh);
            m_cruise = m_random.Uniform(m_traits.cruiseLowKmh, m_traits.cruiseHighKmh);
            m_drive.stopArrivals.push_back(second);
        }
    }

    void Record(int second, const SSampleShift& shift, double speedBefore, bool reversing, bool jolt) {
        SSampleSecond s;
        s.second = second;
        s.position = m_route.At(m_distance);
        s.hasGps =
            second < m_gpsGapStart || second >= m_gpsGapStart + (m_kind == SampleVehicleKind::Bus ? 20 : 45);
        s.speedKmh = m_speed / kMetresPerSecondPerKmh;
        const double ahead = m_route.At(m_distance + kLookAheadMetres).heading;
        const double turn = HeadingChange(s.position.heading, ahead);
        const double yaw = HeadingChange(m_lastHeading, s.position.heading) * 3.14159265358979 / 180;
        m_lastHeading = s.position.heading;
        s.accX = (m_speed - speedBefore) / kGravity + m_random.Uniform(-0.02, 0.02);
        s.accY = m_speed * yaw / kGravity + m_random.Uniform(-0.02, 0.02);
        s.accZ = 1 + m_random.Uniform(-0.03, 0.03) + (jolt ? 0.4 : 0);
        s.accX = std::clamp(s.accX, -2.0, 2.0);
        s.accY = std::clamp(s.accY, -2.0, 2.0);
        s.mileageKm = m_distance / 1000;
        const double onFor = second - shift.start;
        s.voltage = m_traits.voltage + m_random.Uniform(-0.2, 0.2);
        s.systemTemp = 31 + 14 * (1 - std::exp(-onFor / kSecondsPerHour)) + m_random.Uniform(-0.5, 0.5);
        s.hddTemp = s.systemTemp + 4 + m_random.Uniform(-0.5, 0.5);
        s.dwelling = m_speed == 0 && m_dwell > 2 && !reversing;
        s.atTerminal = s.dwelling && AtTerminal();
        s.door1 = s.dwelling ? 1 : 0;
        s.door2 = s.dwelling && m_kind == SampleVehicleKind::Bus && m_dwell > 6 ? 1 : 0;
        s.brake = m_speed < speedBefore - 0.2 || (m_speed == 0 && !reversing) ? 1 : 0;
        s.leftTurn = turn < -kSignalledTurnDegrees ? 1 : 0;
        s.rightTurn = turn > kSignalledTurnDegrees ? 1 : 0;
        s.reverse = reversing ? 1 : 0;
        if (m_kind == SampleVehicleKind::Bus) {
            s.rpm = std::min(3000, 650 + static_cast<int>(s.speedKmh * 38) + m_random.Between(-20, 20));
            s.coolantTemp = 22 + 66 * (1 - std::exp(-onFor / 600));
            s.fuelLevel = std::max(0.0, 86 - s.mileageKm * 0.6);
            s.oilPressure = 160 + s.rpm * 0.11;
            s.canFrontDoor = s.door1 != 0 ? 2 : 1;
            s.canRearDoor = s.door2 != 0 ? 2 : 1;
            s.canHeadlight = second < 8 * kSecondsPerHour || second >= 17 * kSecondsPerHour ? 2 : 1;
            // The air-conditioning unit drops off the bus for a while in the afternoon.
            const bool airConSilent = second >= 14 * kSecondsPerHour && second < 14 * kSecondsPerHour + 600;
            s.canAirCon = airConSilent ? 0 : 2;
            s.canParkingBrake = s.atTerminal ? 2 : 1;
        } else {
            const double stop = NextStop();
            const double toStation = stop - m_distance;
            const double sinceStation = m_distance - LastStopBehind();
            // Trains pass a station's home signal at no more than 80 km/h, here within braking distance.
            const bool nearStation =
                toStation < kStationApproachMetres || sinceStation < kStationDepartureMetres;
            const bool fastSection = static_cast<int>(m_distance / kSectionMetres) % 3 == 1;
            s.speedLimit = s.dwelling ? 45 : nearStation ? 80 : fastSection ? 160 : 120;
            s.pipe = s.dwelling ? 380 : s.brake ? 600 - (speedBefore - m_speed) * 300 : 600;
            s.milestoneKm = 1203 + s.mileageKm;
            s.signalLight = s.dwelling ? 3 : toStation < 1500 ? 5 : toStation < 3000 ? 2 : 1;
            if (!s.hasGps) {
                s.signalLight = 0;  // no track signal in the tunnel
            }
        }
        m_drive.seconds.push_back(s);
    }

    double LastStopBehind() const {
        const double cycles = std::floor(m_distance / m_cycle);
        const double within = m_distance - cycles * m_cycle;
        double last = m_stops.front();
        for (double stop : m_stops) {
            if (stop <= within + 0.5) {
                last = stop;
            }
        }
        return cycles * m_cycle + last;
    }

    SampleVehicleKind m_kind;
    SVehicleTraits m_traits;
    CSampleRoute m_route;
    CSampleRandom m_random;
    SSampleDay m_day;
    std::vector<double> m_stops;
    double m_cycle = 0;
    double m_distance = 0;  // metres driven today
    double m_speed = 0;     // m/s
    double m_cruise = 0;    // km/h on this leg
    double m_lastHeading = 0;
    int m_dwell = 0;  // seconds still to stand
    int m_gpsGapStart = -1;
    std::vector<SSampleIncident> m_incidents;
    SSampleDrive m_drive;
};

}  // namespace

SSampleDrive DriveDay(SampleVehicleKind kind, const SSampleDay& day, uint64_t seed) {
    return CDriver(kind, day, seed).Drive();
}
