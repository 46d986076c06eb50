// Open orders against stock: what is still to deliver (ordered less delivered, never below 0) on
// the open orders of the kind, against the stock of every depot; a customer narrows the orders.
#include "data/SchemaViews.h"
#include "data/Session.h"
#include "stock/OpenOrdersAgainstStock.h"
#include "stock/StockOnHand.h"
#include "support/TestCompany.h"
#include "support/TestSession.h"

#include <gtest/gtest.h>

namespace {

// gtest builds a new fixture object, and with it a new TestCompany, for each test, so every test
// starts from the rows that SetUp inserts.
class OpenOrdersAgainstStockTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal assertion in SetUp stops the test before its body runs, so no test body runs
        // against a half-filled company.
        ASSERT_TRUE(db.ok()) << db.error().toStdString();
        // Product B has an empty spec, which texts() renders as nothing between two bars, as in
        // the expected D rows.
        ASSERT_TRUE(db.exec("INSERT INTO PR (PR_CODE, PR_NAME, PR_STD, PR_UNT) VALUES "
                            "('A', '가품목', '규격A', 'EA'), ('B', '나품목', '', 'EA'), ('C', '다품목', '', 'BOX'), "
                            "('D', '라품목', '', 'EA')"))
            << db.lastError().toStdString();
        // Only O1 (customer C100) and O4 (customer C200) are open orders of kind 12: O2 is closed
        // by PE_END 'Y' and O3 is of kind 22.
        ASSERT_TRUE(db.exec("INSERT INTO mPE (PE_ID, PE_GU, PE_CTCODE, PE_END) VALUES "
                            "('O1', '12', 'C100', NULL), ('O2', '12', 'C100', 'Y'), ('O3', '22', 'C100', NULL), "
                            "('O4', '12', 'C200', NULL)"))
            << db.lastError().toStdString();
        // A: 10.5 ordered, 4 delivered; B delivered beyond its order; the closed order and the
        // purchase order do not count; C is covered by its stock, D's stock is below 0.
        ASSERT_TRUE(db.exec("INSERT INTO mPS (PE_ID, PS_NO, PR_CODE, PS_SQTY, PS_EQTY) VALUES "
                            "('O1', 1, 'A', 10.5, 4), ('O1', 2, 'B', 5, 7), ('O2', 1, 'A', 100, 0), "
                            "('O3', 1, 'A', 50, 0), ('O4', 1, 'C', 3, 0), ('O4', 2, 'D', 2, 0)"))
            << db.lastError().toStdString();
        // Each move adds in less out to one product in one depot, so A ends at 2 over depots 1000
        // and 2000, C at 5 and D at -1, while B has no stock rows.
        const struct {
            const char* id;
            const char* depot;
            const char* product;
            int in;
            int out;
        } moves[] = {{"M1", "1000", "A", 1, 0}, {"M2", "2000", "A", 1, 0}, {"M3", "1000", "C", 5, 0}, {"M4", "1000", "D", 0, 1}};
        for (const auto& m : moves)
            ASSERT_TRUE(db.exec("INSERT INTO IV (PE_ID, PS_NO, IV_HCTCODE, IV_PRCODE, IV_INQTY, IV_OTQTY) VALUES (?, 1, ?, ?, ?, ?)",
                                {QString::fromLatin1(m.id), QString::fromLatin1(m.depot), QString::fromLatin1(m.product), m.in, m.out}))
                << db.lastError().toStdString();
    }

    TestCompany db;
};

// Flattening each row into one bar-joined string lets a whole result be checked with one EXPECT_EQ
// and printed readably when it differs.
QStringList texts(const std::vector<stock::OpenOrderRow>& rows)
{
    QStringList out;
    for (const auto& r : rows)
        out << QStringList{r.code, r.name, r.spec, r.unit, r.ordered.toText(), r.stock.toText(), r.shortage.toText()}.join('|');
    return out;
}

TEST_F(OpenOrdersAgainstStockTest, RowsAreWhatIsStillToDeliverBeyondTheStock)
{
    // Tracing the empty customer: A is 10.5 less 4 = 6.5 against stock 2, short 4.5; B is 5 less
    // 7, held at 0 and so absent; C's 3 is covered by its 5; D's 2 against -1 is short 3. A row
    // appears only when its shortage is above 0, in code order.
    const struct {
        const char* customer;
        QStringList rows;
    } cases[] = {{"", {"A|가품목|규격A|EA|6.5|2|4.5", "D|라품목||EA|2|-1|3"}},
                 {"C100", {"A|가품목|규격A|EA|6.5|2|4.5"}},
                 {"C200", {"D|라품목||EA|2|-1|3"}},
                 {"C999", {}}};
    for (const auto& c : cases) {
        std::vector<stock::OpenOrderRow> rows;
        QString error;
        // The call succeeds even for C999, whose empty result is not treated as an error.
        ASSERT_TRUE(stock::OpenOrdersAgainstStock("12", QString::fromLatin1(c.customer), &rows, &error)) << error.toStdString();
        EXPECT_EQ(texts(rows), c.rows) << c.customer;
    }
}

