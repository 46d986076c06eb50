// The customer ledgers of one side and of both sides on the small book: every row with its
// running balance against figures worked out by hand, the month and cumulative rows, the closing
// balance against CT_BALANCE_AT for every customer, and a failed read.
#include "receivables/CombinedLedger.h"
#include "receivables/CustomerLedger.h"
#include "receivables/LedgerCustomer.h"

#include "LedgerBook.h"
#include "common/Balances.h"

#include <gtest/gtest.h>

namespace {

using namespace receivables;

// Joins each row's cells with '|', so a whole ledger compares as a list of strings.
QStringList rowsOf(const LedgerView& v)
{
    QStringList out;
    for (const LedgerRow& r : v.rows)
        out << r.cells.join(QLatin1Char('|'));
    return out;
}

// The book, its customers and its openings all come from LedgerBookTest.
class CustomerLedgerTest : public LedgerBookTest {};

TEST_F(CustomerLedgerTest, TheSalesSideRunsFromTheBalanceBroughtForward)
{
    // The 2026-12-15 voucher in state 0 appears nowhere, not even in the totals.
    const LedgerView v = BuildCustomerLedger("13", "C001", "2026-12-01", "2027-01-31");
    ASSERT_TRUE(v.ok) << v.error.toStdString();
    // The opening 111,000 is the 100,000 brought in plus the 11,000 November sale. December's
    // month row sums 10,000 + 3,000 - 5,000 = 8,000, 800 tax, 8,299.5 after the discount and
    // return, and 11,700 received (6,000 + 4,000 + 1,000 + 700).
    const QStringList expected{
        "[이월]||||||||||111000|",
        "2026-12-03|매    출|볼펜|흑색|2|5000|10000|1000|11000||122000|급송",
        "2026-12-03|매    출|공책||1|3000|3000|300|3300||125300|",
        "2026-12-03|매    출|[할인:20261203130001ADM]||||||-500.5||124799.5|",
        "2026-12-06|매출정산|현금|||||||6000|118799.5|",
        "2026-12-10|반    품|볼펜||1|5000|-5000|-500|-5500||113299.5|",
        "2026-12-20|매출정산|받을어음|||||||4000|109299.5|",
        "2026-12-22|매출정산||||||||1000|108299.5|",  // its account has no row, the balances count it
        "2026-12-26|매출정산|외상매입금|||||||700|107599.5|",
        "[월계]||||||8000|800|8299.5|11700||",
        "[누계]||||||8000|800|8299.5|11700|107599.5|",
        "2027-01-05|매    출|공책||5|4000|20000|2000|22000||129599.5|",
        "2027-01-05|매    출|[할인:20270105130001ADM]||||||-1000||128599.5|",
        "[월계]||||||20000|2000|21000|0||",
        "[누계]||||||28000|2800|29299.5|11700|128599.5|",
    };
    EXPECT_EQ(rowsOf(v), expected);
    EXPECT_EQ(v.closing.toText(), "128599.5");
    // The opening row counts as a total row, while the discount row at index 3 does not.
    EXPECT_TRUE(v.rows.front().isTotal());
    EXPECT_FALSE(v.rows[3].isTotal());
}

TEST_F(CustomerLedgerTest, ThePurchaseSideCountsPaymentsAndTheRowOfBothSides)
{
    // The purchase side opens at the 30,000 payable. The 700 settled to 211010 lowers it here as a
    // transfer out.
    const LedgerView v = BuildCustomerLedger("23", "C001", "2026-12-01", "2026-12-31");
    ASSERT_TRUE(v.ok) << v.error.toStdString();
    const QStringList expected{
        "[이월]||||||||||30000|",
        "2026-12-04|매    입|가위||4|2000|8000|800|8800||38800|",
        "2026-12-04|매    입|[할인:20261204230001ADM]||||||-200||38600|",
        "2026-12-25|매입정산|현금|||||||3000|35600|",
        "2026-12-26|대체출금|외상매입금|||||||700|34900|",
        "[월계]||||||8000|800|8600|3700||",
        "[누계]||||||8000|800|8600|3700|34900|",
    };
    EXPECT_EQ(rowsOf(v), expected);
}

TEST_F(CustomerLedgerTest, TheCombinedLedgerNetsBothSides)
{
    // The opening is 111,000 receivable - 30,000 payable = 81,000. Sales and payments raise the
    // balance; purchases and receipts lower it. So the month's debit 11,299.5 is 8,299.5 of sales
    // plus 3,000 paid, and the credit 19,600 is 8,600 of purchases plus 11,000 received.
    const LedgerView v = BuildCombinedLedger("C001", "2026-12-01", "2027-01-31");
    ASSERT_TRUE(v.ok) << v.error.toStdString();
    const QStringList expected{
        "[이월]||||||||||81000|",
        "2026-12-03|매    출|볼펜|흑색|2EA|5000|10000|1000|11000||92000|급송",
        "2026-12-03|매    출|공책||1EA|3000|3000|300|3300||95300|",
        "2026-12-03|매    출|[할인:20261203130001ADM]||||||-500.5||94799.5|",
        "2026-12-04|매    입|가위||4EA|2000|8000|800||8800|85999.5|",
        "2026-12-04|매    입|[할인:20261204230001ADM]|||||||-200|86199.5|",
        "2026-12-06|매출정산|현금|||||||6000|80199.5|",
        "2026-12-10|매출반품|볼펜||1EA|5000|-5000|-500|-5500||74699.5|",
        "2026-12-20|매출정산|받을어음|||||||4000|70699.5|",
        "2026-12-22|매출정산||||||||1000|69699.5|",
        "2026-12-25|매입정산|현금||||||3000||72699.5|",
        "2026-12-26|매출정산|외상매입금||||||||72699.5|",  // both sides: it moves neither
        "[월계]||||||||11299.5|19600||",
        "[누계]||||||||11299.5|19600|72699.5|",
        "2027-01-05|매    출|공책||5EA|4000|20000|2000|22000||94699.5|",
        "2027-01-05|매    출|[할인:20270105130001ADM]||||||-1000||93699.5|",
        "[월계]||||||||21000|0||",
        "[누계]||||||||32299.5|19600|93699.5|",
    };
    EXPECT_EQ(rowsOf(v), expected);
}

TEST_F(CustomerLedgerTest, APeriodWithoutMovementsShowsTheOpeningBalanceThrough)
{
    // C002 brought in 5,000 and received 2,000 on 2026-12-06, so January opens at 3,000. The month
    // and cumulative rows are written even with nothing to add.
    const LedgerView v = BuildCustomerLedger("13", "C002", "2027-01-01", "2027-01-31");
    ASSERT_TRUE(v.ok);
    const QStringList expected{"[이월]||||||||||3000|", "[월계]||||||0|0|0|0||", "[누계]||||||0|0|0|0|3000|"};
    EXPECT_EQ(rowsOf(v), expected);
    EXPECT_EQ(v.closing.toText(), "3000");
}

// Every closing balance and every cumulative row agrees with CT_BALANCE_AT at the period's end,
// for each customer and side of the book.
TEST_F(CustomerLedgerTest, EveryClosingBalanceAgreesWithTheBalanceAtTheEnd)
{
    // Each run starts at 2026-10-01 and is checked for three ends, three customers and three
    // sides. An empty side builds the combined ledger and is passed empty to CT_BALANCE_AT as
    // well.
    for (const QString& to : {QStringLiteral("2026-11-30"), QStringLiteral("2026-12-31"), QStringLiteral("2027-01-31")}) {
        for (const QString& code : customers()) {
            for (const QString& side : {QStringLiteral("13"), QStringLiteral("23"), QString()}) {
                const LedgerView v = side.isEmpty() ? BuildCombinedLedger(code, "2026-10-01", to)
                                                    : BuildCustomerLedger(side, code, "2026-10-01", to);
                ASSERT_TRUE(v.ok);
                const hv::Decimal expected = hv::Decimal::fromText(CT_BALANCE_AT(to, code, side));
                EXPECT_EQ(v.closing, expected) << code.toStdString() << " " << side.toStdString() << " " << to.toStdString();
                // The last row is the cumulative row, and its balance cell must match the closing.
                EXPECT_EQ(hv::Decimal::fromText(v.rows.back().cells[LedgerCol::BALANCE]), expected);
            }
        }
    }
}

TEST_F(CustomerLedgerTest, AFailedReadShowsItsReasonAndLeavesNoTotalRow)
{
    // With FN dropped, only the opening row, with its 111,000, is left.
    ASSERT_TRUE(company.exec("DROP TABLE FN"));
    const LedgerView v = BuildCustomerLedger("13", "C001", "2026-12-01", "2026-12-31");
    EXPECT_FALSE(v.ok);
    EXPECT_FALSE(v.error.isEmpty());
    EXPECT_EQ(rowsOf(v), QStringList{"[이월]||||||||||111000|"});
}

TEST(LedgerCustomerCode, IsReadUpToTheFirstBlank)
{
    EXPECT_EQ(LedgerCustomer::codeOf(QStringLiteral("C001 가나상사")), "C001");
    EXPECT_EQ(LedgerCustomer::codeOf(QStringLiteral("CUST0001 긴 이름")), "CUST0001");
    // Leading and trailing blanks are skipped before the code is taken.
    EXPECT_EQ(LedgerCustomer::codeOf(QStringLiteral("  C9  ")), "C9");
    EXPECT_EQ(LedgerCustomer::codeOf(QString()), "");
    // The opening date is the day before the start. It handles a leap day and a year boundary.
    EXPECT_EQ(LedgerOpeningDate(QStringLiteral("2008-03-01")), "2008-02-29");
    EXPECT_EQ(LedgerOpeningDate(QStringLiteral("2006-01-01")), "2005-12-31");
}

}  // namespace
