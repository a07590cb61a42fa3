#include "frame/model/base_data_info.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <utility>
#include <vector>

#include "frame/model/data_observers.h"

namespace {

struct SRecord {
    LONG m_id = 0;
    CString m_key;
    CString m_name;
    int m_value = 0;
};

SRecord Keyed(const char* key) {
    SRecord record;
    record.m_key = key;
    return record;
}

TEST(BaseDataInfo, EmptyKeysBecomeTheIdsAndNamesTheKeys) {
    CBaseDataInfo<SRecord> set;
    set.Init();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(set.AddData(SRecord{}), 1);
    }
    for (int id = 0; id < 3; ++id) {
        const SRecord* record = set.GetData(static_cast<LONG>(id));
        ASSERT_NE(record, nullptr);
        CString expected;
        expected.Format("%d", id);
        EXPECT_EQ(record->m_key, expected);
        EXPECT_EQ(record->m_name, expected);
        EXPECT_EQ(set.GetAt(id), record);
    }
}

TEST(BaseDataInfo, ADuplicateKeyIsRefusedWithoutUsingAnId) {
    CBaseDataInfo<SRecord> set;
    ASSERT_EQ(set.AddData(Keyed("a")), 1);
    EXPECT_EQ(set.AddData(Keyed("a")), 0);
    ASSERT_EQ(set.AddData(Keyed("b")), 1);
    EXPECT_EQ(set.GetData(CString("b"))->m_id, 1);
    EXPECT_EQ(set.GetCount(), 2);
}

TEST(BaseDataInfo, DeletingAKeyRemovesItFromEveryView) {
    CBaseDataInfo<SRecord> set;
    set.AddData(Keyed("a"));
    set.AddData(Keyed("b"));
    EXPECT_EQ(set.DeleteData("a"), 1);
    EXPECT_EQ(set.DeleteData("a"), 0);
    EXPECT_EQ(set.GetData(CString("a")), nullptr);
    EXPECT_EQ(set.GetData(LONG{0}), nullptr);
    ASSERT_EQ(set.GetCount(), 1);
    EXPECT_EQ(set.GetAt(0)->m_key, "b");
}

// After the id counter starts again from 0 (as a second read of a file does), new records must not take
// the ids of the ones still held: otherwise deleting one leaves the other's id view behind.
TEST(BaseDataInfo, RecordsAddedAfterInitNeverShareAnIdWithHeldOnes) {
    CBaseDataInfo<SRecord> set;
    set.AddData(Keyed("first"));
    set.Init();
    set.AddData(Keyed("second"));
    const SRecord* second = set.GetData(CString("second"));
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->m_id, set.GetData(CString("first"))->m_id);

    EXPECT_EQ(set.DeleteData("first"), 1);
    EXPECT_EQ(set.GetData(second->m_id), second);
    EXPECT_EQ(set.DeleteData("second"), 1);
    EXPECT_EQ(set.GetCount(), 0);
    EXPECT_EQ(set.GetData(LONG{0}), nullptr);
    EXPECT_EQ(set.GetData(LONG{1}), nullptr);
}

// A file of a few bytes in memory; reading past them gives fewer bytes, as at the end of a disk file.
class MemoryFile : public CFile {
  public:
    explicit MemoryFile(std::vector<uint8_t> bytes) : m_bytes(std::move(bytes)) {}
    UINT Read(void* buffer, UINT count) override {
        const UINT available = static_cast<UINT>(m_bytes.size() - m_at);
        const UINT done = count < available ? count : available;
        std::memcpy(buffer, m_bytes.data() + m_at, done);
        m_at += done;
        return done;
    }

  private:
    std::vector<uint8_t> m_bytes;
    size_t m_at = 0;
};

// Reads one byte a record and throws when the file has none left.
struct ByteRecordSet : CBaseDataInfo<SRecord> {
    void Read(CFile* file, SRecord* record) override {
        uint8_t value = 0;
        if (file->Read(&value, 1) != 1) {
            throw std::runtime_error("truncated");
        }
        record->m_value = value;
    }
};

