// The receivable aging: receipts paid into the buckets oldest first (a table of the cases that
// matter), the month keys, and the list of the small balance book worked out by hand, which
// agrees with each customer's receivable balance at the month's end.
#include "receivables/ReceivableAging.h"

#include "common/Balances.h"
#include "receivables/BalanceFigures.h"
#include "receivables/BalanceReportBook.h"
#include "support/DecimalCompare.h"

using namespace receivables;

namespace {

AgingBuckets agingBucketsOf(std::initializer_list<std::pair<int, int>> amounts)
{
    AgingBuckets b{};
    for (const auto& [bucket, amount] : amounts)
        b[bucket] = amount;
    return b;
}

TEST(AgingBucketsTest, ReceiptsArePaidIntoTheOldestBucketsFirst)
{
    const struct {
        const char* what;
        AgingBuckets before;
        int receipts;
        AgingBuckets after;
    } cases[] = {
        {"the receipts run out in M-3", agingBucketsOf({{6, 300}, {3, 500}, {0, 200}}), 600, agingBucketsOf({{3, 200}, {0, 200}})},
        {"receipts beyond every bucket are lost", agingBucketsOf({{6, 300}, {3, 500}, {0, 200}}), 1200, agingBucketsOf({})},
        {"a negative older balance adds to the receipts", agingBucketsOf({{7, -100}, {2, 500}}), 50, agingBucketsOf({{2, 350}})},
        {"refunds above the receipts raise the oldest bucket", agingBucketsOf({{3, 500}, {1, 40}}), -50,
         agingBucketsOf({{3, 550}, {1, 40}})},
        {"exactly covered", agingBucketsOf({{5, 100}, {4, 100}}), 100, agingBucketsOf({{4, 100}})},
    };
    for (const auto& c : cases) {
        AgingBuckets b = c.before;
        payIntoBuckets(b, c.receipts);
        EXPECT_EQ(b, c.after) << c.what;
    }
}

TEST(AgingBucketsTest, MonthKeysCountBackByCalendarMonth)
{
    const struct {
        const char* date;
        int k;
        const char* month;
    } cases[] = {{"2006-03-31", 0, "2006-03"}, {"2006-03-31", 3, "2005-12"}, {"2006-03-01", 7, "2005-08"},
                 {"2006-01-15", 7, "2005-06"}, {"2006-01-31", 1, "2005-12"}};
    for (const auto& c : cases)
        EXPECT_EQ(MonthsBefore(QString::fromLatin1(c.date), c.k), QString::fromLatin1(c.month)) << c.date << " " << c.k;
}

class ReceivableAgingTest : public BalanceReportBook {
protected:
    std::vector<AgingRow> read(const QString& date, const QString& staff = QString())
    {
        std::vector<AgingRow> rows;
        QString error;
        EXPECT_TRUE(receivableAging(date, staff, &rows, &error)) << error.toStdString();
        return rows;
    }
};

TEST_F(ReceivableAgingTest, ListOfTheBookAtMarch)
{
    // M = 2026-03 (any day), M-7 = 2025-08: 가나상사's older balance is 100 + 200 - 50 = 250, then
    // 300 in M-6, 500 in M-3, the return of -100 in M-2 and 200 in M; its 600 received in the
    // seven months pay off the older balance and M-6 and leave 450 of M-3.
    const std::vector<AgingRow> rows = read(QStringLiteral("2026-03-10"));
    const QStringList expected[] = {
        {"가나상사", "1000", "3", "550", "200", "0", "-100", "450", "0", "0", "0", "0", "C001"},
        {"사아상사", "0", "0", "400", "400", "0", "0", "0", "0", "0", "0", "0", "C005"},
        {"오'닐 상회", "100", "1", "630", "0", "630", "0", "0", "0", "0", "0", "0", "C003"},
        {"자차상사", "0", "0", "100", "100", "0", "0", "0", "0", "0", "0", "0", "C006"},
    };
    ASSERT_EQ(rows.size(), std::size(expected));
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(agingCells(rows[i]), expected[i]) << i;
    EXPECT_EQ(agingTotalCells(rows),
              QStringList({"[연령별합계]", "", "", "1680", "700", "630", "-100", "450", "0", "0", "0", "0", ""}));

    // A member of staff narrows the list to the customers in that member's charge.
    const std::vector<AgingRow> mine = read(QStringLiteral("2026-03-10"), QStringLiteral("S0000001"));
    ASSERT_EQ(mine.size(), 2u);
    EXPECT_EQ(mine[0].code, QStringLiteral("C001"));
    EXPECT_EQ(mine[1].code, QStringLiteral("C005"));
}

TEST_F(ReceivableAgingTest, CurrentReceivableIsTheBalanceAtTheMonthsEnd)
{
    for (const char* month : {"2025-06", "2025-12", "2026-02", "2026-03", "2026-04"}) {
        std::map<QString, hv::Decimal> listed;
        for (const AgingRow& row : read(QString::fromLatin1(month) + QStringLiteral("-01")))
            listed[row.code] = row.receivable;
        const QString monthEnd = QDate::fromString(QString::fromLatin1(month) + QStringLiteral("-01"), QStringLiteral("yyyy-MM-dd"))
                                     .addMonths(1)
                                     .addDays(-1)
                                     .toString(QStringLiteral("yyyy-MM-dd"));
        for (const QString& code : customerCodes()) {
            const hv::Decimal balance = hv::Decimal::value(CT_BALANCE_AT(monthEnd, code, QStringLiteral("13")));
            // Listed exactly when something is owed, with what is owed.
            EXPECT_EQ(listed.count(code) ? listed[code] : hv::Decimal(), balance > 0 ? balance : hv::Decimal())
                << month << " " << code.toStdString();
        }
    }
}

// The grid the window shows: one row per customer in order, then "[연령별합계]" marked as the
// total row; a failed read gives no row.
TEST_F(ReceivableAgingTest, TheGridIsTheCustomersThenTheMarkedTotal)
{
    std::vector<AgingRow> rows;
    const hv::ReportGrid grid = agingGrid(QStringLiteral("2026-03-10"), QString(), &rows);
    ASSERT_TRUE(grid.ok) << grid.error.toStdString();
    ASSERT_EQ(rows.size(), 4u);
    ASSERT_EQ(grid.rows.size(), 5u);
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(grid.rows[i], agingCells(rows[i]));
        EXPECT_FALSE(grid.totalRow[i]);
    }
    EXPECT_EQ(grid.rows.back(), agingTotalCells(rows));
    EXPECT_TRUE(grid.totalRow.back());

    ASSERT_TRUE(company.exec(QStringLiteral("DROP VIEW sumAC15")));
    const hv::ReportGrid failed = agingGrid(QStringLiteral("2026-03-10"), QString(), &rows);
    EXPECT_FALSE(failed.ok);
    EXPECT_FALSE(failed.error.isEmpty());
    EXPECT_TRUE(failed.rows.empty());
}

TEST_F(ReceivableAgingTest, AFailedReadGivesItsReasonAndNoRow)
{
    ASSERT_TRUE(company.exec(QStringLiteral("DROP VIEW sumAC15")));
    std::vector<AgingRow> rows;
    QString error;
    EXPECT_FALSE(receivableAging(QStringLiteral("2026-03-10"), QString(), &rows, &error));
    EXPECT_TRUE(rows.empty());
    EXPECT_FALSE(error.isEmpty());
}

}  // namespace
