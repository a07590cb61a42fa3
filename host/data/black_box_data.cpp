#include "platform/data/black_box_data.h"

#include <bit>
#include <cmath>
#include <cstring>

#include "platform/data/unit_change.h"

namespace {

// A quiet NaN that no parsed sample can have: the mark of a second without a sample.
constexpr uint64_t kNoSample = 0x7FF8DEADBEEF0001ull;

constexpr int kYearDigits = 10000;
constexpr int kMonthDigits = 100;

int DayCode(int year, int month, int day) {
    return year * kYearDigits + month * kMonthDigits + day;
}

struct UnitOfKind {
    EUnitQuantity quantity;
    int unit;
};

// The quantity and the unit number of CFUnitChange of a unit kind; false for a field without unit.
bool UnitOf(int kind, UnitOfKind& result) {
    switch (kind) {
        case BlackBoxUnit_KmPerHour:
            result = {UnitQuantity_Speed, 0};
            return true;
        case BlackBoxUnit_MilesPerHour:
            result = {UnitQuantity_Speed, 1};
            return true;
        case BlackBoxUnit_Celsius:
            result = {UnitQuantity_Temp, 0};
            return true;
        case BlackBoxUnit_Fahrenheit:
            result = {UnitQuantity_Temp, 1};
            return true;
        case BlackBoxUnit_Kilometre:
            result = {UnitQuantity_Length, 0};
            return true;
        case BlackBoxUnit_Mile:
            result = {UnitQuantity_Length, 1};
            return true;
        case BlackBoxUnit_Metre:
            result = {UnitQuantity_Length, 2};
            return true;
        default:
            return false;
    }
}

int KindOf(EUnitQuantity quantity, int unit) {
    switch (quantity) {
        case UnitQuantity_Speed:
            return unit == 1 ? BlackBoxUnit_MilesPerHour : BlackBoxUnit_KmPerHour;
        case UnitQuantity_Temp:
            return unit == 1 ? BlackBoxUnit_Fahrenheit : BlackBoxUnit_Celsius;
        case UnitQuantity_Length:
            return unit == 1 ? BlackBoxUnit_Mile : unit == 2 ? BlackBoxUnit_Metre : BlackBoxUnit_Kilometre;
    }
    return BlackBoxUnit_None;
}

}  // namespace

struct CBlackBoxData::FieldStore {
    SBlackBoxField field;
    // Made once, on the field's first sample, and kept until destruction.
    std::atomic<std::atomic<uint64_t>*> samples{nullptr};

    ~FieldStore() { delete[] samples.load(); }

    std::atomic<uint64_t>* Samples() const { return samples.load(std::memory_order_acquire); }

    std::atomic<uint64_t>* MakeSamples() {
        std::atomic<uint64_t>* existing = Samples();
        if (existing != nullptr) {
            return existing;
        }
        auto* made = new std::atomic<uint64_t>[kBlackBoxSecondsPerDay];
        for (int i = 0; i < kBlackBoxSecondsPerDay; ++i) {
            made[i].store(kNoSample, std::memory_order_relaxed);
        }
        if (samples.compare_exchange_strong(existing, made, std::memory_order_acq_rel)) {
            return made;
        }
        delete[] made;
        return existing;
    }
};

CBlackBoxData::CBlackBoxData() {
    m_fields.reserve(kBlackBoxMaxFields);
    for (int i = 0; i < kBlackBoxMaxFields; ++i) {
        m_fields.push_back(std::make_unique<FieldStore>());
        m_fields.back()->field.m_id = i;
    }
}

CBlackBoxData::~CBlackBoxData() = default;

int CBlackBoxData::AddField(const char* name, int unitKind) {
    if (name == nullptr || *name == '\0') {
        return -1;
    }
    std::lock_guard lock(m_addLock);
    const int existing = GetIdByName(name);
    if (existing >= 0) {
        return existing;
    }
    const int id = m_fieldCount.load();
    if (id >= kBlackBoxMaxFields) {
        return -1;
    }
    SBlackBoxField& field = m_fields[static_cast<size_t>(id)]->field;
    field.m_name = name;
    field.m_unitKind = unitKind;
    field.m_shownUnit.store(unitKind);
    // Readers see the field only once it is complete.
    m_fieldCount.store(id + 1, std::memory_order_release);
    return id;
}

