// Receivable and payable status on the small book: the month-end balance with the two months
// before it, against hand-worked figures and CT_BALANCE_AT; the group and zero-balance filters;
// a failed read.
#include "receivables/ReceivableStatus.h"

#include "LedgerBook.h"
#include "common/Balances.h"

#include <gtest/gtest.h>

namespace {

using namespace receivables;

QStringList rowsOf(const StatusView& v)
{
    QStringList out;
    for (const QStringList& r : v.rows)
        out << r.join(QLatin1Char('|'));
    return out;
}

class ReceivableStatusTest : public LedgerBookTest {
protected:
    static StatusFilter filter(const QString& side, QDate month = QDate(2026, 12, 1))
    {
        StatusFilter f;
        f.side = side;
        f.month = month;
        return f;
    }
};

TEST_F(ReceivableStatusTest, EachCustomerRunsFromTheCarryOverToTheBalance)
{
    // Each expected row adds the earlier figures into the sixth cell and then takes two moves to
    // reach the balance: for 가나상사, 100000 + 11000 = 111000, and 111000 + 8299.5 − 11700 =
    // 107599.5. 마바상사's 1100 each way leaves its balance empty, and the total row writes 0 where a
    // customer row leaves a cell empty.
    const StatusView v = BuildReceivableStatus(filter("13", QDate(2026, 12, 31)));  // a late day, the same months
    ASSERT_TRUE(v.ok) << v.error.toStdString();
    const QStringList expected{
        "가나상사|051-222-3333|100000|11000||111000|8299.5|11700|107599.5|이영업|C001",
        "다라상회|02-333-4444|5000|||5000||2000|3000||C002",
        "마바상사||||||1100|1100|||C003",
        "[합계]||105000|11000|0|116000|9399.5|14800|110599.5||",
    };
    EXPECT_EQ(rowsOf(v), expected);
}

TEST_F(ReceivableStatusTest, ThePayableSideAndTheFilters)
{
    StatusView v = BuildReceivableStatus(filter("23"));
    ASSERT_TRUE(v.ok) << v.error.toStdString();
    // The payable side works the same way: 30000 + 8600 − 3700 = 34900.
    EXPECT_EQ(rowsOf(v), (QStringList{"가나상사|051-222-3333|30000|||30000|8600|3700|34900|이영업|C001",
                                      "[합계]||30000|0|0|30000|8600|3700|34900||"}));
    EXPECT_EQ(StatusMoveHeadings("23"), (QStringList{"매입", "지불"}));

    StatusFilter f = filter("13");
    // leaveOutZero drops each customer whose balance is zero, so C002 moves up to index 1 and the
    // total row becomes the third row.
    f.leaveOutZero = true;
    v = BuildReceivableStatus(f);
    ASSERT_TRUE(v.ok);
    ASSERT_EQ(v.rows.size(), 3u);  // 마바상사 balances to 0
    EXPECT_EQ(v.rows[1].at(StatusCol::CODE), "C002");

    // Giving C002 a group code lets the group filter below keep exactly one customer.
    ASSERT_TRUE(company.exec("UPDATE CT SET GP_CODE = 'A0X1' WHERE CT_CODE = 'C002'"));
    // The combo item is the group name padded with blanks, a tab, then the code, and
    // StatusGroupCode keeps only the code after the tab.
    f.group = StatusGroupCode(QStringLiteral("특판") + QString(25, QLatin1Char(' ')) + QStringLiteral("\tA0X1"));
    EXPECT_EQ(f.group, "A0X1");
    v = BuildReceivableStatus(f);
    ASSERT_TRUE(v.ok);
    EXPECT_EQ(rowsOf(v), (QStringList{"다라상회|02-333-4444|5000|||5000||2000|3000||C002",
                                      "[합계]||5000|0|0|5000|0|2000|3000||"}));
}

TEST_F(ReceivableStatusTest, EveryBalanceAgreesWithTheBalanceAtTheMonthsEnd)
{
    // For every month and both sides, each customer's listed balance must equal CT_BALANCE_AT on
    // that month's last day.
    for (const QDate& month : {QDate(2026, 11, 1), QDate(2026, 12, 1), QDate(2027, 1, 1)}) {
        for (const QString& side : {QStringLiteral("13"), QStringLiteral("23")}) {
            const StatusView v = BuildReceivableStatus(filter(side, month));
            ASSERT_TRUE(v.ok);
            // The last day comes from daysInMonth, so the 2026-11 run checks against 2026-11-30.
            const QString end = QDate(month.year(), month.month(), month.daysInMonth()).toString("yyyy-MM-dd");
            for (const QString& code : customers()) {
                // A customer missing from the list keeps the default Decimal, and the month-end
                // balance must then equal that default.
                hv::Decimal shown;
                for (const QStringList& r : v.rows) {
                    if (r.at(StatusCol::CODE) == code)
                        shown = hv::Decimal::fromText(r.at(StatusCol::BALANCE));
                }
                EXPECT_EQ(shown, hv::Decimal::fromText(CT_BALANCE_AT(end, code, side)))
                    << code.toStdString() << " " << side.toStdString() << " " << end.toStdString();
            }
        }
    }
}

TEST_F(ReceivableStatusTest, AFailedReadShowsItsReasonAndLeavesNoTotalRow)
{
    // Dropping the view makes the read fail, so no rows are listed and there is no total row.
    ASSERT_TRUE(company.exec("DROP VIEW sumAC15"));
    const StatusView v = BuildReceivableStatus(filter("13"));
    EXPECT_FALSE(v.ok);
    EXPECT_FALSE(v.error.isEmpty());
    EXPECT_TRUE(v.rows.empty());
}

TEST(ReceivableStatusHead, NamesTheMonthAndTheGroup)
{
    const QString item = QStringLiteral("특판") + QString(25, QLatin1Char(' ')) + QStringLiteral("\tA0X1");
    // The month line takes only the year and month of the 15th, and the group name is cut at its
    // padding, with no tab or code.
    EXPECT_EQ(StatusPreviewHead(QStringLiteral("매출채권현황"), QDate(2027, 1, 15), StatusGroupText(item)),
              (QStringList{"매출채권현황", "REP_PE_50", "( 기준년월: 2027-01 )  거래처그룹 : 특판", "PGID : PREVIEW_04", ""}));
    // "전체보기" gives an empty code and an empty text, so no group narrows the list.
    EXPECT_EQ(StatusGroupCode(QStringLiteral("전체보기")), "");
    EXPECT_EQ(StatusGroupText(QStringLiteral("전체보기")), "");
}

}  // namespace
