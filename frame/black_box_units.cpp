#include "frame/black_box_units.h"

#include <array>
#include <optional>

#include "platform/data/black_box_data.h"
#include "platform/data/data_environment.h"
#include "platform/data/unit_change.h"

namespace {

struct SUnitTarget {
    int unitKind;
    const char* key;
    EUnitQuantity quantity;
    int unit;
};

constexpr std::array<SUnitTarget, 7> kUnitTargets{{
    {1, "Speed", UnitQuantity_Speed, 0},
    {2, "Speed", UnitQuantity_Speed, 1},
    {3, "Temp", UnitQuantity_Temp, 0},
    {4, "Temp", UnitQuantity_Temp, 1},
    {5, "Length", UnitQuantity_Length, 0},
    {6, "Length", UnitQuantity_Length, 1},
    {7, "Length", UnitQuantity_Length, 2},
}};

constexpr char kUnitSection[] = "Unit";
constexpr int kNoUnitChosen = -1;

std::optional<SUnitTarget> TargetOf(int unitKind) {
    for (const SUnitTarget& target : kUnitTargets) {
        if (target.unitKind == unitKind) {
            return target;
        }
    }
    return std::nullopt;
}

}  // namespace

void ApplyBlackBoxUnits(const CBlackBoxData* data) {
    if (data == nullptr) {
        return;
    }
    const CDataEnvironment* environment = CDataEnvironment::GetData();
    const int count = data->GetDataFieldCount();
    for (int id = 0; id < count; ++id) {
        const SBlackBoxField* field = data->GetDataField(id);
        if (field == nullptr || field->m_valueCount.load() <= 0) {
            continue;
        }
        const std::optional<SUnitTarget> target = TargetOf(field->m_unitKind);
        if (target && environment->GetIniData(kUnitSection, target->key, kNoUnitChosen) == kNoUnitChosen) {
            CFUnitChange::SetUnitTarget(target->quantity, target->unit);
        }
    }
}
