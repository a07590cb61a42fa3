#pragma once
// One day of a recorder's black-box samples: at most one sample a second for every field. A sample is
// addressed by its index, the second of the day (hour * 3600 + minute * 60 + second), so finding the value
// at a time costs the same for any time.
//
// Readers on the UI thread and a download that merges into the same day run at once. Every sample is one
// 64-bit atomic word (the bits of a double, or the empty marker), and every count and unit is an atomic
// word too, so a reader sees a sample either before or after the merge, never half of it. The fields are
// fixed when the object is made and the sample store of a field is made once and kept until destruction,
// so a reader never follows a pointer that a writer replaces. Fields are made by name when a store first
// names them (up to kBlackBoxMaxFields) and kept, with their ids, for the life of the object.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/window/cstring.h"
#include "platform/window/export.h"
#include "platform/window/ole_date_time.h"

// Kind of a field's own unit: which quantity it measures and in which unit its samples are stored.
enum EBlackBoxUnit : int {
    BlackBoxUnit_None = 0,
    BlackBoxUnit_KmPerHour = 1,
    BlackBoxUnit_MilesPerHour = 2,
    BlackBoxUnit_Celsius = 3,
    BlackBoxUnit_Fahrenheit = 4,
    BlackBoxUnit_Kilometre = 5,
    BlackBoxUnit_Mile = 6,
    BlackBoxUnit_Metre = 7,
};

constexpr int kBlackBoxSecondsPerDay = 86400;
constexpr int kBlackBoxMaxFields = 256;

struct SBlackBoxField {
    int m_id = -1;
    CString m_name;  // "gpsx", "speed"...
    int m_unitKind = BlackBoxUnit_None;
    std::atomic<int> m_valueCount{0};
    // The unit the values are read in (an EBlackBoxUnit of the same quantity); the own unit until the
    // units are converted.
    std::atomic<int> m_shownUnit{BlackBoxUnit_None};
};

class KZ_DATA_API CBlackBoxDataUint {
  public:
    virtual ~CBlackBoxDataUint() = default;
    // Reads the values of speed, temperature and length fields in the current unit targets
    // (CFUnitChange) from now on; the stored samples stay in their own units.
    virtual int BlackDataAfterInitUnit() = 0;
    // The name of the unit the field's values are read in; empty for a field without a unit.
    virtual CString GetUnitName(int id) const = 0;
    virtual CString GetUnitName(const char* name) const = 0;
};

class KZ_DATA_API CBlackBoxData : public CBlackBoxDataUint {
  public:
    CBlackBoxData();
    ~CBlackBoxData() override;
    CBlackBoxData(const CBlackBoxData&) = delete;
    CBlackBoxData& operator=(const CBlackBoxData&) = delete;

    // The id of the field of that name, made with its own unit when it is new; -1 when no field is
    // left. The unit of a field that exists does not change.
    int AddField(const char* name, int unitKind);

    int GetIdByName(const char* name) const;
    int GetDataFieldCount() const;
    SBlackBoxField* GetDataField(int id) const;
    SBlackBoxField* GetDataField(const char* name) const;
    // Samples stored over all fields.
    int GetDataCount() const;

    // The day the samples belong to (null until the first sample).
    COleDateTime GetDay() const;
    // Index of a time on the day, or -1 (no day yet, another day, or no valid time).
    int GetIndexByTime(const COleDateTime& time) const;
    // The time of an index on the day; null when there is no day or the index is outside it.
    COleDateTime GetTimeByTimeIndex(int index) const;

    // First and last index holding a sample of the field, or -1.
    int GetSuoyinFirst(int id) const;
    int GetSuoyinLast(int id) const;
    // The first sample at or after the index (Next), the last at or before it (Pre): its index, or -1.
    int GetDataBySuoyinNext(int index, int id, double& value, COleDateTime& time) const;
    int GetDataBySuoyinPre(int index, int id, double& value, COleDateTime& time) const;
    // Non-zero when the field has a sample at the index or time.
    int GetDataByIndex(int id, int index, double& value) const;
    int GetDataByTime(const COleDateTime& time, int id, double& value) const;
    // The field's largest and smallest value; 0 for a field without samples.
    int GetDataRange(const char* name, double& maximum, double& minimum) const;

    // Empties every field and forgets the day. Not while anybody else reads or writes.
    void ClearData();
    // Stores a sample in the field's own unit. The first sample fixes the day (year, month, day); a
    // sample of another day is refused with 0. Safe while others read.
    int SetSample(int year, int month, int day, int index, int id, double value);

    int BlackDataAfterInitUnit() override;
    CString GetUnitName(int id) const override;
    CString GetUnitName(const char* name) const override;

  private:
    struct FieldStore;
    double ToShownUnit(const SBlackBoxField& field, double stored) const;
    std::atomic<uint64_t>* SamplesOf(int id) const;

    std::vector<std::unique_ptr<FieldStore>> m_fields;  // kBlackBoxMaxFields, made at construction
    std::atomic<int> m_fieldCount{0};                   // fields below this count are complete
    std::mutex m_addLock;
    std::atomic<int32_t> m_day{0};  // year * 10000 + month * 100 + day, 0 without a day
};
