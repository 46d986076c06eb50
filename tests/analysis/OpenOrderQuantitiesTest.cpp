// Open order quantities over one small book: both modes against reference files, the options
// as a table of cases, and the print holding exactly the rows of the view.
#include "analysis/OpenOrderQuantities.h"

#include "support/CompanyTest.h"
#include "support/ReferenceFile.h"
#include "support/TestSession.h"

using namespace analysis;

namespace {

// SetUpCompany seeds the book each test reads; filter and csv are shared by every test.
class OpenOrderQuantitiesTest : public CompanyTest {
protected:
    void SetUpCompany() override
    {
        // For kind 12 in March, only orders A and C count. B, with PE_END 'Y', adds nothing; D has
        // no mPM row; E is of another kind. C, with PE_END 'N', is kept.
        run({"INSERT OR REPLACE INTO PR (PR_CODE, PR_NAME) VALUES ('P1', '냉장고'), ('P2', '밥솥')",
             "INSERT INTO mPE (PE_ID, PE_GU, PE_CK, PE_PDATE, PE_SDATE, PE_CTCODE, PE_CTNAME, PE_END) VALUES "
             "('A', '12', '0', '2026-03-02', '2026-03-02', 'C1', '가나상사', NULL), "
             "('B', '12', '0', '2026-03-02', '2026-03-02', 'C1', '가나상사', 'Y'), "
             "('C', '12', '2', '2026-03-04', '2026-03-04', 'C22', '다라상회', 'N'), "
             // Without terms; a purchase order.
             "('D', '12', '0', '2026-03-05', '2026-03-05', 'C1', '가나상사', NULL), "
             "('E', '22', '0', '2026-03-05', '2026-03-05', 'C1', '가나상사', NULL)",
             "INSERT INTO mPM (PE_ID, mPM_CSDAY) VALUES ('A', '2026-03-10'), ('B', '2026-03-10'), ('C', '2026-04-10'), "
             "('E', '2026-03-10')",
             "INSERT INTO mPS (PE_ID, PS_NO, PR_CODE, PR_NAME, PR_STD, PR_UNT, PS_SQTY, PS_EQTY, PS_AMT, PS_TAX) VALUES "
             "('A', 1, 'P1', '냉장고', '500L', 'EA', 10, 4, 10000, 1000), "
             // Over-delivered: a negative remainder, which lowers its product's and the total.
             "('A', 2, 'P2', '밥솥', '', 'EA', 5, 7, 500, 50), "
             "('B', 1, 'P1', '냉장고', '500L', 'EA', 99, 0, 1, 0), "
             "('C', 1, 'P1', '냉장고', '500L', 'EA', 3, 0, 3000, 300), "
             "('C', 2, 'P2', '밥솥', '', 'EA', 1, 0.5, 100, 10), "
             "('D', 1, 'P1', '냉장고', '500L', 'EA', 100, 0, 1, 0), "
             "('E', 1, 'P1', '냉장고', '500L', 'EA', 7, 0, 1, 0)"});
    }

    // March 2026 and kind 12 in the chosen mode; openOnly, periodOnly and customerCode keep their
    // defaults until a test sets them.
    static OpenOrderFilter filter(bool byOrder)
    {
        OpenOrderFilter f;
        f.kind = QStringLiteral("12");
        f.byOrder = byOrder;
        f.from = QStringLiteral("2026-03-01");
        f.to = QStringLiteral("2026-03-31");
        return f;
    }

