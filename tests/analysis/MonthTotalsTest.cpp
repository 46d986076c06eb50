// The monthly and year-to-date totals by customer and by product over the small analysis book,
// as grids against their reference files, and their prints.
#include "analysis/CustomerMonthTotals.h"
#include "analysis/ProductMonthTotals.h"

#include "support/AnalysisBook.h"
#include "support/ReferenceFile.h"

using namespace analysis;

namespace {

// Every test reads from the analysis book the fixture supplies; the two static helpers only build
// filters and expected headings.
class MonthTotalsTest : public AnalysisBook {
protected:
    // Each test starts from a March 2026 filter of the given kind and overwrites only the fields
    // it varies; the group stays empty unless set.
    static MonthTotalsFilter march(const char* kind)
    {
        MonthTotalsFilter f;
        f.kind = QString::fromLatin1(kind);
        f.month = QStringLiteral("2026-03");
        return f;
    }
    // The expected headings are the two caller-given name columns, then two blocks of the same
    // five amount headings with the cumulative block first, giving 2 + 2 × 5 = 12 headings.
    static QStringList headings(const char* first, const char* second)
    {
        QStringList h{QString::fromUtf8(first), QString::fromUtf8(second)};
        for (const char* block : {"누계", "당월"})
            for (const char* f : {"판매금액", "할인액", "공급가액", "부가세액", "합계"})
                h << QString::fromUtf8(block) + QLatin1Char(' ') + QString::fromUtf8(f);
        return h;
    }
};

}  // namespace

TEST_F(MonthTotalsTest, GridsAsTheirReferences)
{
    // One row per reference file. The case name is also the file name without .csv, and the report
    // field picks customer or product totals.
    const struct {
        const char* name;
        const MonthTotalsReport& report;
        const char* kind;
        const char* month;
        const char* group;
        bool byAmount;
    } cases[] = {
        {"customer_sales_march", customerMonthTotals(), "13", "2026-03", "", false},
        {"customer_sales_march_by_amount", customerMonthTotals(), "13", "2026-03", "", true},
        {"customer_sales_january", customerMonthTotals(), "13", "2026-01", "", false},
        {"customer_sales_group_A003", customerMonthTotals(), "13", "2026-03", "A003", false},
        {"customer_purchases_march", customerMonthTotals(), "23", "2026-03", "", false},
        {"product_sales_march", productMonthTotals(), "13", "2026-03", "", false},
        {"product_sales_march_by_amount", productMonthTotals(), "13", "2026-03", "", true},
        {"product_sales_group_B001", productMonthTotals(), "13", "2026-03", "B001", false},
    };
    for (const auto& c : cases) {
        // march() supplies only the kind here; month, group and amount order then come from the
        // case.
        MonthTotalsFilter f = march(c.kind);
        f.month = QString::fromLatin1(c.month);
        f.group = QString::fromLatin1(c.group);
        f.byAmount = c.byAmount;
        const ReportGrid g = readMonthTotals(c.report, f).grid();
        // An unreadable case stops the whole test here and reports the case name and the error.
        ASSERT_TRUE(g.ok) << c.name << g.error.toStdString();
        // Headings are chosen by comparing addresses, so a case counts as a customer case only
        // when customerMonthTotals() yields the same object that was stored in the table.
        const bool customers = &c.report == &customerMonthTotals();
        expectMatchesReference(QString::fromLatin1(c.name) + QStringLiteral(".csv"),
                               csvOf(g, customers ? headings("거래처", "담당자") : headings("품목명", "규격")));
    }
}

TEST_F(MonthTotalsTest, AMonthWithoutVouchersEndsWithAZeroTotalRow)
{
    MonthTotalsFilter f = march("13");
    f.month = QStringLiteral("2026-07");
    f.group = QStringLiteral("A004");
    const ReportGrid g = readMonthTotals(customerMonthTotals(), f).grid();
    ASSERT_TRUE(g.ok);
    // July with group A004 has no vouchers, yet the grid still ends with the labelled total row.
    // Its first figure column, index 2 after the two name columns, is 0, and dataRows does not
    // count that row.
    ASSERT_EQ(g.rows.size(), 1u);
    EXPECT_EQ(g.rows[0].at(0), QStringLiteral("[합계]"));
    EXPECT_EQ(g.rows[0].at(2), QStringLiteral("0"));
    EXPECT_EQ(g.dataRows, 0);
}

