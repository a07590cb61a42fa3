#pragma once
// Units of speed, temperature and length, and the targets that black-box values are shown in.
// Speed: 0 km/h, 1 mph. Temperature: 0 degrees Celsius, 1 degrees Fahrenheit. Length: 0 km, 1 mile,
// 2 metres. The targets are process-wide and safe to read from any thread.

#include "platform/window/cstring.h"
#include "platform/window/export.h"

enum EUnitQuantity : int {
    UnitQuantity_Speed = 0,
    UnitQuantity_Temp = 1,
    UnitQuantity_Length = 2,
};

class KZ_DATA_API CFUnitChange {
  public:
    static void SetUnitTarget(EUnitQuantity quantity, int unit);
    static int GetUnitTarget(EUnitQuantity quantity);

    // Names of the target units.
    static CString GetUnitSpeed();
    static CString GetUnitTemp();
    static CString GetUnitLength();
    static CString GetUnitName(EUnitQuantity quantity, int unit);

    // Converts a value from one unit to another of the same quantity; a unit of -1 means the target.
    static double Convert(EUnitQuantity quantity, double value, int fromUnit, int toUnit);

    // The value converted from its unit to the target unit (or the unit given), with that many decimals,
    // a blank and the unit's name: ChangeDataSpeed(36, 1, 0, 1) gives "22.4 mph".
    static CString ChangeDataSpeed(double value, int decimals, int fromUnit, int toUnit);
    static CString ChangeDataTemp(double value, int decimals, int fromUnit, int toUnit);
    static CString ChangeDataLength(double value, int decimals, int fromUnit, int toUnit);
};