TEST_F(OpenOrdersAgainstStockTest, PrintCarriesTheFormattedQuantitiesAndTheCustomerLine)
{
    // The company name is set on the shared session before the print is built.
    session->gComName = QStringLiteral("한빛상사");
    // C200's only short product is D, so one record is expected; the third argument is the
    // customer text for the caption and the fourth the report title.
    preview::ReportPrint p = stock::OpenOrdersPrint("12", QStringLiteral("C200"), QStringLiteral("C200 둘째상사"),
                                                      QStringLiteral("수주대 부족재고 현황"));
    ASSERT_TRUE(p.ready()) << p.error.toStdString() << p.missingLayout.toStdString();
    ASSERT_EQ(p.report.records().size(), 1u);
    const preview::ReportRecord& r = p.report.records()[0];
    EXPECT_EQ(r.value("COL0").toString(), "D");
    // The sCOL columns carry ordered, stock and shortage as formatted text, the negative stock
    // keeping its sign.
    EXPECT_EQ(r.value("sCOL1").toString(), "2");
    EXPECT_EQ(r.value("sCOL2").toString(), "-1");
    EXPECT_EQ(r.value("sCOL3").toString(), "3");
    // The caption is a fixed prefix followed by the customer text passed in, not by the code
    // alone.
    EXPECT_EQ(p.report.captionOf("Section2", "lblCtname"), "거래처 : C200 둘째상사");
    EXPECT_EQ(p.report.title, "수주대 부족재고 현황");

    const preview::ReportPrint none = stock::OpenOrdersPrint("12", QStringLiteral("C999"), QStringLiteral("C999 없는곳"),
                                                                   QStringLiteral("x"));
    // With no rows the print is flagged empty and its notice carries the shared nothing-to-print
    // text.
    EXPECT_TRUE(none.empty);
    EXPECT_EQ(none.notice().text, preview::kNothingToPrint);
}

TEST_F(OpenOrdersAgainstStockTest, StockIsThatOfStockOnHandWhateverDecimalsTheStoredViewKeeps)
{
    // The stored view was made when quantities had no decimals; they have two now.
    ASSERT_TRUE(db.exec(SchemaViews::dropStatement(QStringLiteral("IVA"))));
    // The view is rebuilt with a format that has no decimals before the session is switched to
    // two.
    ASSERT_TRUE(db.exec(SchemaViews::ivaStatement(false, QStringLiteral("###,##0"))));
    session->gQtyDecimals = 2;
    session->gQtyFormat = QStringLiteral("###,###.#0");
    ASSERT_TRUE(db.exec("INSERT INTO mPS (PE_ID, PS_NO, PR_CODE, PS_SQTY, PS_EQTY) VALUES ('O1', 3, 'C', 60, 0)"));
    // C now totals 5 + 45.25 - 3 = 47.25 over depots 1000 and 2000, and its orders are 3 on O4
    // plus 60 on O1, 63.
    ASSERT_TRUE(db.exec("INSERT INTO IV (PE_ID, PS_NO, IV_HCTCODE, IV_PRCODE, IV_INQTY, IV_OTQTY) VALUES "
                        "('M5', 1, '1000', 'C', 45.25, 0), ('M6', 1, '2000', 'C', 0, 3)"));
    const stock::StockList onHand = stock::ReadStockRows({QStringLiteral("전체보기"), QStringLiteral("전체보기"), {}}, -1);
    ASSERT_TRUE(onHand.ok) << onHand.error.toStdString();
    // Stock on hand lists C once per depot, so its rows are summed before the comparison.
    hv::Decimal cOnHand;
    for (const stock::StockRow& r : onHand.rows)
        if (r.code == QLatin1String("C"))
            cOnHand += r.qty;
    EXPECT_EQ(cOnHand.toText(), "47.25");
    std::vector<stock::OpenOrderRow> rows;
    QString error;
    ASSERT_TRUE(stock::OpenOrdersAgainstStock("12", QString(), &rows, &error)) << error.toStdString();
    // C is short 63 - 47.25 = 15.75; its stock matches the stock-on-hand sum to two decimals
    // rather than a figure rounded by the view's format.
    EXPECT_EQ(texts(rows), (QStringList{"A|가품목|규격A|EA|6.5|2|4.5", "C|다품목||BOX|63|47.25|15.75", "D|라품목||EA|2|-1|3"}));
}

TEST_F(OpenOrdersAgainstStockTest, AFailedReadGivesItsError)
{
    // Dropping the order-line table makes the read fail.
    ASSERT_TRUE(db.exec("DROP TABLE mPS"));
    std::vector<stock::OpenOrderRow> rows;
    QString error;
    EXPECT_FALSE(stock::OpenOrdersAgainstStock("12", QString(), &rows, &error));
    EXPECT_FALSE(error.isEmpty());
    // On failure the output vector is left without rows.
    EXPECT_TRUE(rows.empty());
}

}  // namespace