int CBlackBoxData::GetIdByName(const char* name) const {
    if (name == nullptr) {
        return -1;
    }
    const int count = m_fieldCount.load(std::memory_order_acquire);
    for (int i = 0; i < count; ++i) {
        if (std::strcmp(m_fields[static_cast<size_t>(i)]->field.m_name.GetString(), name) == 0) {
            return i;
        }
    }
    return -1;
}

int CBlackBoxData::GetDataFieldCount() const {
    return m_fieldCount.load(std::memory_order_acquire);
}

SBlackBoxField* CBlackBoxData::GetDataField(int id) const {
    return id >= 0 && id < GetDataFieldCount() ? &m_fields[static_cast<size_t>(id)]->field : nullptr;
}

SBlackBoxField* CBlackBoxData::GetDataField(const char* name) const {
    return GetDataField(GetIdByName(name));
}

int CBlackBoxData::GetDataCount() const {
    int total = 0;
    for (int i = 0; i < GetDataFieldCount(); ++i) {
        total += m_fields[static_cast<size_t>(i)]->field.m_valueCount.load();
    }
    return total;
}

COleDateTime CBlackBoxData::GetDay() const {
    const int code = m_day.load();
    COleDateTime day;
    if (code == 0) {
        day.SetStatus(COleDateTime::null);
        return day;
    }
    day.SetDate(code / kYearDigits, code / kMonthDigits % kMonthDigits, code % kMonthDigits);
    return day;
}

int CBlackBoxData::GetIndexByTime(const COleDateTime& time) const {
    const int code = m_day.load();
    if (code == 0 || time.GetStatus() != COleDateTime::valid ||
        DayCode(time.GetYear(), time.GetMonth(), time.GetDay()) != code) {
        return -1;
    }
    return time.GetHour() * 3600 + time.GetMinute() * 60 + time.GetSecond();
}

COleDateTime CBlackBoxData::GetTimeByTimeIndex(int index) const {
    const int code = m_day.load();
    COleDateTime time;
    if (code == 0 || index < 0 || index >= kBlackBoxSecondsPerDay) {
        time.SetStatus(COleDateTime::null);
        return time;
    }
    time.SetDateTime(code / kYearDigits, code / kMonthDigits % kMonthDigits, code % kMonthDigits,
                     index / 3600, index / 60 % 60, index % 60);
    return time;
}

std::atomic<uint64_t>* CBlackBoxData::SamplesOf(int id) const {
    return id >= 0 && id < GetDataFieldCount() ? m_fields[static_cast<size_t>(id)]->Samples() : nullptr;
}

double CBlackBoxData::ToShownUnit(const SBlackBoxField& field, double stored) const {
    UnitOfKind own{};
    UnitOfKind shown{};
    if (!UnitOf(field.m_unitKind, own) || !UnitOf(field.m_shownUnit.load(), shown) ||
        own.quantity != shown.quantity) {
        return stored;
    }
    return CFUnitChange::Convert(own.quantity, stored, own.unit, shown.unit);
}

int CBlackBoxData::GetDataByIndex(int id, int index, double& value) const {
    const std::atomic<uint64_t>* samples = SamplesOf(id);
    if (samples == nullptr || index < 0 || index >= kBlackBoxSecondsPerDay) {
        return 0;
    }
    const uint64_t bits = samples[index].load(std::memory_order_relaxed);
    if (bits == kNoSample) {
        return 0;
    }
    value = ToShownUnit(m_fields[static_cast<size_t>(id)]->field, std::bit_cast<double>(bits));
    return 1;
}

int CBlackBoxData::GetDataByTime(const COleDateTime& time, int id, double& value) const {
    return GetDataByIndex(id, GetIndexByTime(time), value);
}

int CBlackBoxData::GetSuoyinFirst(int id) const {
    double value = 0;
    COleDateTime time;
    return GetDataBySuoyinNext(0, id, value, time);
}