TEST_F(MonthTotalsTest, AFailedReadGivesNoRowAndNoPrint)
{
    // Renaming the table makes the read fail. No assertion stands between here and the rename
    // back, so the table is restored before the test ends.
    run({"ALTER TABLE CT RENAME TO CT_AWAY"});
    const ReportGrid g = readMonthTotals(customerMonthTotals(), march("13")).grid();
    EXPECT_FALSE(g.ok);
    EXPECT_FALSE(g.error.isEmpty());
    EXPECT_TRUE(g.rows.empty());
    // The print of the same filter fails as well, and it carries its own error rather than an
    // empty layout.
    const preview::ReportPrint p = monthTotalsPrint(customerMonthTotals(), march("13"), QStringLiteral("월별"));
    EXPECT_FALSE(p.ready());
    EXPECT_FALSE(p.error.isEmpty());
    run({"ALTER TABLE CT_AWAY RENAME TO CT"});
}

TEST_F(MonthTotalsTest, PrintsFillTheirLayoutsAndLabels)
{
    // The company name set on the session is the one that appears in the Section3 lblRctname
    // caption.
    session->gComName = QStringLiteral("(주)할베인상사");
    MonthTotalsFilter f = march("23");
    f.group = QStringLiteral("A003");
    f.groupName = QStringLiteral("매입처");
    // A customer print for kind 23 with a group set. Month, group name and kind each land in their
    // own Section2 label, and the amount captions differ from those of the kind-13 product print
    // checked below.
    preview::ReportPrint p = monthTotalsPrint(customerMonthTotals(), f, QStringLiteral("월별매입현황(거래처별)"));
    ASSERT_TRUE(p.ready());
    const preview::BandedReport& r = p.report;
    EXPECT_EQ(r.name(), QStringLiteral("DR_REP_PE_01"));
    EXPECT_TRUE(r.landscape);
    EXPECT_EQ(r.title, QStringLiteral("월별매입현황(거래처별)"));
    const QString s2 = QStringLiteral("Section2");
    EXPECT_EQ(r.captionOf(s2, QStringLiteral("lblDate")), QStringLiteral("( 기준월 : 2026-03 월 )"));
    EXPECT_EQ(r.captionOf(s2, QStringLiteral("lblPGID")), QStringLiteral("PGID : DR_REP_PE_01"));
    EXPECT_EQ(r.captionOf(s2, QStringLiteral("lblCTG")), QStringLiteral("거래처분류: 매입처"));
    EXPECT_EQ(r.captionOf(s2, QStringLiteral("Label5")), QStringLiteral("입고금액"));
    EXPECT_EQ(r.captionOf(s2, QStringLiteral("Label14")), QStringLiteral("입고금액"));
    EXPECT_EQ(r.captionOf(QStringLiteral("Section3"), QStringLiteral("lblRctname")), QStringLiteral("(주)할베인상사"));
    // Only one customer of group A003 has kind-23 figures for the month; its name sits in COL12
    // and its figure in COL14.
    ASSERT_EQ(r.records().size(), 1u);
    EXPECT_EQ(r.records()[0].value(QStringLiteral("COL12")).toString(), QStringLiteral("다라유통"));
    EXPECT_EQ(r.records()[0].value(QStringLiteral("COL14")).toString(), QStringLiteral("20000"));

    preview::ReportPrint products = monthTotalsPrint(productMonthTotals(), march("13"), QStringLiteral("월별매출현황(품목별)"));
    ASSERT_TRUE(products.ready());
    EXPECT_EQ(products.report.name(), QStringLiteral("DR_REP_PE_02"));
    // With no group set, the group caption shows the whole-range wording instead of a group name.
    EXPECT_EQ(products.report.captionOf(s2, QStringLiteral("lblPRG")), QStringLiteral("품목분류: 전체"));
    EXPECT_EQ(products.report.captionOf(s2, QStringLiteral("Label5")), QStringLiteral("판매금액"));
    EXPECT_EQ(products.report.records()[0].value(QStringLiteral("sCOL0")).toString(), QStringLiteral("노트"));

    MonthTotalsFilter none = march("13");
    none.month = QStringLiteral("2027-03");
    // March 2027 has no vouchers. Unlike the grid, which still gives a zero total row, the print
    // is flagged empty and its notice is the shared nothing-to-print text.
    const preview::ReportPrint empty = monthTotalsPrint(customerMonthTotals(), none, QStringLiteral("월별"));
    EXPECT_TRUE(empty.empty);
    EXPECT_EQ(empty.notice().text, preview::kNothingToPrint);
}
