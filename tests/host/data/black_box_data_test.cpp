/*
 * Checks the store that holds one day of black box samples, addressed by field and second, from
 * writing and walking through unit conversion to concurrent reading. The first sample stored fixes
 * the day, and other dates are refused until ClearData. The last test lets a writer and a reader
 * share one object without any lock on the caller's side.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/data/black_box_data.h"
#include "platform/data/unit_change.h"

namespace {

TEST(BlackBoxData, AddressesSamplesBySecondOfTheDay) {
    CBlackBoxData data;
    const int gpsx = data.AddField("gpsx", BlackBoxUnit_None);
    // Adding a name again hands back the existing id, even when another unit is given.
    EXPECT_EQ(data.AddField("gpsx", BlackBoxUnit_Celsius), gpsx);
    EXPECT_EQ(data.GetIdByName("missing"), -1);
    EXPECT_EQ(data.GetSuoyinFirst(gpsx), -1);

    // Each value is half its index, and seconds 13 to 19 stay empty. A walk forward from 13 must
    // therefore land on 20 and a walk back from 19 on 12.
    for (int index : {10, 11, 12, 20, 21}) {
        ASSERT_EQ(data.SetSample(2024, 5, 6, index, gpsx, index * 0.5), 1);
    }
    EXPECT_EQ(data.SetSample(2024, 5, 7, 30, gpsx, 1.0), 0);  // another day is refused
    EXPECT_EQ(data.GetDataField(gpsx)->m_valueCount.load(), 5);
    EXPECT_EQ(data.GetSuoyinFirst(gpsx), 10);
    EXPECT_EQ(data.GetSuoyinLast(gpsx), 21);

    double value = 0;
    COleDateTime time;
    EXPECT_EQ(data.GetDataBySuoyinNext(13, gpsx, value, time), 20);
    EXPECT_EQ(time, COleDateTime(2024, 5, 6, 0, 0, 20));
    EXPECT_EQ(data.GetDataBySuoyinPre(19, gpsx, value, time), 12);
    EXPECT_EQ(data.GetDataBySuoyinNext(22, gpsx, value, time), -1);

    // 1 * 3600 + 2 * 60 + 3 = 3723.
    EXPECT_EQ(data.GetIndexByTime(COleDateTime(2024, 5, 6, 1, 2, 3)), 3723);
    EXPECT_EQ(data.GetIndexByTime(COleDateTime(2024, 5, 7, 1, 2, 3)), -1);
    ASSERT_EQ(data.GetDataByTime(COleDateTime(2024, 5, 6, 0, 0, 11), gpsx, value), 1);
    EXPECT_DOUBLE_EQ(value, 5.5);
    EXPECT_EQ(data.GetDataByIndex(gpsx, 13, value), 0);
    // The index just past the day's last second is answered like an empty one.
    EXPECT_EQ(data.GetDataByIndex(gpsx, kBlackBoxSecondsPerDay, value), 0);

    double maximum = 0;
    double minimum = 0;
    ASSERT_EQ(data.GetDataRange("gpsx", maximum, minimum), 1);
    EXPECT_DOUBLE_EQ(maximum, 10.5);
    EXPECT_DOUBLE_EQ(minimum, 5.0);

    data.ClearData();
    EXPECT_EQ(data.GetSuoyinFirst(gpsx), -1);
    EXPECT_EQ(data.GetIdByName("gpsx"), gpsx);  // ids outlive the day
    EXPECT_EQ(data.SetSample(2024, 5, 7, 30, gpsx, 1.0), 1);
}

TEST(BlackBoxData, ReadsInTheTargetUnitOnceConverted) {
    CBlackBoxData data;
    const int speed = data.AddField("speed", BlackBoxUnit_KmPerHour);
    data.SetSample(2024, 1, 1, 0, speed, 100.0);
    double value = 0;
    data.GetDataByIndex(speed, 0, value);
    EXPECT_DOUBLE_EQ(value, 100.0);
    EXPECT_EQ(data.GetUnitName("speed"), "km/h");

    // The target applies to the whole process, so it is set back at once for the other tests.
    // Reads still give miles per hour, because BlackDataAfterInitUnit settles the unit and not the
    // later read.
    CFUnitChange::SetUnitTarget(UnitQuantity_Speed, 1);
    data.BlackDataAfterInitUnit();
    CFUnitChange::SetUnitTarget(UnitQuantity_Speed, 0);
    data.GetDataByIndex(speed, 0, value);
    EXPECT_NEAR(value, 62.137, 0.001);
    EXPECT_EQ(data.GetUnitName(speed), "mph");
    EXPECT_EQ(data.GetUnitName(-1), "");
}

// A reader walking the day while a writer merges must only ever see whole samples of the writer.
TEST(BlackBoxData, AReaderNeverSeesATornSampleWhileADownloadMerges) {
    CBlackBoxData data;
    const int field = data.AddField("value", BlackBoxUnit_None);
    // The two values differ in both their upper and lower 32 bits, so a mix of halves equals
    // neither and counts as torn.
    constexpr double kPattern[] = {1.0000000000000002, -123456789.125};
    std::atomic<bool> done{false};
    std::thread writer([&] {
        for (int round = 0; round < 40; ++round) {
            for (int index = 0; index < kBlackBoxSecondsPerDay; index += 7) {
                data.SetSample(2024, 1, 1, index, field, kPattern[round % 2]);
            }
        }
        done = true;
    });
    int torn = 0;
    while (!done) {
        for (int index = 0; index < kBlackBoxSecondsPerDay; index += 7) {
            double value = 0;
            // A second the writer has not reached yet returns 0 and is skipped.
            if (data.GetDataByIndex(field, index, value) && value != kPattern[0] && value != kPattern[1]) {
                ++torn;
            }
        }
    }
    writer.join();
    EXPECT_EQ(torn, 0);
}

}  // namespace