int CBlackBoxData::GetSuoyinLast(int id) const {
    double value = 0;
    COleDateTime time;
    return GetDataBySuoyinPre(kBlackBoxSecondsPerDay - 1, id, value, time);
}

int CBlackBoxData::GetDataBySuoyinNext(int index, int id, double& value, COleDateTime& time) const {
    if (SamplesOf(id) == nullptr) {
        return -1;
    }
    for (int i = index < 0 ? 0 : index; i < kBlackBoxSecondsPerDay; ++i) {
        if (GetDataByIndex(id, i, value)) {
            time = GetTimeByTimeIndex(i);
            return i;
        }
    }
    return -1;
}

int CBlackBoxData::GetDataBySuoyinPre(int index, int id, double& value, COleDateTime& time) const {
    if (SamplesOf(id) == nullptr) {
        return -1;
    }
    for (int i = index >= kBlackBoxSecondsPerDay ? kBlackBoxSecondsPerDay - 1 : index; i >= 0; --i) {
        if (GetDataByIndex(id, i, value)) {
            time = GetTimeByTimeIndex(i);
            return i;
        }
    }
    return -1;
}

int CBlackBoxData::GetDataRange(const char* name, double& maximum, double& minimum) const {
    maximum = 0;
    minimum = 0;
    const int id = GetIdByName(name);
    if (SamplesOf(id) == nullptr) {
        return 0;
    }
    bool any = false;
    for (int i = 0; i < kBlackBoxSecondsPerDay; ++i) {
        double value = 0;
        if (!GetDataByIndex(id, i, value)) {
            continue;
        }
        if (!any || value > maximum) {
            maximum = value;
        }
        if (!any || value < minimum) {
            minimum = value;
        }
        any = true;
    }
    return any ? 1 : 0;
}

void CBlackBoxData::ClearData() {
    for (int i = 0; i < GetDataFieldCount(); ++i) {
        FieldStore& store = *m_fields[static_cast<size_t>(i)];
        std::atomic<uint64_t>* samples = store.Samples();
        if (samples != nullptr) {
            for (int s = 0; s < kBlackBoxSecondsPerDay; ++s) {
                samples[s].store(kNoSample, std::memory_order_relaxed);
            }
        }
        store.field.m_valueCount.store(0);
    }
    m_day.store(0);
}

int CBlackBoxData::SetSample(int year, int month, int day, int index, int id, double value) {
    if (id < 0 || id >= GetDataFieldCount() || index < 0 || index >= kBlackBoxSecondsPerDay ||
        !std::isfinite(value)) {
        return 0;
    }
    const int code = DayCode(year, month, day);
    int expected = 0;
    if (!m_day.compare_exchange_strong(expected, code) && expected != code) {
        return 0;
    }
    FieldStore& store = *m_fields[static_cast<size_t>(id)];
    const uint64_t previous = store.MakeSamples()[index].exchange(std::bit_cast<uint64_t>(value));
    if (previous == kNoSample) {
        store.field.m_valueCount.fetch_add(1);
    }
    return 1;
}

int CBlackBoxData::BlackDataAfterInitUnit() {
    for (int i = 0; i < GetDataFieldCount(); ++i) {
        SBlackBoxField& field = m_fields[static_cast<size_t>(i)]->field;
        UnitOfKind own{};
        if (UnitOf(field.m_unitKind, own)) {
            field.m_shownUnit.store(KindOf(own.quantity, CFUnitChange::GetUnitTarget(own.quantity)));
        }
    }
    return 1;
}

CString CBlackBoxData::GetUnitName(int id) const {
    const SBlackBoxField* field = GetDataField(id);
    UnitOfKind shown{};
    if (field == nullptr || !UnitOf(field->m_shownUnit.load(), shown)) {
        return CString();
    }
    return CFUnitChange::GetUnitName(shown.quantity, shown.unit);
}

CString CBlackBoxData::GetUnitName(const char* name) const {
    return GetUnitName(GetIdByName(name));
}
