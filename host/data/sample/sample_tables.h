#pragma once
// The text tables of one recorded day, written from a driven day in the store's layout.

#include <string>

#include "host/data/sample/sample_drive.h"

// What a vehicle's recorder records besides its route.
struct SSampleRecorder {
    SampleVehicleKind kind = SampleVehicleKind::Bus;
    int channels = 0;
    int bytesPerSecond = 0;  // of one channel's stream
    // A channel that loses its picture for a while on some days: -1 for none.
    int lostChannel = -1;
    int lostFrom = 0;  // seconds of the day
    int lostTo = 0;
};

struct SSampleDayTables {
    std::string files;
    std::string events;
    std::string userLog;
    std::string blackBox;
    std::string ioStatus;  // empty for a vehicle without the I/O modules
};

SSampleDayTables WriteDayTables(const SSampleRecorder& recorder, const SSampleDay& day,
                                const SSampleDrive& drive);

// The black-box table with full times in its first column, as a GPS file holds it.
std::string WriteGpsFile(const SSampleDay& day, const SSampleDrive& drive);
