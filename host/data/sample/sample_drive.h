#pragma once
// One recorded day of a sample vehicle, second by second: where it is, how fast it goes, and what its
// recorder and buses report. The tables of the day are written from these seconds.

#include <cstdint>
#include <vector>

#include "host/data/sample/sample_route.h"

enum class SampleVehicleKind { Bus, Train };

// A stretch of the day during which the recorder runs, in seconds of the day.
struct SSampleShift {
    int start = 0;
    int end = 0;  // the last recorded second
};

struct SSampleDay {
    int year = 0;
    int month = 0;
    int day = 0;
    std::vector<SSampleShift> shifts;
};

struct SSampleSecond {
    int second = 0;      // of the day
    bool hasGps = true;  // false under a bridge or in a tunnel
    SRoutePosition position;
    double speedKmh = 0;
    double accX = 0;  // g, forwards
    double accY = 0;  // g, to the right
    double accZ = 1;  // g, upwards
    double mileageKm = 0;
    double voltage = 0;
    double systemTemp = 0;
    double hddTemp = 0;
    int door1 = 0;
    int door2 = 0;
    int brake = 0;
    int leftTurn = 0;
    int rightTurn = 0;
    int reverse = 0;
    bool dwelling = false;  // standing at a stop with the doors in use
    bool atTerminal = false;
    // The bus's engine and CAN signals (0 no signal, 1 off, 2 on for the states).
    int rpm = 0;
    double coolantTemp = 0;
    double fuelLevel = 0;
    double oilPressure = 0;
    int canFrontDoor = 0;
    int canRearDoor = 0;
    int canHeadlight = 0;
    int canAirCon = 0;
    int canParkingBrake = 0;
    // The train's signalling.
    double speedLimit = 0;
    double pipe = 0;  // kPa
    double milestoneKm = 0;
    int signalLight = 0;
};

// A moment the generator makes something happen: a jolt, a burst of speed. The seconds carry its trace.
struct SSampleIncident {
    enum class Kind { Jolt, Overspeed, Emergency, HighBeam } kind;
    int second = 0;
};

struct SSampleDrive {
    std::vector<SSampleSecond> seconds;  // in time order, only while the recorder runs
    std::vector<SSampleIncident> incidents;
    std::vector<int> stopArrivals;  // seconds at which the vehicle came to a stop
};

// Drives the vehicle's route through the shifts of the day; the same seed gives the same day.
SSampleDrive DriveDay(SampleVehicleKind kind, const SSampleDay& day, uint64_t seed);
