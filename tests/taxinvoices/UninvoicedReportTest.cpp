// The uninvoiced voucher-line report over the small book: one row per uninvoiced line (look-alike
// lines twice, a blank mark counts as none), the grand total, and its print.
#include "taxinvoices/UninvoicedReport.h"

#include "LedgerBook.h"
#include "support/ReferenceFile.h"

using namespace taxinvoices;

namespace {

class UninvoicedReportTest : public LedgerBookTest {
protected:
    // An empty customer means every customer of the kind, and the views below label kind 13 as
    // sales and kind 23 as purchases.
    static UninvoicedFilter period(const QString& kind, const QString& customer = {})
    {
        return {kind, QStringLiteral("2026-12-01"), QStringLiteral("2026-12-05"), customer};
    }
};

TEST_F(UninvoicedReportTest, ListsEveryUninvoicedLineOnceWithTheGrandTotal)
{
    QString out;
    const std::pair<QString, UninvoicedFilter> views[] = {
        {QStringLiteral("sales"), period(QStringLiteral("13"))},
        {QStringLiteral("sales C002"), period(QStringLiteral("13"), QStringLiteral("C002"))},
        {QStringLiteral("purchases C002"), period(QStringLiteral("23"), QStringLiteral("C002"))},
        {QStringLiteral("purchases"), period(QStringLiteral("23"))}};
    // Each view is appended under its label and compared with the reference file as one text.
    appendViews(out, views, uninvoicedReportGrid);
    expectMatchesReference(QStringLiteral("uninvoiced_report.txt"), out);
}

TEST_F(UninvoicedReportTest, TwoLookAlikeLinesAreTwoRowsAndCountTwice)
{
    const hv::ReportGrid g = uninvoicedReportGrid(period(QStringLiteral("13"), QStringLiteral("C001")));
    ASSERT_TRUE(g.ok);
    const LedgerRows& rows = g.rows;
    int alike = 0;
    // This counts rows with voucher 20261201130001ADM in column 1 and 1000 in column 6. Two such
    // lines must stay two rows rather than being merged.
    for (const QStringList& r : rows)
        alike += r.value(1) == QLatin1String("20261201130001ADM") && r.value(6) == QLatin1String("1000") ? 1 : 0;
    EXPECT_EQ(alike, 2);
    // The last row is the grand total, with its label in column 2.
    EXPECT_EQ(rows.back().value(2), QStringLiteral("[총합계]"));
}

TEST_F(UninvoicedReportTest, AnEmptyPeriodHasNoRowsAndNothingToPrint)
{
    UninvoicedFilter f = period(QStringLiteral("13"));
    // A day with no lines gives an empty grid. The print then reports empty with no error, so the
    // caller can say there is nothing to print.
    f.from = f.to = QStringLiteral("2027-01-01");
    const hv::ReportGrid g = uninvoicedReportGrid(f);
    ASSERT_TRUE(g.ok);
    EXPECT_TRUE(g.rows.empty());
    const preview::ReportPrint p = uninvoicedReportPrint(f, QString());
    EXPECT_TRUE(p.error.isEmpty());
    EXPECT_TRUE(p.empty);
}

TEST_F(UninvoicedReportTest, ThePrintTakesTheLinesAndItsLabels)
{
    const preview::ReportPrint p = uninvoicedReportPrint(period(QStringLiteral("13")), QString());
    ASSERT_TRUE(p.error.isEmpty()) << p.error.toStdString();
    EXPECT_FALSE(p.empty);
    // The seven records are the period's sales lines. The window shows the same lines between a
    // header row and a total row.
    EXPECT_EQ(p.report.records().size(), 7u);
    // COL4 holds the payment word that paymentWord gives, here 외상.
    EXPECT_EQ(p.report.records().front().value(QStringLiteral("COL4")).toString(), QStringLiteral("외상"));
    EXPECT_TRUE(p.report.landscape);
    EXPECT_EQ(p.report.title, QStringLiteral("계산서 미처리 보고서"));
    // With no customer text passed, the customer label reads 전체. Passing text puts that text there
    // instead, as the C002 print below shows.
    EXPECT_EQ(p.report.captionOf(QStringLiteral("Section2"), QStringLiteral("lblCTName1")), QStringLiteral("전체"));
    EXPECT_EQ(p.report.captionOf(QStringLiteral("Section2"), QStringLiteral("lblPGID")), QStringLiteral("PGID : DR_TM2"));
    EXPECT_EQ(p.report.captionOf(QStringLiteral("Section2"), QStringLiteral("lblDate")),
              QStringLiteral("(발행일자 :2026-12-01 ~ 2026-12-05)"));
    EXPECT_EQ(p.report.captionOf(QStringLiteral("Section3"), QStringLiteral("lblRctname")), QStringLiteral("우리회사"));
    const preview::ReportPrint one = uninvoicedReportPrint(period(QStringLiteral("13"), QStringLiteral("C002")),
                                                  QStringLiteral("C002 다라상회"));
    EXPECT_EQ(one.report.records().size(), 1u);
    EXPECT_EQ(one.report.captionOf(QStringLiteral("Section2"), QStringLiteral("lblCTName1")),
              QStringLiteral("C002 다라상회"));
}

TEST(UninvoicedReportWords, PaymentTypes)
{
    EXPECT_EQ(paymentWord(QStringLiteral("0")), QStringLiteral("현금"));
    EXPECT_EQ(paymentWord(QStringLiteral("1")), QStringLiteral("외상"));
    EXPECT_EQ(paymentWord(QStringLiteral("2")), QStringLiteral("기타"));
    // Every code other than "0" and "1", including an empty one, gives 기타.
    EXPECT_EQ(paymentWord(QString()), QStringLiteral("기타"));
}

}  // namespace
