// The six-way summary over the small analysis book: every tab's grid against its reference, the
// switches that narrow or change it, and the prints, the by-day one as a recorded printout.
#include "analysis/SalesSummary.h"

#include "platform/RecordingPrinter.h"
#include "support/AnalysisBook.h"
#include "support/ReferenceFile.h"

using namespace analysis;

namespace {

class SalesSummaryTest : public AnalysisBook {
protected:
    // Builds a filter for 1 to 31 March 2026 with the given kind code, "13" unless a case passes
    // another such as "23". Each call returns a new filter, so a case can change fields without
    // touching the others.
    static SummaryFilter march(const char* kind = "13")
    {
        SummaryFilter f;
        f.kind = QString::fromLatin1(kind);
        f.from = QStringLiteral("2026-03-01");
        f.to = QStringLiteral("2026-03-31");
        return f;
    }
    // Renders a tab as "rows N" followed by the grid's CSV, so the reference checks the data-row
    // count as well as the cells. A failed read is reported with its error text, and its grid is
    // still rendered, so the comparison fails too.
    static QString gridText(SummaryTab tab, const SummaryFilter& f)
    {
        const ReportGrid g = summaryGrid(tab, f);
        EXPECT_TRUE(g.ok) << g.error.toStdString();
        QString out = QStringLiteral("rows %1\n").arg(g.dataRows);
        return out + csvOf(g, {});
    }
};

}  // namespace

// Every case is appended under a "== name" header and the whole text is compared once against
// summary.csv. Adding, removing or reordering a case changes that reference.
TEST_F(SalesSummaryTest, EveryTabAsItsReference)
{
    // Both variants start from march() and change one field, so each differs from the plain March
    // filter only in what its name says.
    SummaryFilter withTax = march();
    withTax.withTax = true;
    SummaryFilter classB001 = march();
    classB001.classCode = QStringLiteral("B001");
    const struct {
        const char* name;
        SummaryTab tab;
        SummaryFilter filter;
    } cases[] = {
        {"by class", SummaryTab::ByClass, march()},
        {"by class with VAT", SummaryTab::ByClass, withTax},
        {"by staff", SummaryTab::ByStaff, march()},
        {"by class and customer", SummaryTab::ByClassCustomer, march()},
        {"by customer and class", SummaryTab::ByCustomerClass, march()},
        {"by customer and product", SummaryTab::ByCustomerProduct, march()},
        {"by day", SummaryTab::ByDay, march()},
        {"by class B001", SummaryTab::ByClass, classB001},
        {"by day whatever the class", SummaryTab::ByDay, classB001},
        {"purchases by staff", SummaryTab::ByStaff, march("23")},
    };
    QString out;
    for (const auto& c : cases)
        out += QStringLiteral("== ") + QString::fromLatin1(c.name) + QLatin1Char('\n') + gridText(c.tab, c.filter);
    expectMatchesReference(QStringLiteral("summary.csv"), out);
}

// Each customer text is counted by the customer groups left in the ByCustomerClass grid. "%" finds
// one customer and "_" none, so both are matched as the characters themselves. The quote still
// reads ok, and an empty text keeps all four customers.
TEST_F(SalesSummaryTest, CustomerTextIsAPatternOfItsOwnCharacters)
{
    const struct {
        const char* text;
        qint64 customers;
    } cases[] = {{"가나", 2}, {"%", 1}, {"_", 0}, {"'", 0}, {"없는", 1}, {"", 4}};
    for (const auto& c : cases) {
        SummaryFilter f = march();
        f.customerText = QString::fromUtf8(c.text);
        const ReportGrid g = summaryGrid(SummaryTab::ByCustomerClass, f);
        ASSERT_TRUE(g.ok) << c.text;
        qint64 groups = 0;
        for (const QStringList& r : g.rows)
            groups += r.at(1).startsWith(QStringLiteral("[분류] ")) ? 1 : 0;
        EXPECT_EQ(groups, c.customers) << c.text;
    }
}

// A period with no lines must read ok and give no rows at all, not even total rows. The loop casts
// 0 to 5 to SummaryTab, so it relies on the six tabs holding those values.
TEST_F(SalesSummaryTest, NoLinesGiveNoTotalRowsAndAFailedReadNoRows)
{
    SummaryFilter none = march();
    none.from = QStringLiteral("2027-01-01");
    none.to = QStringLiteral("2027-01-31");
    for (int t = 0; t < 6; ++t) {
        const ReportGrid g = summaryGrid(static_cast<SummaryTab>(t), none);
        EXPECT_TRUE(g.ok);
        EXPECT_TRUE(g.rows.empty()) << t;
    }
    // Renaming PS makes the read fail: the grid has ok false and no rows, and the print of the
    // same tab carries an error. Only EXPECT checks sit between the two renames, so the table is
    // always renamed back.
    run({"ALTER TABLE PS RENAME TO PS_AWAY"});
    const ReportGrid failed = summaryGrid(SummaryTab::ByClass, march());
    EXPECT_FALSE(failed.ok);
    EXPECT_TRUE(failed.rows.empty());
    EXPECT_FALSE(summaryPrint(SummaryTab::ByClass, march(), QStringLiteral("영업 집계현황")).error.isEmpty());
    run({"ALTER TABLE PS_AWAY RENAME TO PS"});
}

