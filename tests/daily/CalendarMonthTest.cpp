/*
 * Checks the month grid from ReadCalendarMonth on the DailyBook company with extra DAY rows. Every
 * day gets one cell, holding its week row, weekday column, display lines joined by \r, and red and
 * note flags. The Schedule view shows one user's day memos. The DueAmounts view sums credit sales
 * by due day. The amount-line and date-text helpers are checked too, along with a failed read that
 * leaves only the day numbers.
 */
#include "daily/CalendarMonth.h"

#include "daily/DayEditorEntry.h"
#include "daily/DailyBook.h"

#include <gtest/gtest.h>

namespace {

using daily::CalendarView;

class CalendarMonthTest : public DailyBook {
protected:
    void SetUpCompany() override
    {
        // The base book goes in first, and the DAY rows are added to it.
        DailyBook::SetUpCompany();
        // A duplicate row of the 10th (not made by the program) and entries on both month edges.
        run({"INSERT INTO DAY (DAY_DATE, DAY_UCODE, DAY_UNAME, DAY_MEMO1, DAY_MEMO2, DAY_MEMO3, DAY_MEMO4, DAY_MEMO5) "
             "VALUES "
             "('2024-01-31', 'ADM', '관리자', '', '1월 마지막', '', '', ''),"
             "('2024-02-01', 'ADM', '관리자', '', '1234', '0', '회의', ''),"
             "('2024-02-10', 'ADM', '관리자', '설날', 'old', '', '', ''),"
             "('2024-02-10', 'ADM', '관리자', '설날', 'new', '', '', ''),"
             "('2024-02-15', 'OTH', '남', '', 'not mine', '', '', ''),"
             "('2024-02-29', 'ADM', '관리자', '', '말일', '', '', ''),"
             "('2024-03-01', 'ADM', '관리자', '삼일절', '', '', '', '')"});
    }

