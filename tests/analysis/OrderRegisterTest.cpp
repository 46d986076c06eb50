// The order-document register over one small book: the grid against its reference, the filters
// as a table of cases, and the print holding exactly the documents and lines of the view.
#include "analysis/OrderRegister.h"

#include "support/CompanyTest.h"
#include "support/ReferenceFile.h"
#include "support/TestSession.h"

using namespace analysis;

namespace {

// Under the default filter only O1 and O2 are listed. O3 has no lines, O4 has no mPM row, O5 is
// kind 11 and O6 falls in April. O1's second line is dated in April, yet it is kept.
class OrderRegisterTest : public CompanyTest {
protected:
    void SetUpCompany() override
    {
        run({"INSERT OR REPLACE INTO PR (PR_CODE, PR_NAME) VALUES ('P1', '냉장고'), ('P2', '밥솥')",
             "INSERT INTO mPE (PE_ID, PE_GU, PE_CK, PE_PDATE, PE_NO, PE_CTCODE, PE_CTNAME, PE_AMT, PE_TAX, PE_TOT, PE_END) VALUES "
             "('O1', '12', '0', '2026-03-02', 1, 'C1', '가나상사', 1500, 150, 1650, NULL), "
             "('O2', '12', '2', '2026-03-02', 2, 'C22', '다라상회', 300, 30, 330, 'Y'), "
             // Without lines, without terms, of another kind, outside the period.
             "('O3', '12', '0', '2026-03-03', 1, 'C1', '가나상사', 0, 0, 0, NULL), "
             "('O4', '12', '0', '2026-03-03', 2, 'C1', '가나상사', 100, 10, 110, NULL), "
             "('O5', '11', '1', '2026-03-03', 3, 'C1', '가나상사', 100, 10, 110, NULL), "
             "('O6', '12', '1', '2026-04-01', 1, 'C1', '가나상사', 100, 10, 110, NULL)",
             "INSERT INTO mPM (PE_ID, mPM_COND, mPM_CSDAY, mPM_CSCT, mPM_TYPE, mPM_MEMO1) VALUES "
             "('O1', '현금', '2026-03-10', '서울 본사', '택배', '급송 50%'), ('O2', '어음', '', '부산', '직납', '일반'), "
             "('O3', '', '', '', '', ''), ('O5', '', '', '', '', ''), ('O6', '', '', '', '', '')",
             "INSERT INTO mPS (PE_ID, PS_NO, PS_DATE, PR_CODE, PR_NAME, PR_STD, PS_SQTY, PS_UP, PS_AMT, PS_TAX, PS_MEMO) VALUES "
             "('O1', 1, '2026-03-02', 'P1', '냉장고', '500L', 1, 1000, 1000, 100, '먼저'), "
             // A line dated after the period still belongs to its document.
             "('O1', 2, '2026-04-05', 'P2', '밥솥', '', 2, 250, 500, 50, ''), "
             "('O2', 1, '2026-03-02', 'P2', '밥솥', '', 1.5, 200, 300, 30, ''), "
             "('O4', 1, '2026-03-03', 'P2', '밥솥', '', 1, 100, 100, 10, ''), "
             "('O5', 1, '2026-03-03', 'P2', '밥솥', '', 1, 100, 100, 10, ''), "
             "('O6', 1, '2026-04-01', 'P2', '밥솥', '', 1, 100, 100, 10, '')"});
    }