TEST(BaseDataInfo, ReadFileAddsTheCountedRecordsAndKeepsThoseBeforeADamagedOne) {
    CBaseDataInfo<SRecord> plain;
    MemoryFile three({3, 0, 0, 0});
    plain.ReadFile(&three);
    ASSERT_EQ(plain.GetCount(), 3);
    EXPECT_EQ(plain.GetAt(2)->m_key, "2");

    ByteRecordSet bytes;
    MemoryFile truncated({5, 0, 0, 0, 7, 8});
    bytes.ReadFile(&truncated);
    ASSERT_EQ(bytes.GetCount(), 2);
    EXPECT_EQ(bytes.GetAt(1)->m_value, 8);

    CBaseDataInfo<SRecord> none;
    MemoryFile shortCount({1, 0});
    none.ReadFile(&shortCount);
    EXPECT_EQ(none.GetCount(), 0);
}

struct RecordingObserver : CKzDataInfoObserver {
    int answerBefore = 1;
    int before = 0;
    int after = 0;
    int DataChange(EKzDataType, EKzDataCmdType, CString) override {
        ++after;
        return 0;
    }
    int DataChangeBefore(EKzDataType, EKzDataCmdType, CString) override {
        ++before;
        return answerBefore;
    }
};

TEST(DataInfoSubject, TheFirstVetoEndsTheRoundAndRemovalTakesEveryEntry) {
    CKzDataInfoSubject subject;
    EXPECT_EQ(subject.DataChangeBefore(KzData_Device, KzDataCmd_Refresh, ""), 1);

    RecordingObserver vetoing;
    vetoing.answerBefore = 0;
    RecordingObserver later;
    subject.AddObject(&vetoing);
    subject.AddObject(&later);
    subject.AddObject(&vetoing);
    EXPECT_EQ(subject.DataChangeBefore(KzData_Device, KzDataCmd_Refresh, "k"), 0);
    EXPECT_EQ(later.before, 0);

    EXPECT_EQ(subject.DataChange(KzData_Device, KzDataCmd_Refresh, "k"), 1);
    EXPECT_EQ(vetoing.after, 2);
    EXPECT_EQ(later.after, 1);

    subject.DelObject(&vetoing);
    EXPECT_EQ(subject.DataChangeBefore(KzData_Device, KzDataCmd_Refresh, "k"), 1);
    EXPECT_EQ(later.before, 1);
}

// An observer that leaves its subject the first time it is told, before or after.
struct LeavingObserver : RecordingObserver {
    CKzDataInfoSubject* subject = nullptr;
    int DataChange(EKzDataType type, EKzDataCmdType command, CString text) override {
        Leave();
        return RecordingObserver::DataChange(type, command, text);
    }
    int DataChangeBefore(EKzDataType type, EKzDataCmdType command, CString text) override {
        Leave();
        return RecordingObserver::DataChangeBefore(type, command, text);
    }
    void Leave() {
        if (subject != nullptr) {
            std::exchange(subject, nullptr)->DelObject(this);
        }
    }
};

TEST(DataInfoSubject, AnObserverThatLeavesWhileToldMakesNoOtherMissTheRound) {
    for (const bool before : {true, false}) {
        CKzDataInfoSubject subject;
        LeavingObserver leaving;
        RecordingObserver next;
        subject.AddObject(&leaving);
        subject.AddObject(&next);
        leaving.subject = &subject;
        if (before) {
            EXPECT_EQ(subject.DataChangeBefore(KzData_Device, KzDataCmd_Refresh, "k"), 1);
        } else {
            subject.DataChange(KzData_Device, KzDataCmd_Refresh, "k");
        }
        EXPECT_EQ(next.before + next.after, 1) << (before ? "before" : "after");
    }
}

TEST(MessageSubject, RefusesANullObserver) {
    CFMessageSubject subject;
    IKzNetDeviceObserver observer;
    EXPECT_EQ(subject.AddObject(nullptr), 0);
    EXPECT_EQ(subject.AddObject(&observer), 1);
    EXPECT_EQ(subject.AddObject(&observer), 1);
    subject.DelObject(&observer);
    EXPECT_TRUE(subject.GetObjects().empty());
    EXPECT_EQ(observer.OnNetDeviceChange("x"), 1);
}

}  // namespace