    static const daily::CalendarCell& cell(const daily::CalendarMonth& m, int day)
    {
        // Day 1 sits at index 0. at() throws for a day outside the month and does not read past
        // the end.
        return m.cells.at(static_cast<size_t>(day - 1));
    }
};

TEST_F(CalendarMonthTest, ScheduleEntriesStandOnTheirOwnDays)
{
    const daily::CalendarMonth m =
        daily::ReadCalendarMonth(QDate(2024, 2, 17), CalendarView::Schedule, QStringLiteral("ADM"), QStringLiteral("###,##0"));
    ASSERT_TRUE(m.ok);
    EXPECT_EQ(m.first, QDate(2024, 2, 1));
    ASSERT_EQ(m.cells.size(), 29U);
    // 2024-02-01 is a Thursday; the 29th stands in the fifth week row.
    EXPECT_EQ(cell(m, 1).row, 1);
    // Thursday in column 4 puts Sunday in column 0. Rows count from 1, so days 25 to 29 make up
    // the fifth row.
    EXPECT_EQ(cell(m, 1).col, 4);
    EXPECT_EQ(cell(m, 29).row, 5);
    EXPECT_EQ(cell(m, 29).col, 4);
    // Memos that read as numbers show grouped, 0 shows nothing.
    EXPECT_EQ(cell(m, 1).text, QStringLiteral("1 \r   1,234\r   \r   회의\r   \r   \r   \r   \r   \r   "));
    EXPECT_FALSE(cell(m, 1).red);
    // The duplicate day shows one entry (the last row) and hides nothing after it.
    EXPECT_TRUE(cell(m, 10).text.startsWith(QStringLiteral("10 설날\r   new\r")));
    // The 3rd, a Saturday with no entry, is not red, so the red of the 10th, also a Saturday,
    // comes from its row.
    EXPECT_TRUE(cell(m, 10).red);
    EXPECT_TRUE(cell(m, 29).text.startsWith(QStringLiteral("29 \r   말일")));
    // Another user's entry and the neighbouring months' entries stay out; Sundays are red.
    EXPECT_EQ(cell(m, 15).text, QStringLiteral("15"));
    EXPECT_EQ(cell(m, 4).text, QStringLiteral("4"));
    EXPECT_TRUE(cell(m, 4).red);
    EXPECT_FALSE(cell(m, 3).red);

    const daily::CalendarMonth march =
        daily::ReadCalendarMonth(QDate(2024, 3, 1), CalendarView::Schedule, QStringLiteral("ADM"), QString());
    EXPECT_TRUE(march.cells.front().text.startsWith(QStringLiteral("1 삼일절")));
    const daily::CalendarMonth january =
        daily::ReadCalendarMonth(QDate(2024, 1, 1), CalendarView::Schedule, QStringLiteral("ADM"), QString());
    EXPECT_TRUE(january.cells.back().text.startsWith(QStringLiteral("31 \r   1월 마지막")));
}

TEST_F(CalendarMonthTest, PublicEntriesFillTheLowerLinesWithTheNote)
{
    run({"INSERT INTO DAY (DAY_DATE, DAY_UCODE, DAY_MEMO1, DAY_MEMO2, DAY_MEMO3, DAY_MEMO4, DAY_MEMO5) "
         "VALUES ('2024-02-06', 'PUB', '공지', '1234', '메모', '', '')"});
    const daily::CalendarMonth m =
        daily::ReadCalendarMonth(QDate(2024, 2, 1), CalendarView::Schedule, QStringLiteral("PUB"), QString());
    // A PUB entry leaves the first five lines blank and puts its memos below them, and it is
    // flagged as a note instead of red.
    EXPECT_EQ(cell(m, 6).text, QStringLiteral("6 \r   \r   \r   \r   \r   공지\r   1234\r   메모\r   \r   "));
    EXPECT_FALSE(cell(m, 6).red);
    EXPECT_TRUE(cell(m, 6).note);
}

TEST_F(CalendarMonthTest, DueSumsOfConfirmedCreditSalesByDayAcrossMonthEdges)
{
    const QString fmt = QStringLiteral("###,##0");
    const daily::CalendarMonth feb = daily::ReadCalendarMonth(QDate(2024, 2, 1), CalendarView::DueAmounts, QString(), fmt);
    // 1650 + 440 on the 29th; the edited sale, the cash sale and the purchase add nothing.
    EXPECT_EQ(cell(feb, 29).text, QStringLiteral("29 \r   ") + QString(11, QLatin1Char(' ')) + QStringLiteral("\\2,090원") +
                                      QStringLiteral("\r   \r   \r   \r   \r   \r   \r   \r   "));
    for (int day = 1; day < 29; ++day)
        EXPECT_EQ(cell(feb, day).text, QString::number(day)) << day;
    // Giving the 31st still selects March; the 2,200 due on 1 March comes from February's sale.
    const daily::CalendarMonth march = daily::ReadCalendarMonth(QDate(2024, 3, 31), CalendarView::DueAmounts, QString(), fmt);
    EXPECT_TRUE(cell(march, 1).text.startsWith(QStringLiteral("1 \r   ") + QString(11, QLatin1Char(' ')) + QStringLiteral("\\2,200원")));
    const daily::CalendarMonth january = daily::ReadCalendarMonth(QDate(2024, 1, 1), CalendarView::DueAmounts, QString(), fmt);
    // December 2023's sale of 100 falls due on 31 January: 13 spaces plus \100원 make 18.
    EXPECT_TRUE(cell(january, 31).text.startsWith(QStringLiteral("31 \r   ") + QString(13, QLatin1Char(' ')) + QStringLiteral("\\100원")));
}

TEST_F(CalendarMonthTest, AmountLineAndDayText)
{
    EXPECT_EQ(daily::CalendarAmountLine(QStringLiteral("1500000"), QStringLiteral("###,##0")),
              QString(7, QLatin1Char(' ')) + QStringLiteral("\\1,500,000원"));
    // 7 spaces plus the 11 characters of \1,500,000원 give the fixed width of 18.
    EXPECT_EQ(daily::CalendarAmountLine(QStringLiteral("1500000"), QStringLiteral("###,##0")).size(), 18);
    // A text longer than the line is kept whole.
    EXPECT_EQ(daily::CalendarAmountLine(QStringLiteral("123456789012345"), QStringLiteral("###,##0")),
              QStringLiteral("\\123,456,789,012,345원"));
    EXPECT_EQ(daily::CalendarDayText(2024, 2, 5), QStringLiteral("2024-02-05"));
}

TEST_F(CalendarMonthTest, AFailedReadSaysWhyAndLeavesTheDayNumbers)
{
    // Renaming the table makes the read fail. It is renamed back at the end of the test.
    run({"ALTER TABLE DAY RENAME TO DAY_OLD"});
    const daily::CalendarMonth m =
        daily::ReadCalendarMonth(QDate(2024, 2, 1), CalendarView::Schedule, QStringLiteral("ADM"), QString());
    EXPECT_FALSE(m.ok);
    EXPECT_FALSE(m.error.isEmpty());
    // After the failure each cell still shows its bare day number.
    EXPECT_EQ(cell(m, 10).text, QStringLiteral("10"));
    run({"ALTER TABLE DAY_OLD RENAME TO DAY"});
}

}  // namespace
