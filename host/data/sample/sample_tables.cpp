/*
 * Writes a driven day as text tables: recordings, events, user log, one black-box row a second
 * and, for a bus, the state of its inputs and outputs. Each table is one string with a header line
 * and rows that end in a semicolon and CRLF, built up through Appendf and AppendTime.
 * WriteDayTables calls the table writers, which share no state and can run in any order.
 * Recordings and events are both derived from the drive's incidents, so an alarm recording matches
 * the event that caused it.
 */
#include "host/data/sample/sample_tables.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <set>

namespace {

constexpr int kQuarterHour = 900;
constexpr int kAlarmLeadSeconds = 30;   // an alarm recording starts before its cause
constexpr int kAlarmTrailSeconds = 90;  // and runs on after it
constexpr int kOverspeedSeconds = 40;
constexpr int kIoInputs = 24;
constexpr int kIoOutputs = 32;
constexpr int kAllModulesConnected = 0x1FF;
constexpr int kDroppedDoorModuleBit = 6;

void Appendf(std::string& text, const char* format, ...) __attribute__((format(printf, 2, 3)));
void Appendf(std::string& text, const char* format, ...) {
    char buffer[512];
    va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(buffer, sizeof buffer, format, arguments);
    va_end(arguments);
    // vsnprintf returns the length the full text would have had, or a negative value on failure.
    // The clamp therefore cuts a long text to the 511 characters that fit and appends nothing
    // after a failure.
    text.append(buffer, static_cast<size_t>(std::clamp(length, 0, static_cast<int>(sizeof buffer) - 1)));
}

void AppendTime(std::string& text, const SSampleDay& day, int second) {
    // The second counts from midnight of the given day: 3725 becomes 01:02:05. The date is not
    // carried on, so the value must stay below 86400.
    Appendf(text, "%04d-%02d-%02d %02d:%02d:%02d", day.year, day.month, day.day, second / 3600,
            second / 60 % 60, second % 60);
}

struct SAlarmWindow {
    int from;
    int to;
};

std::vector<SAlarmWindow> AlarmWindows(const SSampleDrive& drive) {
    std::vector<SAlarmWindow> windows;
    for (const SSampleIncident& incident : drive.incidents) {
        // High beam is reported as an event but gets no alarm recording. A jolt at second 25300
        // gives the window 25270 to 25390.
        if (incident.kind != SSampleIncident::Kind::HighBeam) {
            windows.push_back({incident.second - kAlarmLeadSeconds, incident.second + kAlarmTrailSeconds});
        }
    }
    return windows;
}

// Recordings cut at every quarter hour, as recorders do, and around every alarm, whose piece is an
// alarm recording.
std::string FilesTable(const SSampleRecorder& recorder, const SSampleDay& day, const SSampleDrive& drive) {
    std::string text = "Channel,Start,End,Type,Size,File;\r\n";
    const std::vector<SAlarmWindow> alarms = AlarmWindows(drive);
    for (const SSampleShift& shift : day.shifts) {
        for (int channel = 0; channel < recorder.channels; ++channel) {
            std::vector<std::pair<int, int>> spans{{shift.start, shift.end}};
            if (channel == recorder.lostChannel && recorder.lostFrom < shift.end &&
                recorder.lostTo > shift.start) {
                // A gap inside the shift splits it in two, so that no file covers the lost
                // picture. A shift of 21600 to 36000 with a gap from 25000 to 25600 leaves 21600
                // to 25000 and 25600 to 36000.
                spans = {{shift.start, recorder.lostFrom}, {recorder.lostTo, shift.end}};
            }
            for (const auto& [from, to] : spans) {
                // The set sorts the cuts and drops duplicates, so an alarm edge that falls on a
                // quarter hour makes no piece of zero length.
                std::set<int> cuts{from, to};
                // Starts at the first quarter strictly after the span's start: 25000 gives 25200,
                // and 25200 gives 26100.
                for (int quarter = (from / kQuarterHour + 1) * kQuarterHour; quarter < to;
                     quarter += kQuarterHour) {
                    cuts.insert(quarter);
                }
                for (const SAlarmWindow& alarm : alarms) {
                    for (int cut : {alarm.from, alarm.to}) {
                        // Edges outside the span are dropped, so a window that reaches over the
                        // start or end still marks the part inside it.
                        if (cut > from && cut < to) {
                            cuts.insert(cut);
                        }
                    }
                }
                // Neighbouring cuts bound one piece. A span of zero length leaves a single cut and
                // writes no row.
                for (auto it = cuts.begin(); std::next(it) != cuts.end(); ++it) {
                    const int start = *it;
                    const int end = *std::next(it);
                    const bool alarm = std::any_of(alarms.begin(), alarms.end(), [&](const SAlarmWindow& a) {
                        // Since every window edge inside the span is a cut, a piece lies wholly
                        // inside a window or wholly outside it. With the window 25270 to 25390,
                        // the quarter from 25200 gives a normal piece, an alarm piece and a normal
                        // piece from 25390 to 26100.
                        return start >= a.from && end <= a.to;
                    });
                    // Pictures of the inner cameras compress better than those of the road.
                    const int rate = channel < 4 ? recorder.bytesPerSecond : recorder.bytesPerSecond * 2 / 3;
                    // The channel column counts from 0 while the file name counts from 1, so
                    // channel 0 is stored in a CH01 file.
                    Appendf(text, "%d,", channel);
                    AppendTime(text, day, start);
                    text += ',';
                    AppendTime(text, day, end);
                    // The size is a product of ints. A piece lasts 900 seconds at most, so it fits
                    // as long as the rate stays below about 2.3 million bytes a second.
                    Appendf(text, ",%d,%d,CH%02d_%04d%02d%02d_%02d%02d%02d.264;\r\n", alarm ? 1 : 0,
                            (end - start) * rate, channel + 1, day.year, day.month, day.day, start / 3600,
                            start / 60 % 60, start % 60);
                }
            }
        }
    }
    return text;
}

// One row of the events table, collected first and sorted by time before it is written. The texts
// go into the table unescaped, so they must not contain a comma or semicolon.
struct SEventRow {
    int second;
    int endSecond;  // -1: no end
    std::string type;
    std::string name;
    std::string detail;
    // 1 on the rows of alarm inputs, whose number is in the detail, and 0 on the other rows.
    int input;
    std::string text2;
};

// Input numbers of the recorder's alarm inputs.
enum EInput { FrontDoor = 1, RearDoor, Brake, LeftTurn, RightTurn, Reverse, Emergency, HighBeam };

constexpr const char* kInputType = "Input alarm";
constexpr const char* kBusSensorType = "SensorEvent";
constexpr const char* kTrainSensorType = "传感器事件";
constexpr int kSensorCount = 8;

constexpr int kBusSpeedLimit = 60;  // km/h
constexpr int kTrainSpeedLimit = 120;

// The stretch of the burst during which the vehicle was faster than its limit, with its top speed.
void AddOverspeed(std::vector<SEventRow>& rows, const SSampleDrive& drive, int from, int limit) {
    int first = -1;
    int last = -1;
    double top = 0;
    for (const SSampleSecond& s : drive.seconds) {
        // Only seconds above the limit count, within the 40 seconds from the incident on. The row
        // runs from the first to the last of them, even if the speed dips in between.
        if (s.second >= from && s.second < from + kOverspeedSeconds && s.speedKmh > limit) {
            first = first < 0 ? s.second : first;
            last = s.second;
            top = std::max(top, s.speedKmh);
        }
    }
    // A burst that never passes the limit leaves no row. The top speed is cut to whole km/h, so
    // 67.8 is written as 67.
    if (first >= 0) {
        rows.push_back({first, last, "Overspeed", "Speed", std::to_string(static_cast<int>(top)), 0,
                        "limit " + std::to_string(limit) + " km/h"});
    }
}

std::vector<SEventRow> EventRows(const SSampleRecorder& recorder, const SSampleDrive& drive) {
    std::vector<SEventRow> rows;
    const bool bus = recorder.kind == SampleVehicleKind::Bus;
    // Adds a row for an alarm input, with the number of the enum as its detail: RearDoor gives
    // "2".
    const auto input = [&](int second, EInput which) {
        rows.push_back({second, -1, kInputType, "", std::to_string(which), 1, ""});
    };
    for (size_t i = 0; i < drive.stopArrivals.size(); ++i) {
        const int arrival = drive.stopArrivals[i];
        // A bus reports its front door at every fifth stop only (0, 5, 10), a train at each stop.
        // The three seconds place the event after the arrival.
        if (i % 5 == 0 || !bus) {
            input(arrival + 3, FrontDoor);
        }
        if (bus && i % 7 == 3) {
            input(arrival + 7, RearDoor);
        }
        if (i % 4 == 1) {
            // Stops 1, 5, 9 and so on take the sensors in turn: stop 1 gives sensor 1, stop 29
            // sensor 8, and stop 33 starts again at 1.
            const int sensor = static_cast<int>(i / 4) % kSensorCount + 1;
            rows.push_back({arrival + 1, arrival + 11, bus ? kBusSensorType : kTrainSensorType,
                            "Sensor" + std::to_string(sensor), std::to_string(sensor), 0, ""});
        }
    }
    int leftEdges = 0;
    int rightEdges = 0;
    // Starts at 1 because an edge needs the second before it. Between two shifts the neighbours
    // are the last second of one and the first of the next.
    for (size_t i = 1; i < drive.seconds.size(); ++i) {
        const SSampleSecond& now = drive.seconds[i];
        const SSampleSecond& before = drive.seconds[i - 1];
        // The counter moves only on a rising edge, as the last operand is skipped otherwise. The
        // first, fourth and seventh edges are reported.
        if (now.leftTurn && !before.leftTurn && leftEdges++ % 3 == 0) {
            input(now.second, LeftTurn);
        }
        if (now.rightTurn && !before.rightTurn && rightEdges++ % 3 == 0) {
            input(now.second, RightTurn);
        }
        if (now.reverse && !before.reverse) {
            input(now.second, Reverse);
        }
    }
    // A vehicle that is already reversing in the first recorded second shows no edge in the loop
    // above.
    if (!drive.seconds.empty() && drive.seconds.front().reverse) {
        input(drive.seconds.front().second, Reverse);
    }
    for (const SSampleIncident& incident : drive.incidents) {
        // An incident may fall outside the recorded seconds. A jolt then takes the values of a
        // vehicle at rest, 0 g forwards and 1 g upwards.
        const auto at = std::find_if(drive.seconds.begin(), drive.seconds.end(),
                                     [&](const SSampleSecond& s) { return s.second == incident.second; });
        char value[32];
        switch (incident.kind) {
            case SSampleIncident::Kind::Jolt:
                // A jolt gives three rows in the same second: the brake input and the sensor's X
                // and Z values.
                input(incident.second, Brake);
                std::snprintf(value, sizeof value, "%.2f", at != drive.seconds.end() ? at->accX : 0.0);
                rows.push_back({incident.second, -1, "G-Sensor", "X", value, 0, ""});
                std::snprintf(value, sizeof value, "%.2f", at != drive.seconds.end() ? at->accZ : 1.0);
                rows.push_back({incident.second, -1, "G-Sensor", "Z", value, 0, ""});
                break;
            case SSampleIncident::Kind::Overspeed:
                AddOverspeed(rows, drive, incident.second, bus ? kBusSpeedLimit : kTrainSpeedLimit);
                break;
            case SSampleIncident::Kind::Emergency:
                input(incident.second, Emergency);
                break;
            case SSampleIncident::Kind::HighBeam:
                input(incident.second, HighBeam);
                break;
        }
    }
    if (recorder.lostChannel >= 0 && recorder.lostTo > recorder.lostFrom) {
        const std::string number = std::to_string(recorder.lostChannel + 1);
        rows.push_back({recorder.lostFrom, recorder.lostTo, "Video loss", "CH" + number, number, 0, ""});
    }
    // The rows were gathered by source, not by time. A stable sort keeps the order of rows within
    // one second, such as the brake input before the two G-Sensor rows.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const SEventRow& a, const SEventRow& b) { return a.second < b.second; });
    return rows;
}

std::string EventsTable(const SSampleRecorder& recorder, const SSampleDay& day, const SSampleDrive& drive) {
    std::string text = "Time,EndTime,Type,Name,Detail,Input,Text2;\r\n";
    for (const SEventRow& row : EventRows(recorder, drive)) {
        AppendTime(text, day, row.second);
        text += ',';
        // An event without an end leaves this column empty; the comma that follows is still
        // written, so the later columns keep their places.
        if (row.endSecond >= 0) {
            AppendTime(text, day, row.endSecond);
        }
        Appendf(text, ",%s,%s,%s,%d,%s;\r\n", row.type.c_str(), row.name.c_str(), row.detail.c_str(),
                row.input, row.text2.c_str());
    }
    return text;
}

struct SLogRow {
    int second;
    // Not owned: it must point at text that outlives the row, as the string literals below do.
    const char* code;
    std::string detail;
};

std::string UserLogTable(const SSampleRecorder& recorder, const SSampleDay& day) {
    std::vector<SLogRow> rows;
    for (size_t i = 0; i < day.shifts.size(); ++i) {
        const SSampleShift& shift = day.shifts[i];
        rows.push_back({shift.start, "poweron", "ACC on"});
        rows.push_back({shift.start + 40, "login", "admin"});
        // Channels are numbered from 1 here, while lostChannel counts from 0 and is raised by one
        // further down.
        for (int channel = 1; channel <= recorder.channels; ++channel) {
            rows.push_back({shift.start + 5, "s-record", "CH" + std::to_string(channel)});
            rows.push_back({shift.end - 2, "e-record", "CH" + std::to_string(channel)});
        }
        // The change of settings appears once a day, half an hour into the first shift.
        if (i == 0) {
            rows.push_back({shift.start + 1800, "c-para", "record quality"});
        }
        rows.push_back({shift.end - 20, "logout", "admin"});
        rows.push_back({shift.end, "poweroff", "ACC off"});
    }
    if (recorder.lostChannel >= 0 && recorder.lostTo > recorder.lostFrom) {
        const std::string channel = std::to_string(recorder.lostChannel + 1);
        rows.push_back({recorder.lostFrom, "vloss", "ch " + channel});
        rows.push_back({recorder.lostTo, "s-record", "CH" + channel});
    }
    // Rows are added shift by shift and out of order. For a shift that ends at 36000 the sort puts
    // the logout at 35980, the ends of recording at 35998 and the power-off at 36000.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const SLogRow& a, const SLogRow& b) { return a.second < b.second; });
    std::string text = "Time,Code,Detail;\r\n";
    for (const SLogRow& row : rows) {
        AppendTime(text, day, row.second);
        Appendf(text, ",%s,%s;\r\n", row.code, row.detail.c_str());
    }
    return text;
}

// The names must stay in the order in which AppendSample writes the values: 17 common columns,
// then 9 for the bus or 5 for the train. A column added here needs its value there.
constexpr const char* kCommonColumns =
    "gpsx,gpsy,angle,speed:1,accx,accy,accz,mileage:5,voltage,systemTemp:3,hddTemp:3,door1,door2,brake,"
    "leftTurn,"
    "rightTurn,reverse";
constexpr const char* kBusColumns =
    ",rpm,coolantTemp:3,fuelLevel,oilPressure,canFrontDoor,canRearDoor,canHeadlight,canAirCon,"
    "canParkingBrake";
constexpr const char* kTrainColumns = ",realSpeed,speedLimit,pipe,mailStone,signallight";

void AppendSample(std::string& text, SampleVehicleKind kind, const SSampleSecond& s) {
    if (s.hasGps) {
        // The heading is below 360 and is cut, not rounded, so 359.9 is written as 359 and never
        // as 360.
        Appendf(text, ",%.6f,%.6f,%d", s.position.longitude, s.position.latitude,
                static_cast<int>(s.position.heading));
    } else {
        // Three empty columns stand for longitude, latitude and angle, so the speed stays in its
        // place when there is no position.
        text += ",,,";
    }
    Appendf(text, ",%.1f,%.2f,%.2f,%.2f,%.3f,%.1f,%.0f,%.0f,%d,%d,%d,%d,%d,%d", s.speedKmh, s.accX, s.accY,
            s.accZ, s.mileageKm, s.voltage, s.systemTemp, s.hddTemp, s.door1, s.door2, s.brake, s.leftTurn,
            s.rightTurn, s.reverse);
    if (kind == SampleVehicleKind::Bus) {
        Appendf(text, ",%d,%.0f,%.0f,%.0f,%d,%d,%d,%d,%d", s.rpm, s.coolantTemp, s.fuelLevel, s.oilPressure,
                s.canFrontDoor, s.canRearDoor, s.canHeadlight, s.canAirCon, s.canParkingBrake);
    } else {
        // The train's realSpeed column repeats the speed of the common columns.
        Appendf(text, ",%.1f,%.0f,%.0f,%.3f,%d", s.speedKmh, s.speedLimit, s.pipe, s.milestoneKm,
                s.signalLight);
    }
    text += ";\r\n";
}

std::string BlackBoxTable(SampleVehicleKind kind, const SSampleDay& day, const SSampleDrive& drive,
                          bool fullTimes) {
    std::string text = std::string("Time,") + kCommonColumns +
                       (kind == SampleVehicleKind::Bus ? kBusColumns : kTrainColumns) + ";\r\n";
    // Sets aside 180 bytes a row to avoid repeated copying while the text grows: 648000 bytes for
    // an hour. Longer rows still fit, as the string can grow further.
    text.reserve(drive.seconds.size() * 180);
    for (const SSampleSecond& s : drive.seconds) {
        if (fullTimes) {
            AppendTime(text, day, s.second);
        } else {
            Appendf(text, "%02d:%02d:%02d", s.second / 3600, s.second / 60 % 60, s.second % 60);
        }
        AppendSample(text, kind, s);
    }
    return text;
}

// Tells whether the second lies in the given number of seconds from an incident of that kind. The
// end is excluded: with 60 seconds, an incident at 1000 covers 1000 to 1059.
bool During(const SSampleDrive& drive, SSampleIncident::Kind kind, int second, int seconds) {
    return std::any_of(drive.incidents.begin(), drive.incidents.end(), [&](const SSampleIncident& i) {
        return i.kind == kind && second >= i.second && second < i.second + seconds;
    });
}

// The bus's extra inputs and outputs, one row a second; inputs and outputs as strings of digits, input 1
// first, the output currents in amperes separated by blanks.
std::string IoStatusTable(const SSampleDay& day, const SSampleDrive& drive) {
    std::string text = "Time,Rpm,Speed,Voltage,Inputs,Outputs,Loads,Values,Modules;\r\n";
    constexpr int kOutputCurrents[] = {8, 3, 2, 12, 1, 4};
    for (const SSampleSecond& s : drive.seconds) {
        std::string inputs(kIoInputs, '0');
        const bool highBeam = During(drive, SSampleIncident::Kind::HighBeam, s.second, 60);
        const bool emergency = During(drive, SSampleIncident::Kind::Emergency, s.second, 30);
        // The place in this list is the place in the string of digits, so the order must not
        // change. The first input is always on, door2 feeds two inputs, and the inputs after the
        // tenth stay 0.
        const int inputStates[] = {1,          s.door1,     s.door2,   s.door2,  s.brake,
                                   s.leftTurn, s.rightTurn, s.reverse, highBeam, emergency};
        for (size_t i = 0; i < std::size(inputStates); ++i) {
            inputs[i] = inputStates[i] != 0 ? '1' : '0';
        }
        std::string outputs(kIoOutputs, '0');
        std::string loads(kIoOutputs, '0');
        // The fourth output is off only when the air conditioning reports off (1); without a
        // signal (0) it counts as switched on.
        const int outputStates[] = {s.canHeadlight == 2, 1, 1, s.canAirCon != 1, s.dwelling, 1};
        for (size_t i = 0; i < std::size(outputStates); ++i) {
            outputs[i] = outputStates[i] != 0 ? '1' : '0';
        }
        if (s.canAirCon == 0) {
            loads[3] = '3';  // the fan is switched but draws nothing while its unit is off the bus
        }
        if (During(drive, SSampleIncident::Kind::Overspeed, s.second, 120)) {
            loads[5] = '7';
        }
        if (During(drive, SSampleIncident::Kind::Jolt, s.second, 5)) {
            loads[4] = '2';
        }
        std::string values;
        for (int i = 0; i < kIoOutputs; ++i) {
            // The index is checked first because only the first six outputs have a current; the
            // rest are written as 0. With the headlights off, the air conditioning on and the bus
            // not at a stop, the list starts 0 3 2 12 0 4.
            const int current = i < static_cast<int>(std::size(kOutputCurrents)) && outputs[i] == '1'
                                    ? kOutputCurrents[i]
                                    : 0;
            Appendf(values, i == 0 ? "%d" : " %d", current);
        }
        // For five minutes from half past each hour, such as 10:30:00 to 10:34:59, one module is
        // reported as gone.
        const bool doorModuleLost = s.second % 3600 >= 1800 && s.second % 3600 < 2100;
        // Clearing bit 6 turns 511, all nine bits set, into 447.
        const int modules =
            doorModuleLost ? kAllModulesConnected & ~(1 << kDroppedDoorModuleBit) : kAllModulesConnected;
        AppendTime(text, day, s.second);
        Appendf(text, ",%d,%d,%.2f,%s,%s,%s,%s,%d;\r\n", s.rpm, static_cast<int>(s.speedKmh), s.voltage,
                inputs.c_str(), outputs.c_str(), loads.c_str(), values.c_str(), modules);
    }
    return text;
}

}  // namespace

SSampleDayTables WriteDayTables(const SSampleRecorder& recorder, const SSampleDay& day,
                                const SSampleDrive& drive) {
    SSampleDayTables tables;
    tables.files = FilesTable(recorder, day, drive);
    tables.events = EventsTable(recorder, day, drive);
    tables.userLog = UserLogTable(recorder, day);
    // The times in this table carry no date, unlike those of the other tables.
    tables.blackBox = BlackBoxTable(recorder.kind, day, drive, false);
    if (recorder.kind == SampleVehicleKind::Bus) {
        tables.ioStatus = IoStatusTable(day, drive);
    }
    return tables;
}

std::string WriteGpsFile(const SSampleDay& day, const SSampleDrive& drive) {
    // The columns are those of a bus whatever vehicle was driven, since no recorder is passed in
    // to tell the kind.
    return BlackBoxTable(SampleVehicleKind::Bus, day, drive, true);
}
