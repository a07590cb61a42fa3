/*
 * Converts speeds, temperatures and lengths between units and formats them with the unit's name. A
 * unit is an index into its quantity's table, and in conversions a negative unit means the target
 * now set for that quantity. The targets are process-wide and atomic, so SetUnitTarget affects
 * later calls on every thread.
 */
#include "platform/data/unit_change.h"

#include <array>
#include <atomic>

namespace {

constexpr int kQuantities = 3;

struct UnitInfo {
    const char* name;
    double perBaseUnit;  // how many of this unit make one base unit (km/h, km); unused for temperatures
};

// The position in a table is the unit number that callers pass and the targets store, so
// reordering entries would change the meaning of both.
constexpr std::array<UnitInfo, 2> kSpeedUnits{{{"km/h", 1.0}, {"mph", 0.621371192}}};
constexpr std::array<UnitInfo, 2> kTempUnits{{{"℃", 1.0}, {"℉", 1.0}}};
constexpr std::array<UnitInfo, 3> kLengthUnits{{{"km", 1.0}, {"mile", 0.621371192}, {"m", 1000.0}}};

std::array<std::atomic<int>, kQuantities>& Targets() {
    // Starts at zero, so until a target is set each quantity uses the first entry of its table:
    // km/h, ℃ and km.
    static std::array<std::atomic<int>, kQuantities> targets{};
    return targets;
}

int UnitCount(EUnitQuantity quantity) {
    switch (quantity) {
        case UnitQuantity_Speed:
            return static_cast<int>(kSpeedUnits.size());
        case UnitQuantity_Temp:
            return static_cast<int>(kTempUnits.size());
        case UnitQuantity_Length:
            return static_cast<int>(kLengthUnits.size());
    }
    return 0;
}

const UnitInfo* Unit(EUnitQuantity quantity, int unit) {
    // An unknown quantity has a count of 0, so no unit of it gets past this check.
    if (unit < 0 || unit >= UnitCount(quantity)) {
        return nullptr;
    }
    switch (quantity) {
        case UnitQuantity_Speed:
            return &kSpeedUnits[static_cast<size_t>(unit)];
        case UnitQuantity_Temp:
            return &kTempUnits[static_cast<size_t>(unit)];
        case UnitQuantity_Length:
            return &kLengthUnits[static_cast<size_t>(unit)];
    }
    return nullptr;
}

// The quantity is used as an index into Targets, so this check has to come first.
bool KnownQuantity(EUnitQuantity quantity) {
    return quantity >= 0 && quantity < kQuantities;
}

CString ValueWithUnit(EUnitQuantity quantity, double value, int decimals, int fromUnit, int toUnit) {
    // Resolved once, so that the number and the name belong to the same unit even if the target
    // changes meanwhile. 100 km/h in mph with one decimal gives "62.1 mph".
    const int target = toUnit < 0 ? CFUnitChange::GetUnitTarget(quantity) : toUnit;
    CString text;
    text.Format("%.*f %s",
                decimals < 0   ? 0
                : decimals > 9 ? 9
                               : decimals,
                CFUnitChange::Convert(quantity, value, fromUnit, target),
                CFUnitChange::GetUnitName(quantity, target).GetString());
    return text;
}

}  // namespace

void CFUnitChange::SetUnitTarget(EUnitQuantity quantity, int unit) {
    if (KnownQuantity(quantity) && Unit(quantity, unit) != nullptr) {
        Targets()[static_cast<size_t>(quantity)].store(unit);
    }
}

int CFUnitChange::GetUnitTarget(EUnitQuantity quantity) {
    return KnownQuantity(quantity) ? Targets()[static_cast<size_t>(quantity)].load() : 0;
}

CString CFUnitChange::GetUnitName(EUnitQuantity quantity, int unit) {
    const UnitInfo* info = Unit(quantity, unit);
    return info != nullptr ? info->name : "";
}

CString CFUnitChange::GetUnitSpeed() {
    return GetUnitName(UnitQuantity_Speed, GetUnitTarget(UnitQuantity_Speed));
}
CString CFUnitChange::GetUnitTemp() {
    return GetUnitName(UnitQuantity_Temp, GetUnitTarget(UnitQuantity_Temp));
}
CString CFUnitChange::GetUnitLength() {
    return GetUnitName(UnitQuantity_Length, GetUnitTarget(UnitQuantity_Length));
}

double CFUnitChange::Convert(EUnitQuantity quantity, double value, int fromUnit, int toUnit) {
    if (!KnownQuantity(quantity)) {
        return value;
    }
    if (fromUnit < 0) {
        fromUnit = GetUnitTarget(quantity);
    }
    if (toUnit < 0) {
        toUnit = GetUnitTarget(quantity);
    }
    const UnitInfo* from = Unit(quantity, fromUnit);
    const UnitInfo* to = Unit(quantity, toUnit);
    // An unknown unit leaves the value as it is, and equal units return it without a round trip
    // that could change its last digits.
    if (from == nullptr || to == nullptr || fromUnit == toUnit) {
        return value;
    }
    if (quantity == UnitQuantity_Temp) {
        constexpr double kFahrenheitPerCelsius = 1.8;
        constexpr double kFahrenheitAtZeroCelsius = 32.0;
        // Temperatures differ by an offset as well as a factor, so the table's ratio cannot serve:
        // 100 ℃ gives 212 ℉. Both units are known and differ here, so a source other than 0 is ℉.
        return fromUnit == 0 ? value * kFahrenheitPerCelsius + kFahrenheitAtZeroCelsius
                             : (value - kFahrenheitAtZeroCelsius) / kFahrenheitPerCelsius;
    }
    // Goes through the base unit: 5 miles / 0.621371192 is about 8.04672 km, and times 1000 about
    // 8046.72 m.
    return value / from->perBaseUnit * to->perBaseUnit;
}

CString CFUnitChange::ChangeDataSpeed(double value, int decimals, int fromUnit, int toUnit) {
    return ValueWithUnit(UnitQuantity_Speed, value, decimals, fromUnit, toUnit);
}

CString CFUnitChange::ChangeDataTemp(double value, int decimals, int fromUnit, int toUnit) {
    return ValueWithUnit(UnitQuantity_Temp, value, decimals, fromUnit, toUnit);
}

CString CFUnitChange::ChangeDataLength(double value, int decimals, int fromUnit, int toUnit) {
    return ValueWithUnit(UnitQuantity_Length, value, decimals, fromUnit, toUnit);
}