// For each group print, every child must share its parent's COL0. The parent's pCOL2 and pCOL3
// must equal the Decimal sums of the children's COL2 and COL3, compared as text. The layout name,
// title and Section2 captions are checked for each tab.
TEST_F(SalesSummaryTest, GroupPrintsSumTheRowsTheyHold)
{
    const struct {
        SummaryTab tab;
        const char* kind;
        const char* title;
        const char* label1;
        const char* label2;
    } cases[] = {
        {SummaryTab::ByClass, "13", "영업 집계현황(품목분류별)", "품목", "분류"},
        {SummaryTab::ByClassCustomer, "13", "품목분류별(거래처) 판매", "거래처", "분류"},
        {SummaryTab::ByCustomerClass, "23", "거래처별(품목분류) 구매", "품목분류", "거래처"},
        {SummaryTab::ByCustomerProduct, "13", "거래처별(품목집계) 판매", "품목명", "거래처"},
    };
    for (const auto& c : cases) {
        const SummaryFilter f = march(c.kind);
        const preview::ReportPrint p = summaryPrint(c.tab, f, QStringLiteral("영업 집계현황"));
        ASSERT_TRUE(p.ready()) << c.title;
        const preview::BandedReport& r = p.report;
        EXPECT_EQ(r.name(), QStringLiteral("DR_REP_PE_03_01"));
        EXPECT_EQ(r.title, QString::fromUtf8(c.title));
        EXPECT_EQ(r.captionOf(QStringLiteral("Section2"), QStringLiteral("Label1")), QString::fromUtf8(c.label1));
        EXPECT_EQ(r.captionOf(QStringLiteral("Section2"), QStringLiteral("Label2")), QString::fromUtf8(c.label2));
        EXPECT_EQ(r.captionOf(QStringLiteral("Section2"), QStringLiteral("lblKind")), QStringLiteral("분류 : 전체 "));
        for (const preview::ReportRecord& parent : r.records()) {
            // The sums start afresh for each parent, so each parent is checked only against its
            // own children.
            Decimal q, a;
            for (const preview::ReportRecord& child : parent.children) {
                EXPECT_EQ(child.value(QStringLiteral("COL0")), parent.value(QStringLiteral("pCOL0")));
                q += Decimal::value(child.value(QStringLiteral("COL2")).toString());
                a += Decimal::value(child.value(QStringLiteral("COL3")).toString());
            }
            EXPECT_EQ(q.toText(), parent.value(QStringLiteral("pCOL2")).toString()) << c.title;
            EXPECT_EQ(a.toText(), parent.value(QStringLiteral("pCOL3")).toString()) << c.title;
        }
    }
    // A row whose quantities sum to nothing has no average price.
    const preview::ReportPrint p = summaryPrint(SummaryTab::ByCustomerClass, march(), QStringLiteral("영업 집계현황"));
    bool seen = false;
    for (const preview::ReportRecord& parent : p.report.records()) {
        // Only the group of the customer "마바%상회" is examined. Its one child has quantity 0 and
        // amount 4000, and COL4 must be empty rather than a division by zero.
        if (parent.value(QStringLiteral("pCOL1")).toString() != QStringLiteral("마바%상회"))
            continue;
        ASSERT_EQ(parent.children.size(), 1u);
        EXPECT_EQ(parent.children[0].value(QStringLiteral("COL2")).toString(), QStringLiteral("0"));
        EXPECT_EQ(parent.children[0].value(QStringLiteral("COL3")).toString(), QStringLiteral("4000"));
        EXPECT_TRUE(parent.children[0].value(QStringLiteral("COL4")).toString().isEmpty());
        seen = true;
    }
    // Fails if that customer's group was never reached, so the checks above cannot pass by
    // skipping it.
    EXPECT_TRUE(seen);
}

// The by-day print is flat, with no group levels and no kind caption even though a class is set.
// Its recorded printout is compared against summary_by_day_print.txt. The by-staff print is then
// checked for its own layout and title.
TEST_F(SalesSummaryTest, ByDayPrintsFlatWithItsSums)
{
    SummaryFilter f = march();
    f.classCode = QStringLiteral("B001");
    f.className = QStringLiteral("상품");
    // The company name is fixed so the recorded printout does not depend on the session it
    // inherits.
    session->gComName = QStringLiteral("(주)할베인상사");
    preview::ReportPrint p = summaryPrint(SummaryTab::ByDay, f, QStringLiteral("영업 집계현황"));
    ASSERT_TRUE(p.ready());
    EXPECT_EQ(p.report.name(), QStringLiteral("DR_REP_PE_03_03"));
    EXPECT_EQ(p.report.layout().groupLevels(), 0);
    EXPECT_TRUE(p.report.captionOf(QStringLiteral("Section2"), QStringLiteral("lblKind")).isEmpty());
    // The print time is fixed so the printout text is the same on every run.
    p.report.printedAt = QDateTime(QDate(2026, 4, 1), QTime(9, 0));
    hv::RecordingPrinter printer;
    ASSERT_TRUE(p.report.print(printer));
    expectMatchesReference(QStringLiteral("summary_by_day_print.txt"), printer.text());

    const preview::ReportPrint staff = summaryPrint(SummaryTab::ByStaff, march(), QStringLiteral("영업 집계현황"));
    ASSERT_TRUE(staff.ready());
    EXPECT_EQ(staff.report.name(), QStringLiteral("DR_REP_PE_03_02"));
    EXPECT_EQ(staff.report.title, QStringLiteral("영업 집계현황(담당자별)"));
}
