// Lunar to solar dates.
#include "common/Lunar.h"

#include <gtest/gtest.h>

// Each case converts one lunar date and checks the solar date and the weekday name. LUNAR_CONVERT
// rewrites the date in place, so the printed messages use the case's own fields instead of the
// changed copies.
TEST(LunarConvert, KnownDates)
{
    struct Case {
        int ly, lm, ld;  // lunar
        int sy, sm, sd;  // solar
        const char* weekday;
    };
    // The 2023 cases show that a month number after a leap month skips that month. Month 2 day 1
    // falls on 20 February, but month 3 day 1 falls on 20 April, 59 days later, which is two lunar
    // months.
    const Case cases[] = {
        {2024, 1, 1, 2024, 2, 10, "SAT"},   // new year's days
        {2023, 1, 1, 2023, 1, 22, "SUN"},
        {2000, 1, 1, 2000, 2, 5, "SAT"},
        {1990, 1, 1, 1990, 1, 27, "SAT"},
        {1881, 1, 1, 1881, 1, 30, "SUN"},   // first year covered
        {2043, 1, 1, 2043, 2, 10, "TUE"},   // last year covered
        {2024, 8, 15, 2024, 9, 17, "TUE"},  // harvest festivals
        {2023, 8, 15, 2023, 9, 29, "FRI"},
        {2024, 4, 8, 2024, 5, 15, "WED"},
        {2023, 2, 1, 2023, 2, 20, "MON"},   // 2023 has a leap second month: the ordinary one
        {2023, 3, 1, 2023, 4, 20, "THU"},   // after the leap month
    };
    for (const Case& c : cases) {
        // These are copies because the call overwrites y, m and d with the solar date.
        int y = c.ly, m = c.lm, d = c.ld;
        QString weekday;
        // ASSERT stops the case on failure, since the checks below would otherwise compare
        // unconverted input.
        ASSERT_TRUE(LUNAR_CONVERT(y, m, d, weekday)) << c.ly << "-" << c.lm << "-" << c.ld;
        EXPECT_EQ(y, c.sy) << c.ly << "-" << c.lm << "-" << c.ld;
        EXPECT_EQ(m, c.sm) << c.ly << "-" << c.lm << "-" << c.ld;
        EXPECT_EQ(d, c.sd) << c.ly << "-" << c.lm << "-" << c.ld;
        EXPECT_EQ(weekday, QString::fromLatin1(c.weekday)) << c.ly << "-" << c.lm << "-" << c.ld;
    }
}

TEST(LunarConvert, OutsideTheCoveredYearsOrNoSuchDayFails)
{
    struct Case {
        int y, m, d;
    };
    // The failing inputs are years just outside 1881–2043, month 0 or 13, day 0, and day 31 or 30
    // of a 29-day month.
    const Case cases[] = {
        {1880, 1, 1}, {2044, 1, 1}, {2024, 0, 1}, {2024, 13, 1}, {2024, 1, 0}, {2024, 1, 31},
        {2024, 1, 30},  // the first month of 2024 has 29 days
    };
    for (const Case& c : cases) {
        int y = c.y, m = c.m, d = c.d;
        // The weekday starts as "-" so that the test can show a failed call leaves every out
        // parameter untouched.
        QString weekday = "-";
        EXPECT_FALSE(LUNAR_CONVERT(y, m, d, weekday)) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(y, c.y);
        EXPECT_EQ(m, c.m);
        EXPECT_EQ(d, c.d);
        EXPECT_EQ(weekday, "-");
    }
}
