/*
 * Checks the reading and saving of one user's memo entry for a day in the DAY table, plus
 * DayEditorSolarDay's conversion from lunar to solar dates. A save inserts when no row exists for
 * the date and user code and updates otherwise. It reports Inserted, Updated or Failed, with an
 * optional error text. A read returns whether an entry was found, along with its five memos. The
 * tests also pin down what happens with duplicate rows and with a failing insert.
 */
#include "daily/DayEditorEntry.h"

#include "daily/DailyBook.h"

#include <gtest/gtest.h>

namespace {

using daily::DayEditorSaved;

class DayEditorEntryTest : public DailyBook {
protected:
    // Counts the DAY rows for one date and user code, to show that a save never adds a second row.
    int rowsOf(const char* day, const char* user)
    {
        return company.scalar(QStringLiteral("SELECT COUNT(*) FROM DAY WHERE DAY_DATE = ? AND DAY_UCODE = ?"),
                              {QString::fromUtf8(day), QString::fromUtf8(user)})
            .toInt();
    }
};

TEST_F(DayEditorEntryTest, FirstSaveInsertsThenUpdatesTheSameRow)
{
    const QString day = QStringLiteral("2024-02-29");
    EXPECT_FALSE(daily::ReadDayEditorEntry(day, QStringLiteral("ADM")).entry.found);
    // A quote in a memo is a bound value like any other text.
    EXPECT_EQ(daily::SaveDayEditorEntry(day, QStringLiteral("ADM"), QStringLiteral("관리자"),
                                        std::array<QString, 5>{QStringLiteral("휴일"), QStringLiteral("it's"), QString(), QString(), QStringLiteral("a\nb")}),
              DayEditorSaved::Inserted);
    // The second save replaces all five memos, blanking the first one; the new name passed here is
    // not written.
    EXPECT_EQ(daily::SaveDayEditorEntry(day, QStringLiteral("ADM"), QStringLiteral("다른이름"),
                                        std::array<QString, 5>{QString(), QStringLiteral("고침"), QString(), QString(), QString()}),
              DayEditorSaved::Updated);
    EXPECT_EQ(rowsOf("2024-02-29", "ADM"), 1);
    const daily::DayEditorRead r = daily::ReadDayEditorEntry(day, QStringLiteral("ADM"));
    ASSERT_TRUE(r.entry.found);
    EXPECT_EQ(r.entry.memos, (std::array<QString, 5>{QString(), QStringLiteral("고침"), QString(), QString(), QString()}));
    // The name of the first save stays.
    EXPECT_EQ(company.scalar(QStringLiteral("SELECT DAY_UNAME FROM DAY WHERE DAY_DATE = '2024-02-29'")),
              QStringLiteral("관리자"));

    // Another user's entry of the day is a row of its own.
    EXPECT_EQ(daily::SaveDayEditorEntry(day, QStringLiteral("OTH"), QStringLiteral("남"), std::array<QString, 5>{QStringLiteral("x")}),
              DayEditorSaved::Inserted);
    // The other user's insert leaves the first user's row and memo untouched.
    EXPECT_EQ(rowsOf("2024-02-29", "ADM"), 1);
    EXPECT_EQ(daily::ReadDayEditorEntry(day, QStringLiteral("ADM")).entry.memos[1], QStringLiteral("고침"));
}

TEST_F(DayEditorEntryTest, TwoRowsOfOneDayShowTheLastAndAreUpdatedTogether)
{
    // Two rows for one date and user, inserted in this order.
    run({"INSERT INTO DAY (DAY_DATE, DAY_UCODE, DAY_MEMO1) VALUES ('2024-02-10', 'ADM', 'first'), "
         "('2024-02-10', 'ADM', 'second')"});
    // The read shows the memo of the row inserted later.
    EXPECT_EQ(daily::ReadDayEditorEntry(QStringLiteral("2024-02-10"), QStringLiteral("ADM")).entry.memos[0],
              QStringLiteral("second"));
    // The save counts as an update and writes both rows, as the count of 2 shows.
    EXPECT_EQ(daily::SaveDayEditorEntry(QStringLiteral("2024-02-10"), QStringLiteral("ADM"), QString(),
                                        std::array<QString, 5>{QStringLiteral("both")}),
              DayEditorSaved::Updated);
    EXPECT_EQ(company.scalar(QStringLiteral("SELECT COUNT(*) FROM DAY WHERE DAY_MEMO1 = 'both'")), QStringLiteral("2"));
}

TEST_F(DayEditorEntryTest, AFailedSaveSaysWhy)
{
    // A trigger that aborts inserts into DAY makes the first save for this date fail.
    run({"CREATE TRIGGER DAY_FULL BEFORE INSERT ON DAY BEGIN SELECT RAISE(ABORT, 'day full'); END"});
    QString error;
    EXPECT_EQ(daily::SaveDayEditorEntry(QStringLiteral("2024-02-11"), QStringLiteral("ADM"), QString(), std::array<QString, 5>{}, &error),
              DayEditorSaved::Failed);
    EXPECT_TRUE(error.contains(QStringLiteral("day full"))) << error.toStdString();
    // The failed save leaves no row behind.
    EXPECT_EQ(rowsOf("2024-02-11", "ADM"), 0);
}

TEST(DayEditorLunarDay, LunarDatesGiveTheirSolarDay)
{
    const struct {
        int y, m, d;
        const char* solar;
    } cases[] = {
        {2024, 1, 1, "2024-02-10"},   // 설날
        {2024, 8, 15, "2024-09-17"},  // 추석
        {2025, 1, 1, "2025-01-29"},
        {2023, 12, 30, "2024-02-09"}, // the last day of a lunar year falls in the next solar year's
        {1880, 1, 1, ""},             // before the table
        {2024, 13, 1, ""},
    };
    // The solar day comes back as yyyy-MM-dd text, or as an empty string for a year before the
    // table or a month such as 13.
    for (const auto& c : cases)
        EXPECT_EQ(daily::DayEditorSolarDay(c.y, c.m, c.d), QString::fromUtf8(c.solar)) << c.y << "-" << c.m << "-" << c.d;
}

}  // namespace
