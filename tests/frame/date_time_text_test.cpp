#include <gtest/gtest.h>

#include "frame/date_time_text.h"

namespace {

TEST(DateTimeText, SecondsBecomeDaysHoursMinutesSeconds) {
    struct Case {
        int seconds;
        int days, hours, minutes, secs;
    };
    const Case cases[] = {
        {86399, 0, 23, 59, 59},
        {86400 + 61, 1, 0, 1, 1},
        {0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const COleDateTimeSpan span = SecondsToTimeSpan(c.seconds);
        EXPECT_EQ(span.GetStatus(), COleDateTimeSpan::valid);
        EXPECT_EQ(span.GetDays(), c.days) << c.seconds;
        EXPECT_EQ(span.GetHours(), c.hours) << c.seconds;
        EXPECT_EQ(span.GetMinutes(), c.minutes) << c.seconds;
        EXPECT_EQ(span.GetSeconds(), c.secs) << c.seconds;
    }
}

TEST(DateTimeText, FormatsEveryPartOrMinusOne) {
    EXPECT_EQ(FormatDateTimeText(COleDateTime(2026, 12, 29, 8, 5, 9)), "2026-12-29 08:05:09");
    COleDateTime null;
    null.SetStatus(COleDateTime::null);
    EXPECT_EQ(FormatDateTimeText(null), "-001--1--1 -1:-1:-1");
}

TEST(DateTimeText, ChangeFollowsTheDateClassesInequality) {
    COleDateTime firstNull;
    firstNull.SetStatus(COleDateTime::null);
    COleDateTime secondNull;
    secondNull.SetStatus(COleDateTime::null);
    COleDateTime firstInvalid;
    firstInvalid.SetStatus(COleDateTime::invalid);
    COleDateTime secondInvalid;
    secondInvalid.SetStatus(COleDateTime::invalid);
    const COleDateTime morning(2026, 1, 1, 8, 0, 0);
    EXPECT_FALSE(IsDateTimeChanged(firstNull, secondNull));
    EXPECT_TRUE(IsDateTimeChanged(firstInvalid, secondInvalid));
    EXPECT_TRUE(IsDateTimeChanged(firstNull, morning));
    EXPECT_FALSE(IsDateTimeChanged(morning, COleDateTime(2026, 1, 1, 8, 0, 0)));
    EXPECT_TRUE(IsDateTimeChanged(morning, COleDateTime(2026, 1, 1, 8, 0, 1)));
}

}  // namespace
