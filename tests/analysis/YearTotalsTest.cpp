// The yearly totals by customer and by product over the small analysis book: the pages as
// grids against their reference files, and the monthly prints with their labels.
#include "analysis/CustomerYearTotals.h"
#include "analysis/ProductYearTotals.h"

#include "common/DbRead.h"
#include "data/Session.h"
#include "data/VornDBPro.h"
#include "support/AnalysisBook.h"
#include "support/ReferenceFile.h"

#include <functional>

using namespace analysis;

namespace {

// Adds a July 2026 sales voucher for C002, with one P002 line, on top of the analysis book.
class YearTotalsTest : public AnalysisBook {
protected:
    void SetUpCompany() override
    {
        // The base runs first so the book's tables and rows exist before the insert. The PS line
        // shares its PE_ID with the PE header it belongs to.
        AnalysisBook::SetUpCompany();
        // A second sales customer and product in the year, so that the orders show.
        run({"INSERT INTO PE (PE_ID, PE_GU, PE_JR, PE_CK, PE_PDATE, PE_CTCODE, PE_CTNAME, PE_AMT, PE_TAX, PE_TOT, PE_DC) "
             "VALUES ('20260715130001ADM', '13', 'J', '1', '2026-07-15', 'C002', '다라유통', 30000, 3000, 33000, 0)",
             "INSERT INTO PS (PE_ID, PS_NO, PS_DATE, PR_CODE, PR_NAME, PR_STD, PS_SQTY, PS_AMT, PS_TAX) VALUES "
             "('20260715130001ADM', 1, '2026-07-15', 'P002', '복사지', 'A4', 12, 30000, 3000)"});
    }
};

}  // namespace

// Each page goes under a "== name" header into one text compared with year_totals.csv. The filters
// are changed step by step and never reset between pages. So "customers by quarter" is still
// sorted by amount, and "customer C003 by quarter" keeps both switches.
TEST_F(YearTotalsTest, PagesAsTheirReferences)
{
    QString out;
    const auto add = [&out](const char* name, const ReportGrid& g) {
        EXPECT_TRUE(g.ok) << name << g.error.toStdString();
        out += QStringLiteral("== ") + QString::fromUtf8(name) + QLatin1Char('\n') + csvOf(g, {});
    };
    CustomerYearFilter c;
    c.year = QStringLiteral("2026");
    add("customers by name", customerYearTotals(c));
    c.byAmount = true;
    add("customers by amount", customerYearTotals(c));
    c.quarters = true;
    add("customers by quarter", customerYearTotals(c));
    c.customerCode = QStringLiteral("C003");
    add("customer C003 by quarter", customerYearTotals(c));
    CustomerYearFilter purchases;
    purchases.year = QStringLiteral("2026");
    purchases.purchases = true;
    add("purchases", customerYearTotals(purchases));
    // A year with no vouchers must still read ok. Its grid as rendered is part of the reference.
    purchases.year = QStringLiteral("2024");
    add("purchases of a year without rows", customerYearTotals(purchases));

    ProductYearFilter p;
    p.year = QStringLiteral("2026");
    add("product amounts", productYearTotals(p));
    p.quantities = true;
    add("product quantities", productYearTotals(p));
    p.quarters = true;
    p.byAmount = true;
    add("product quantities by quarter, largest first", productYearTotals(p));
    ProductYearFilter one;
    one.year = QStringLiteral("2026");
    one.productCode = QStringLiteral("P001");
    add("product P001", productYearTotals(one));
    // The product code is cleared so only the group B002 narrows this page.
    one.productCode.clear();
    one.group = QStringLiteral("B002");
    add("product group B002", productYearTotals(one));
    expectMatchesReference(QStringLiteral("year_totals.csv"), out);
}

