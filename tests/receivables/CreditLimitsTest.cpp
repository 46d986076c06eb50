// Receivables against credit limits on the small balance book: the rows worked out by hand, the
// staff filter, and the agreement with each customer's receivable balance at the month's end.
#include "receivables/CreditLimits.h"

#include "common/Balances.h"
#include "receivables/BalanceFigures.h"
#include "receivables/CustomerBox.h"
#include "receivables/BalanceReportBook.h"
#include "support/DecimalCompare.h"

using namespace receivables;

namespace {

class CreditLimitsTest : public BalanceReportBook {
protected:
    std::vector<CreditLimitRow> read(const QString& date, const QString& staff = QString())
    {
        std::vector<CreditLimitRow> rows;
        QString error;
        EXPECT_TRUE(creditLimits(date, staff, &rows, &error)) << error.toStdString();
        return rows;
    }
    static QStringList cells(const std::vector<CreditLimitRow>& rows)
    {
        QStringList out;
        for (const CreditLimitRow& r : rows)
            out << creditLimitCells(r).join(QLatin1Char('|'));
        return out;
    }
};

TEST_F(CreditLimitsTest, CustomersWithALimitAndSomethingOwed)
{
    const struct {
        const char* date;
        const char* staff;
        QStringList rows;
    } cases[] = {
        // No limit (사아상사) or nothing owed (마바상사 -80) is never listed; above the limit the
        // remaining limit is negative; the receipt of 2026-03-25 counts within March.
        {"2026-03-01", "", {"가나상사|550|1000|450|02-111|C001", "오'닐 상회|630|100|-530|02-333|C003"}},
        // February: the sale on its last day counts, what is dated in March does not.
        {"2026-02-15", "", {"가나상사|500|1000|500|02-111|C001", "오'닐 상회|1000|100|-900|02-333|C003"}},
        {"2026-03-31", "S0000002 홍길동", {"오'닐 상회|630|100|-530|02-333|C003"}},
        {"2026-03-31", "S0000009", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cells(read(QString::fromLatin1(c.date), CodeOfBox(QString::fromUtf8(c.staff)))), c.rows) << c.date << " " << c.staff;
}

TEST_F(CreditLimitsTest, BalanceIsTheCustomersReceivableAtTheMonthsEnd)
{
    ASSERT_TRUE(company.exec(QStringLiteral("UPDATE CT SET CT_CL = 1")));
    for (const char* monthEnd : {"2025-06-30", "2025-12-31", "2026-01-31", "2026-02-28", "2026-03-31"}) {
        std::map<QString, hv::Decimal> listed;
        for (const CreditLimitRow& row : read(QString::fromLatin1(monthEnd)))
            listed[row.code] = row.balance;
        for (const QString& code : customerCodes()) {
            const hv::Decimal balance = hv::Decimal::value(CT_BALANCE_AT(QString::fromLatin1(monthEnd), code, QStringLiteral("13")));
            EXPECT_EQ(listed.count(code) ? listed[code] : hv::Decimal(), balance > 0 ? balance : hv::Decimal())
                << monthEnd << " " << code.toStdString();
        }
    }
}

TEST_F(CreditLimitsTest, AFailedReadGivesItsReasonAndNoRow)
{
    ASSERT_TRUE(company.exec(QStringLiteral("DROP VIEW toPEAC13")));
    std::vector<CreditLimitRow> rows;
    QString error;
    EXPECT_FALSE(creditLimits(QStringLiteral("2026-03-31"), QString(), &rows, &error));
    EXPECT_TRUE(rows.empty());
    EXPECT_FALSE(error.isEmpty());
    const hv::ReportGrid grid = creditLimitsGrid(QStringLiteral("2026-03-31"), QString());
    EXPECT_FALSE(grid.ok);
    EXPECT_TRUE(grid.error.contains(QStringLiteral("toPEAC13"))) << grid.error.toStdString();
    EXPECT_TRUE(grid.rows.empty());
}

}  // namespace
