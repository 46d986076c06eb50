/*
 * Checks ComputeDailySummary against sums worked out by hand over the DailyBook fixture's sales,
 * purchases and receipts. A call takes a start date, an end date and a customer code, and returns
 * an ok flag, an error text, the rows and a panel of totals. The rows run as detail lines for each
 * day, a day total after each day, and one cumulative line at the end. The other tests bound how
 * many statements a call reads, apply a customer filter, and cover an empty period and a dropped
 * view.
 */
#include "daily/DailySummary.h"

#include "common/Balances.h"
#include "common/DbRead.h"
#include "daily/DailyBook.h"

#include <gtest/gtest.h>

namespace {

using daily::DailySummaryRowKind;

class DailySummaryTest : public DailyBook {
protected:
    // Flattens a row to date|customer|first|second|receipts|balance so that a whole summary
    // compares as one list; the total lines carry no balance and print "-".
    static QString line(const daily::DailySummaryRow& r)
    {
        return QStringList{r.date, r.customer, r.first.toText(), r.second.toText(), r.receipts.toText(),
                           r.balance ? r.balance->toText() : QStringLiteral("-")}
            .join(QLatin1Char('|'));
    }
};

TEST_F(DailySummaryTest, RowsDayTotalsAndBalancesAgainstHandSums)
{
    // The third field is the customer filter; left empty, both fixture customers come back.
    const daily::DailySummary s = daily::ComputeDailySummary({QStringLiteral("2023-12-31"), QStringLiteral("2024-02-01"), {}});
    ASSERT_TRUE(s.ok) << s.error.toStdString();
    QStringList lines;
    for (const auto& r : s.rows)
        lines << line(r);
    // The cumulative line adds up the day totals: 100 + 1100 + 2200 = 3400, 0 + 550 + 330 = 880,
    // and 500 in receipts.
    EXPECT_EQ(lines, (QStringList{
                         // Base year 2023: 300 + 100.
                         QStringLiteral("2023-12-31|가나상사|100|0|0|400"),
                         QStringLiteral("[일계]||100|0|0|-"),
                         // Base year 2024: 1000 + 1650.
                         QStringLiteral("2024-01-31|가나상사|1100|550|0|2650"),
                         QStringLiteral("[일계]||1100|550|0|-"),
                         // 2650 + 2200 - 500; C2 has no opening: 440 (the class B009 line in no column).
                         QStringLiteral("2024-02-01|가나상사|2200|0|500|4350"),
                         QStringLiteral("2024-02-01|나라상사|0|330|0|440"),
                         QStringLiteral("[일계]||2200|330|500|-"),
                         QStringLiteral("[누계]||3400|880|500|-"),
                     }));
    // Rows 2 and 5 are the detail lines of 2024-01-31 and of the second customer on 2024-02-01.
    EXPECT_EQ(s.rows[2].product, QStringLiteral("볼펜  외 1"));
    EXPECT_EQ(s.rows[5].product, QStringLiteral("복사지  외 1"));
    // Index 6 is the day total that closes 2024-02-01, after that day's two detail lines.
    EXPECT_EQ(s.rows[6].kind, DailySummaryRowKind::DayTotal);
    EXPECT_EQ(s.rows.back().kind, DailySummaryRowKind::Cumulative);
    // Each balance is the customer's balance at the end of its day.
    for (const auto& r : s.rows) {
        if (r.kind == DailySummaryRowKind::Detail) {
            // Only detail lines are checked, because the day and cumulative lines have no balance;
            // CT_BALANCE_AT gets the row's date, its customer code and "13".
            EXPECT_EQ(r.balance->toText(), CT_BALANCE_AT(r.date, r.customerCode, QStringLiteral("13"))) << r.date.toStdString();
        }
    }

    const daily::DailySummaryPanel& p = s.panel;
    // count is the number of detail lines, rows 0, 2, 4 and 5 here.
    EXPECT_EQ(p.count, 4);
    ASSERT_TRUE(p.sales && p.purchases);
    // The end date, its month, and 2023-01-01 through it (the start date's year).
    EXPECT_EQ((*p.sales)[0], (daily::ClassPair{2200, 330}));
    // Index 0 and index 1 agree because February up to the 1st holds only the end date's lines;
    // index 2 matches the cumulative line.
    EXPECT_EQ((*p.sales)[1], (daily::ClassPair{2200, 330}));
    EXPECT_EQ((*p.sales)[2], (daily::ClassPair{3400, 880}));
    EXPECT_EQ((*p.purchases)[0], (daily::ClassPair{440, 0}));
    EXPECT_EQ((*p.purchases)[2], (daily::ClassPair{440, 0}));
    // The end date's receipts, the 500 on the first customer's line.
    EXPECT_EQ(p.lastDayReceipts, hv::Decimal(500));
    // 1000 + 1650 + 2200 + 440 - 500 at 2024-02-01; the payable the one purchase.
    EXPECT_EQ(p.receivables, hv::Decimal(4790));
    EXPECT_EQ(p.payables, hv::Decimal(440));
}

TEST_F(DailySummaryTest, TheBalancesTakeAFewReadsForTheWholePeriod)
{
    hv::ReadLog log;
    const daily::DailySummary s = daily::ComputeDailySummary({QStringLiteral("2024-01-01"), QStringLiteral("2024-02-01"), {}});
    ASSERT_TRUE(s.ok);
    ASSERT_EQ(s.panel.count, 3);
    // The daily rows, the opening and the movements, the classes, the two totals (and the base
    // years): not one read per row.
    EXPECT_LE(log.statements().size(), 9U);
    // A repeat call over the same period yields the same number of rows.
    const daily::DailySummary more =
        daily::ComputeDailySummary({QStringLiteral("2024-01-01"), QStringLiteral("2024-02-01"), {}});
    EXPECT_EQ(more.rows.size(), s.rows.size());
}

TEST_F(DailySummaryTest, ACustomerFilterLimitsTheRowsButNotThePanel)
{
    const daily::DailySummary s =
        daily::ComputeDailySummary({QStringLiteral("2024-02-01"), QStringLiteral("2024-02-01"), QStringLiteral("C2")});
    ASSERT_TRUE(s.ok);
    // One detail line, its day total and the cumulative line.
    ASSERT_EQ(s.rows.size(), 3U);
    EXPECT_EQ(line(s.rows[0]), QStringLiteral("2024-02-01|나라상사|0|330|0|440"));
    // The last-day receipts read 0 here, against 500 without the filter, while receivables stay at
    // the unfiltered 4790.
    EXPECT_EQ(s.panel.lastDayReceipts, hv::Decimal(0));
    EXPECT_EQ(s.panel.receivables, hv::Decimal(4790));
}

TEST_F(DailySummaryTest, AnEmptyPeriodAndAFailedRead)
{
    const daily::DailySummary none =
        daily::ComputeDailySummary({QStringLiteral("2024-02-02"), QStringLiteral("2024-02-03"), {}});
    ASSERT_TRUE(none.ok);
    // With no lines in the period, the count is 0 and the last-day receipts hold no value, yet
    // receivables still come to 4790 as of the end date.
    EXPECT_TRUE(none.rows.empty());
    EXPECT_EQ(none.panel.count, 0);
    EXPECT_FALSE(none.panel.lastDayReceipts);
    EXPECT_EQ(none.panel.receivables, hv::Decimal(4790));

    // Dropping the view makes the read fail, and the error has to name it so that the cause shows.
    run({"DROP VIEW PeAC_List13_SUM"});
    const daily::DailySummary failed =
        daily::ComputeDailySummary({QStringLiteral("2024-02-01"), QStringLiteral("2024-02-01"), {}});
    EXPECT_FALSE(failed.ok);
    EXPECT_TRUE(failed.error.contains(QStringLiteral("PeAC_List13_SUM"), Qt::CaseInsensitive)) << failed.error.toStdString();
}

}  // namespace