// The customer print uses the monthly layout in landscape, and its captions come from the filter's
// text and year. The expected values make RCOL13 equal RCOL1 plus RCOL3: 11000 + 5500 = 16500.
TEST_F(YearTotalsTest, PrintsTakeTheMonthlyLayoutAndTheirLabels)
{
    session->gComName = QStringLiteral("(주)할베인상사");
    CustomerYearFilter c;
    c.year = QStringLiteral("2026");
    c.customerCode = QStringLiteral("C001");
    c.customerText = QStringLiteral("C001 가나상사");
    c.quarters = true;
    const preview::ReportPrint p =
        customerYearTotalsPrint(c, QStringLiteral("연간매출집계(거래처)"), QStringLiteral("연간입출 집계(거래처별)"));
    ASSERT_TRUE(p.ready());
    const preview::BandedReport& r = p.report;
    EXPECT_EQ(r.name(), QStringLiteral("DR_REP_PE_YEAR_01"));
    EXPECT_EQ(r.title, QStringLiteral("연간매출집계(거래처)"));
    EXPECT_TRUE(r.landscape);
    const QString s2 = QStringLiteral("Section2");
    EXPECT_EQ(r.captionOf(s2, QStringLiteral("lblCT")), QStringLiteral("거래처 : C001 가나상사"));
    EXPECT_EQ(r.captionOf(s2, QStringLiteral("lblPGID")), QStringLiteral("PGID : REP_PE_YEAR_01"));
    EXPECT_EQ(r.captionOf(s2, QStringLiteral("lblDate")), QStringLiteral("( 기준년도 : 2026 년 )"));
    ASSERT_EQ(r.records().size(), 1u);
    EXPECT_EQ(r.records()[0].value(QStringLiteral("RCOL1")).toString(), QStringLiteral("11000"));
    EXPECT_EQ(r.records()[0].value(QStringLiteral("RCOL3")).toString(), QStringLiteral("5500"));
    EXPECT_EQ(r.records()[0].value(QStringLiteral("RCOL13")).toString(), QStringLiteral("16500"));

    ProductYearFilter pr;
    pr.year = QStringLiteral("2026");
    pr.group = QStringLiteral("B002");
    pr.groupName = QStringLiteral("제품");
    const preview::ReportPrint products = productYearTotalsPrint(pr, QStringLiteral("연간매출 집계(품목별)"));
    ASSERT_TRUE(products.ready());
    EXPECT_EQ(products.report.name(), QStringLiteral("DR_REP_PE_YEAR_02"));
    // The caption takes groupName rather than the group code, and shows "전체" for the product
    // because no product code is set.
    EXPECT_EQ(products.report.captionOf(s2, QStringLiteral("lblCT")), QStringLiteral("품목분류 : 제품   품목 : 전체"));
    ASSERT_EQ(products.report.records().size(), 1u);
    EXPECT_EQ(products.report.records()[0].value(QStringLiteral("RCOL14")).toString(), QStringLiteral("A4"));

    // A year with no rows gives the nothing-to-print notice instead of a report.
    CustomerYearFilter none;
    none.year = QStringLiteral("2030");
    EXPECT_EQ(customerYearTotalsPrint(none, QStringLiteral("연간매출집계(거래처)"), QString()).notice().text,
              preview::kNothingToPrint);
}

// Each page reads its year's vouchers through the voucher date index: the book's other years
// are never grouped.
TEST_F(YearTotalsTest, ReadsOnlyTheYearThroughTheDateIndex)
{
    // Runs a read while a ReadLog records it and takes the last SQL logged. It then runs that SQL
    // again, with the same parameters, under SQLite's EXPLAIN QUERY PLAN. The last column of each
    // plan row is collected, one line per row.
    const auto planOf = [](const std::function<ReportGrid()>& read) {
        // The log is created before the read so the read's statement is among those it records.
        hv::ReadLog log;
        EXPECT_TRUE(read().ok);
        const Sql sql = log.last();
        DataArray arr;
        int rows = 0, cols = 0;
        hv::session().gDBPro->GET_DATA(Sql(QStringLiteral("EXPLAIN QUERY PLAN ") + sql.text, sql.params), arr, rows, cols);
        QStringList lines;
        for (int r = 1; r <= rows; ++r)
            lines << arr.at(r, cols - 1);
        return lines.join(QLatin1Char('\n'));
    };
    // Both kinds of each page, sales and purchases or amounts and quantities, must use a range on
    // IX_PE_PDATE. Rows of other years are then never read.
    for (const bool other : {false, true}) {
        CustomerYearFilter c;
        c.year = QStringLiteral("2026");
        c.purchases = other;
        ProductYearFilter p;
        p.year = QStringLiteral("2026");
        p.quantities = other;
        for (const QString& plan : {planOf([c] { return customerYearTotals(c); }), planOf([p] { return productYearTotals(p); })})
            EXPECT_TRUE(plan.contains(QLatin1String("IX_PE_PDATE (PE_PDATE>? AND PE_PDATE<?)"))) << plan.toStdString();
    }
}
