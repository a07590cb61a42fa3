#include "platform/window/ole_date_time.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kOneSecond = 1.0 / 86400.0;

COleDateTime WithStatus(COleDateTime::DateTimeStatus status) {
    COleDateTime date;
    date.SetStatus(status);
    return date;
}

TEST(COleDateTime, TheEpochIsDayZeroAndValid) {
    const COleDateTime epoch;
    EXPECT_EQ(epoch.m_dt, 0.0);
    EXPECT_EQ(epoch.GetStatus(), COleDateTime::valid);
    EXPECT_EQ(epoch.Format("%Y-%m-%d %H:%M:%S"), "1899-12-30 00:00:00");
    EXPECT_EQ(epoch.GetDayOfWeek(), 7);  // a Saturday

    COleDateTime noon;
    EXPECT_EQ(noon.SetTime(12, 0, 0), 0);
    EXPECT_DOUBLE_EQ(noon.m_dt, 0.5);
}

TEST(COleDateTime, CalendarPartsRoundToTheNearestSecond) {
    const COleDateTime last_second(2012, 1, 5, 23, 59, 59);
    EXPECT_EQ(last_second.Format("%Y-%m-%d %H:%M:%S"), "2012-01-05 23:59:59");
    EXPECT_EQ(last_second.GetDayOfYear(), 5);

    // A hair before the second, as an addition of fractions leaves it, still reads as that second.
    const COleDateTime almost(last_second.m_dt - kOneSecond * 0.4);
    EXPECT_EQ(almost.GetSecond(), 59);
    const COleDateTime rolls_over(last_second.m_dt + kOneSecond * 0.6);
    EXPECT_EQ(rolls_over.Format("%Y-%m-%d %H:%M:%S"), "2012-01-06 00:00:00");

    // Before 1899-12-30 the fraction still counts forward: -1.25 is 1899-12-29 06:00.
    const COleDateTime before_epoch(-1.25);
    EXPECT_EQ(before_epoch.Format("%Y-%m-%d %H:%M"), "1899-12-29 06:00");
}

TEST(COleDateTime, SetDateTimeRejectsDatesThatDoNotExist) {
    struct Case {
        int year, month, day, hour, minute, second;
        bool valid;
    };
    const Case cases[] = {
        {2012, 2, 29, 0, 0, 0, true},  {2013, 2, 29, 0, 0, 0, false}, {2012, 13, 1, 0, 0, 0, false},
        {2012, 1, 0, 0, 0, 0, false},  {2012, 1, 1, 24, 0, 0, false}, {2012, 1, 1, 0, 60, 0, false},
        {2012, 1, 1, 0, 0, 60, false}, {99, 1, 1, 0, 0, 0, false},    {9999, 12, 31, 23, 59, 59, true},
    };
    for (const Case& c : cases) {
        COleDateTime date;
        const int result = date.SetDateTime(c.year, c.month, c.day, c.hour, c.minute, c.second);
        EXPECT_EQ(result == 0, c.valid) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(date.GetStatus() == COleDateTime::valid, c.valid);
        if (!c.valid) {
            EXPECT_EQ(date.GetYear(), -1);
            EXPECT_EQ(date.Format("%Y"), "Invalid DateTime");
        }
    }
}

TEST(COleDateTime, ArithmeticWorksAcrossTheEpoch) {
    const COleDateTime before(1899, 12, 29, 18, 0, 0);
    const COleDateTime after(1899, 12, 30, 6, 0, 0);
    EXPECT_DOUBLE_EQ((after - before).GetTotalHours(), 12.0);
    EXPECT_TRUE(before < after);
    EXPECT_EQ(before + COleDateTimeSpan(0, 12, 0, 0), after);
    EXPECT_EQ(after - COleDateTimeSpan(0.5), before);

    const COleDateTime day(2012, 1, 5, 0, 0, 0);
    const COleDateTimeSpan span = COleDateTime(2012, 1, 6, 1, 2, 3) - day;
    EXPECT_EQ(span.GetDays(), 1);
    EXPECT_EQ(span.GetHours(), 1);
    EXPECT_EQ(span.GetMinutes(), 2);
    EXPECT_EQ(span.GetSeconds(), 3);
    EXPECT_EQ(span.GetTotalSeconds(), 90123.0);
}

TEST(COleDateTime, NullAndInvalidPropagateAndCompareAsTheFrameworkDoes) {
    const COleDateTime valid(2012, 1, 5, 0, 0, 0);
    const COleDateTime null_date = WithStatus(COleDateTime::null);
    const COleDateTime invalid_date = WithStatus(COleDateTime::invalid);

    EXPECT_TRUE(null_date == WithStatus(COleDateTime::null));
    EXPECT_FALSE(invalid_date == WithStatus(COleDateTime::invalid));
    EXPECT_TRUE(invalid_date != WithStatus(COleDateTime::invalid));
    EXPECT_TRUE(valid != null_date);
    EXPECT_FALSE(valid < invalid_date);
    EXPECT_FALSE(invalid_date < valid);

    EXPECT_EQ((null_date + COleDateTimeSpan(1.0)).GetStatus(), COleDateTime::null);
    EXPECT_EQ((invalid_date + COleDateTimeSpan(1.0)).GetStatus(), COleDateTime::invalid);
    EXPECT_EQ((valid - invalid_date).GetStatus(), COleDateTimeSpan::invalid);
    EXPECT_EQ((valid - null_date).GetStatus(), COleDateTimeSpan::null);
    EXPECT_EQ((valid + COleDateTimeSpan(3000000.0)).GetStatus(), COleDateTime::invalid);
    EXPECT_EQ(null_date.Format("%Y"), "");
}

TEST(COleDateTime, ParsesTheTextsItWrites) {
    COleDateTime date;
    ASSERT_TRUE(date.ParseDateTime("2012-01-05 08:09:10"));
    EXPECT_EQ(date, COleDateTime(2012, 1, 5, 8, 9, 10));
    ASSERT_TRUE(date.ParseDateTime("2012/1/5"));
    EXPECT_EQ(date, COleDateTime(2012, 1, 5, 0, 0, 0));
    ASSERT_TRUE(date.ParseDateTime("23:59"));
    EXPECT_EQ(date.Format("%H:%M:%S"), "23:59:00");

    for (const char* bad : {"", "2012-02-30", "2012-01-05 25:00:00", "2012-01-05x", "noon", "2012-01"}) {
        EXPECT_FALSE(date.ParseDateTime(bad)) << bad;
        EXPECT_EQ(date.GetStatus(), COleDateTime::invalid) << bad;
    }
}

TEST(COleDateTime, FormatsNamesAndTheSystemRendering) {
    const COleDateTime date(2012, 1, 5, 13, 4, 5);
    EXPECT_EQ(date.Format("%A %a %B %b %#d %I%p %j %y %% %Q"), "Thursday Thu January Jan 5 01PM 005 12 % %Q");
    EXPECT_FALSE(date.Format().IsEmpty());
    EXPECT_EQ(WithStatus(COleDateTime::invalid).Format(), "Invalid DateTime");
}

TEST(COleDateTime, CurrentTimeIsValidAndWholeSeconds) {
    const COleDateTime now = COleDateTime::GetCurrentTime();
    ASSERT_EQ(now.GetStatus(), COleDateTime::valid);
    EXPECT_GE(now.GetYear(), 2020);
    const double seconds = now.m_dt * 86400.0;
    EXPECT_NEAR(seconds, std::round(seconds), 1e-3);
}

}  // namespace