    // Kind 12 over March 2026, with every text filter empty.
    static OrderRegisterFilter filter()
    {
        OrderRegisterFilter f;
        f.kind = QStringLiteral("12");
        f.from = QStringLiteral("2026-03-01");
        f.to = QStringLiteral("2026-03-31");
        return f;
    }
};

TEST_F(OrderRegisterTest, GridMatchesItsReference)
{
    const OrderRegister r = readOrderRegister(filter());
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    QString out;
    // Document rows and line rows both go into the file, followed by the total row.
    for (const OrderRegisterRow& row : r.rows)
        out += row.cells.join(QLatin1Char(',')) + QLatin1Char('\n');
    out += orderRegisterTotalRow(r).join(QLatin1Char(',')) + QLatin1Char('\n');
    expectMatchesReference(QStringLiteral("order_register.csv"), out);
}

TEST_F(OrderRegisterTest, FiltersAreBoundValues)
{
    const struct {
        const char* customer;
        const char* memo;
        const char* place;
        const char* form;
        const char* ids;
    } cases[] = {
        {"", "", "", "", "O1 O2"},
        {"C1", "", "", "", "O1"},
        {"C2", "", "", "", ""},  // a code is compared whole, never cut to a length
        {"C22", "", "", "", "O2"},
        {"", "50%", "", "", "O1"},
        {"", "0%", "", "", "O1"},
        {"", "_", "", "", ""},  // a wildcard is searched as typed
        {"", "'", "", "", ""},
        {"", "   ", "", "", "O1 O2"},  // blanks only: no filter
        {"", "", "울 본", "택배", "O1"},
        {"", "", "부산", "택배", ""},
    };
    // Each text is matched as a literal substring. 50% and 0% both find O1's memo, while _ and '
    // find nothing and cause no error, and blank-only text applies no filter. Place and form must
    // both match: O2's place 부산 paired with 택배 finds nothing.
    for (const auto& c : cases) {
        OrderRegisterFilter f = filter();
        f.customerCode = QString::fromUtf8(c.customer);
        f.memo = QString::fromUtf8(c.memo);
        f.place = QString::fromUtf8(c.place);
        f.form = QString::fromUtf8(c.form);
        const OrderRegister r = readOrderRegister(f);
        ASSERT_TRUE(r.ok) << r.error.toStdString();
        QStringList ids;
        // Only document rows are collected, with their id in cells[3]; line rows are skipped.
        for (const OrderRegisterRow& row : r.rows)
            if (row.document)
                ids << row.cells[3];
        EXPECT_EQ(ids.join(QLatin1Char(' ')), QString::fromLatin1(c.ids)) << c.customer << c.memo << c.place;
    }
}

TEST_F(OrderRegisterTest, PrintHoldsEveryLineOfEachListedDocument)
{
    // The third argument only fills the Section2 customer caption. The filter has no customer
    // code, so both documents print.
    preview::ReportPrint p = orderRegisterPrint(filter(), QStringLiteral("매출수주대장"), QStringLiteral("C1 가나상사"));
    ASSERT_TRUE(p.ready()) << p.error.toStdString();
    const auto& recs = p.report.records();
    ASSERT_EQ(recs.size(), 2u);
    EXPECT_EQ(recs[0].value(QStringLiteral("COL2")).toString(), QStringLiteral("O1"));
    // O1 prints both of its lines, with the April-dated one as the second child.
    ASSERT_EQ(recs[0].children.size(), 2u);
    EXPECT_EQ(recs[0].children[1].value(QStringLiteral("COL14")).toString(), QStringLiteral("밥솥"));
    EXPECT_EQ(recs[1].children.size(), 1u);
    // O2's state column holds orderStateText for kind 12 and PE_CK 2.
    EXPECT_EQ(recs[1].value(QStringLiteral("COL9")).toString(), QStringLiteral("매출"));
    // lblTotal counts documents, not lines: it shows two although three lines print.
    EXPECT_EQ(p.report.captionOf(QStringLiteral("Section5"), QStringLiteral("lblTotal")), QStringLiteral("*2 건* "));
    EXPECT_EQ(p.report.captionOf(QStringLiteral("Section2"), QStringLiteral("lblCT")), QStringLiteral("C1 가나상사"));

    OrderRegisterFilter none = filter();
    // A one-day period with no documents gives a print that is flagged empty and is not ready.
    none.from = none.to = QStringLiteral("2026-05-01");
    preview::ReportPrint empty = orderRegisterPrint(none, QString(), QString());
    EXPECT_TRUE(empty.empty);
    EXPECT_FALSE(empty.ready());
}

TEST_F(OrderRegisterTest, StateTextsByKind)
{
    const struct {
        const char* kind;
        const char* texts;
    } cases[] = {{"11", "견적 수주 매출"}, {"12", "수주 매출 매출"}, {"21", "의뢰 발주 매입"}, {"22", "발주 매입 매입"}, {"99", "  "}};
    // Each row lists the texts for state codes 0, 1 and 2 joined by spaces. An unknown kind yields
    // three empty texts, which leaves just the two spaces.
    for (const auto& c : cases) {
        const QString k = QString::fromLatin1(c.kind);
        EXPECT_EQ(orderStateText(k, QStringLiteral("0")) + QLatin1Char(' ') + orderStateText(k, QStringLiteral("1")) +
                      QLatin1Char(' ') + orderStateText(k, QStringLiteral("2")),
                  QString::fromUtf8(c.texts));
    }
}

TEST_F(OrderRegisterTest, FailedReadIsReported)
{
    // Dropping mPM makes the read fail with an error, and the print reports an error of its own.
    run({"DROP TABLE mPM"});
    const OrderRegister r = readOrderRegister(filter());
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.isEmpty());
    EXPECT_FALSE(orderRegisterPrint(filter(), QString(), QString()).error.isEmpty());
}

}  // namespace