    static QString csv(const OpenOrderRows& r)
    {
        // The rows are joined with commas and followed by the total row from openOrderTotalRow, so
        // the reference file also checks the totals.
        QString out;
        for (const QStringList& row : r.rows)
            out += row.join(QLatin1Char(',')) + QLatin1Char('\n');
        return out + openOrderTotalRow(r).join(QLatin1Char(',')) + QLatin1Char('\n');
    }
};

TEST_F(OpenOrderQuantitiesTest, BothModesMatchTheirReferences)
{
    const OpenOrderRows byProduct = readOpenOrders(filter(false));
    const OpenOrderRows byOrder = readOpenOrders(filter(true));
    ASSERT_TRUE(byProduct.ok && byOrder.ok);
    expectMatchesReference(QStringLiteral("open_orders.csv"),
                           QStringLiteral("== by product\n") + csv(byProduct) + QStringLiteral("== by order\n") + csv(byOrder));
}

TEST_F(OpenOrderQuantitiesTest, Options)
{
    // Worked from the seed: by order, A gives P1 10-4=6 and P2 5-7=-2, and C gives P1 3 and P2
    // 0.5, for a total of 7.5. openOnly drops A's -2, leaving 9.5. periodOnly drops C, which is
    // due 2026-04-10, leaving 6-2=4. Customer C2 matches nothing, because C22 is not cut to its
    // length.
    const struct {
        bool byOrder;
        bool openOnly;
        bool periodOnly;
        const char* customer;
        int rows;
        const char* remainder;
    } cases[] = {
        // By product the rice cooker's 0.5 open and 2 over-delivered make -1.5, left out with openOnly.
        {false, false, false, "", 2, "7.5"}, {false, true, false, "", 1, "9"},   {true, false, false, "", 4, "7.5"},
        {true, true, false, "", 3, "9.5"},   {false, false, true, "", 2, "4"},   {true, false, false, "C22", 2, "3.5"},
        {true, false, false, "C2", 0, "0"},
    };
    for (const auto& c : cases) {
        OpenOrderFilter f = filter(c.byOrder);
        f.openOnly = c.openOnly;
        f.periodOnly = c.periodOnly;
        f.customerCode = QString::fromLatin1(c.customer);
        const OpenOrderRows r = readOpenOrders(f);
        ASSERT_TRUE(r.ok) << r.error.toStdString();
        // The case's options are printed with a wrong count or remainder, so the failing row of
        // the table can be found.
        EXPECT_EQ(static_cast<int>(r.rows.size()), c.rows) << c.byOrder << c.openOnly << c.periodOnly << c.customer;
        EXPECT_EQ(r.remainder.toText(), QString::fromLatin1(c.remainder)) << c.byOrder << c.openOnly << c.periodOnly;
    }
}

TEST_F(OpenOrderQuantitiesTest, PeriodTakesTheDueDatesOfItsDaysWhole)
{
    // Due late on the last day (kept), on the day after and late on the day before the period.
    run({"INSERT INTO mPE (PE_ID, PE_GU, PE_CK, PE_PDATE, PE_SDATE, PE_CTCODE, PE_CTNAME) VALUES "
         "('F', '12', '0', '2026-03-06', '2026-03-06', 'C1', '가나상사'), ('G', '12', '0', '2026-03-06', '2026-03-06', 'C1', '가나상사'), "
         "('H', '12', '0', '2026-02-06', '2026-02-06', 'C1', '가나상사')",
         "INSERT INTO mPM (PE_ID, mPM_CSDAY) VALUES ('F', '2026-03-31 18:00:00'), ('G', '2026-04-01'), "
         "('H', '2026-02-28 23:59:59')",
         "INSERT INTO mPS (PE_ID, PS_NO, PR_CODE, PR_NAME, PR_STD, PR_UNT, PS_SQTY, PS_EQTY, PS_AMT, PS_TAX) VALUES "
         "('F', 1, 'P2', '밥솥', '', 'EA', 20, 0, 1, 0), ('G', 1, 'P2', '밥솥', '', 'EA', 300, 0, 1, 0), "
         "('H', 1, 'P2', '밥솥', '', 'EA', 4000, 0, 1, 0)"});
    // F, due late on 2026-03-31, is kept with its 20. G (due 04-01) and H (due 02-28 23:59:59) are
    // not, and C (due 04-10) drops out too. The remainder is therefore A's 6 and -2 plus 20, which
    // is 24.
    OpenOrderFilter f = filter(true);
    f.periodOnly = true;
    const OpenOrderRows r = readOpenOrders(f);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    QStringList orders;
    for (const QStringList& row : r.rows)
        orders << row[0];
    EXPECT_EQ(orders, QStringList({"A", "A", "F"}));
    EXPECT_EQ(r.remainder.toText(), QStringLiteral("24"));
}

TEST_F(OpenOrderQuantitiesTest, RowsFollowTheGridOrderWhereTheDatabaseSortsOtherwise)
{
    // A name beyond the basic plane sorts after U+FF21 in the database and before it here.
    run({"INSERT OR REPLACE INTO PR (PR_CODE, PR_NAME) VALUES ('P8', '\uFF21'), ('P9', '\U0001F600')",
         "INSERT INTO mPS (PE_ID, PS_NO, PR_CODE, PR_NAME, PR_STD, PR_UNT, PS_SQTY, PS_EQTY, PS_AMT, PS_TAX) VALUES "
         "('A', 3, 'P8', '\uFF21', '', 'EA', 1, 0, 1, 0), ('A', 4, 'P9', '\U0001F600', '', 'EA', 2, 0, 1, 0), "
         "('A', 5, 'P8', '\uFF21', '', 'EA', 4, 0, 1, 0)"});
    for (const bool byOrder : {false, true}) {
        const OpenOrderRows r = readOpenOrders(filter(byOrder));
        ASSERT_TRUE(r.ok) << r.error.toStdString();
        QStringList rows;
        for (const QStringList& row : r.rows)
            rows << row[0] + ' ' + row[3] + ' ' + row[8];
        // By order, A's two P8 lines of 1 and 4 still merge into one row of 5, and P9 comes before
        // P8 in both modes.
        EXPECT_EQ(rows, byOrder ? QStringList({"A P1 6", "A P2 -2", "A P9 2", "A P8 5", "C P1 3", "C P2 0.5"})
                                : QStringList({" P1 9", " P2 -1.5", " P9 2", " P8 5"}))
            << rows.join(" | ").toStdString();
    }
}

TEST_F(OpenOrderQuantitiesTest, PrintTotalsAreTheSumsOfItsRows)
{
    // Open lines only, by order: A keeps just P1 (ordered 10, delivered 4, open 6), and C's record
    // sums 3 and 0.5 to 3.5.
    OpenOrderFilter f = filter(true);
    f.openOnly = true;
    preview::ReportPrint p = openOrderPrint(f, QStringLiteral("미출고 현황"), QString());
    ASSERT_TRUE(p.ready()) << p.error.toStdString();
    // In order mode the given title gets the by-order suffix.
    EXPECT_EQ(p.report.title, QStringLiteral("미출고 현황(전표건별)"));
    const auto& recs = p.report.records();
    ASSERT_EQ(recs.size(), 2u);
    EXPECT_EQ(recs[0].value(QStringLiteral("COL10")).toString(), QStringLiteral("A"));
    ASSERT_EQ(recs[0].children.size(), 1u);  // the over-delivered rice cooker is left out, and out of the totals
    EXPECT_EQ(recs[0].value(QStringLiteral("COL13")).toString(), QStringLiteral("10"));
    EXPECT_EQ(recs[0].value(QStringLiteral("COL14")).toString(), QStringLiteral("4"));
    EXPECT_EQ(recs[0].value(QStringLiteral("COL15")).toString(), QStringLiteral("6"));
    EXPECT_EQ(recs[1].value(QStringLiteral("COL15")).toString(), QStringLiteral("3.5"));
    // An empty customer text makes the customer caption read as all customers.
    EXPECT_EQ(p.report.captionOf(QStringLiteral("Section2"), QStringLiteral("lblCtname")), QStringLiteral("거래처 : 전체"));

    // The customer text only labels the print. The filter has no customer code, and the record
    // count still equals the row count of the unfiltered view.
    preview::ReportPrint byProduct = openOrderPrint(filter(false), QStringLiteral("미출고 현황"), QStringLiteral("C1 가나상사"));
    ASSERT_TRUE(byProduct.ready());
    EXPECT_EQ(byProduct.report.name(), QStringLiteral("DR_REP_PE_12_01"));
    EXPECT_EQ(byProduct.report.records().size(), readOpenOrders(filter(false)).rows.size());
}

TEST_F(OpenOrderQuantitiesTest, FailedReadIsReported)
{
    // Without mPM, both the read and the print report failure.
    run({"DROP TABLE mPM"});
    EXPECT_FALSE(readOpenOrders(filter(false)).ok);
    EXPECT_FALSE(openOrderPrint(filter(false), QString(), QString()).error.isEmpty());
}

}  // namespace
