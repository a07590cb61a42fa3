#include "frame/black_box_units.h"

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "platform/data/black_box_data.h"
#include "platform/data/data_environment.h"
#include "platform/data/unit_change.h"

namespace {

constexpr const char* kUnitKeys[] = {"Speed", "Temp", "Length"};
constexpr int kNotChosen = -1;

struct SField {
    int unitKind;
    bool hasValues;
};

struct SUnitCase {
    const char* what;
    std::vector<SField> fields;
    int chosenSpeed;  // [Unit] "Speed" of the user, kNotChosen when none
    // The targets afterwards, speed, temperature and length, each starting from its last unit.
    int speed;
    int temp;
    int length;
};

constexpr int kLastSpeed = 1;
constexpr int kLastTemp = 1;
constexpr int kLastLength = 2;

const SUnitCase kCases[] = {
    {"km/h", {{BlackBoxUnit_KmPerHour, true}}, kNotChosen, 0, kLastTemp, kLastLength},
    {"mph after km/h: the later field wins",
     {{BlackBoxUnit_KmPerHour, true}, {BlackBoxUnit_MilesPerHour, true}},
     kNotChosen,
     1,
     kLastTemp,
     kLastLength},
    {"°C", {{BlackBoxUnit_Celsius, true}}, kNotChosen, kLastSpeed, 0, kLastLength},
    {"°F after °C",
     {{BlackBoxUnit_Celsius, true}, {BlackBoxUnit_Fahrenheit, true}},
     kNotChosen,
     kLastSpeed,
     1,
     kLastLength},
    {"km", {{BlackBoxUnit_Kilometre, true}}, kNotChosen, kLastSpeed, kLastTemp, 0},
    {"mile",
     {{BlackBoxUnit_Kilometre, true}, {BlackBoxUnit_Mile, true}},
     kNotChosen,
     kLastSpeed,
     kLastTemp,
     1},
    {"metre", {{BlackBoxUnit_Metre, true}}, kNotChosen, kLastSpeed, kLastTemp, 2},
    {"a speed the user chose stays",
     {{BlackBoxUnit_KmPerHour, true}, {BlackBoxUnit_Celsius, true}},
     1,
     1,
     0,
     kLastLength},
    {"a field without values is skipped",
     {{BlackBoxUnit_KmPerHour, false}},
     kNotChosen,
     kLastSpeed,
     kLastTemp,
     kLastLength},
    {"a field without a unit is skipped",
     {{BlackBoxUnit_None, true}},
     kNotChosen,
     kLastSpeed,
     kLastTemp,
     kLastLength},
};

constexpr EUnitQuantity kQuantities[] = {UnitQuantity_Speed, UnitQuantity_Temp, UnitQuantity_Length};

// The unit targets are the process's: the ones found are given back.
class BlackBoxUnits : public ::testing::Test {
  protected:
    void SetUp() override {
        for (std::size_t i = 0; i < std::size(kQuantities); ++i) {
            m_targets[i] = CFUnitChange::GetUnitTarget(kQuantities[i]);
        }
    }
    void TearDown() override {
        for (std::size_t i = 0; i < std::size(kQuantities); ++i) {
            CFUnitChange::SetUnitTarget(kQuantities[i], m_targets[i]);
            CDataEnvironment::GetData()->SetIniDataUser("Unit", kUnitKeys[i], kNotChosen);
        }
    }

    int m_targets[std::size(kQuantities)] = {};
};

TEST_F(BlackBoxUnits, FreshDataSetsTheUnitOfEachQuantityTheUserLeftOpen) {
    for (const SUnitCase& c : kCases) {
        CFUnitChange::SetUnitTarget(UnitQuantity_Speed, kLastSpeed);
        CFUnitChange::SetUnitTarget(UnitQuantity_Temp, kLastTemp);
        CFUnitChange::SetUnitTarget(UnitQuantity_Length, kLastLength);
        CDataEnvironment::GetData()->SetIniDataUser("Unit", "Speed", c.chosenSpeed);
        CBlackBoxData data;
        for (const SField& field : c.fields) {
            CString name;
            name.Format("field%d", data.GetDataFieldCount());
            const int id = data.AddField(name, field.unitKind);
            if (field.hasValues) {
                data.SetSample(2024, 5, 6, 0, id, 1);
            }
        }
        ApplyBlackBoxUnits(&data);
        EXPECT_EQ(CFUnitChange::GetUnitTarget(UnitQuantity_Speed), c.speed) << c.what;
        EXPECT_EQ(CFUnitChange::GetUnitTarget(UnitQuantity_Temp), c.temp) << c.what;
        EXPECT_EQ(CFUnitChange::GetUnitTarget(UnitQuantity_Length), c.length) << c.what;
    }
    ApplyBlackBoxUnits(nullptr);
}

}  // namespace
