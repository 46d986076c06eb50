// The tax invoice issue ledger over the small book: the own company's invoices of a kind in a
// period with their total row, resident numbers masked in the grid and on the print, and the
// deletion that releases the invoice's lines.
#include "taxinvoices/IssueLedger.h"
#include "common/Formats.h"
#include "taxinvoices/UninvoicedLedger.h"

#include "LedgerBook.h"
#include "support/ReferenceFile.h"

using namespace taxinvoices;

namespace {

class IssueLedgerTest : public LedgerBookTest {
protected:
    // Sales (13) or purchases (23) from 2026-12-01 to 2026-12-05, optionally narrowed to one
    // customer code.
    static IssueFilter period(const QString& kind, const QString& customer = {})
    {
        return {kind, QStringLiteral("2026-12-01"), QStringLiteral("2026-12-05"), customer};
    }
};

TEST_F(IssueLedgerTest, ListsTheOwnCompanysInvoicesWithResidentNumbersMasked)
{
    QString out;
    // Each view's grid goes under its heading, followed by the print of all sales of the period as
    // the nine columns COL0 to COL8 of each record.
    const std::pair<QString, IssueFilter> views[] = {
        {QStringLiteral("sales"), period(QStringLiteral("13"))},
        {QStringLiteral("sales C003"), period(QStringLiteral("13"), QStringLiteral("C003"))},
        {QStringLiteral("purchases"), period(QStringLiteral("23"))}};
    appendViews(out, views, issueLedgerGrid);
    const preview::ReportPrint p = issueLedgerPrint(period(QStringLiteral("13")), QString());
    ASSERT_TRUE(p.error.isEmpty()) << p.error.toStdString();
    out += QStringLiteral("== print\n");
    for (const preview::ReportRecord& r : p.report.records()) {
        QStringList cols;
        for (int c = 0; c < 9; ++c)
            cols << r.value(QStringLiteral("COL") + QString::number(c)).toString();
        out += cols.join(QStringLiteral(" | ")) + QLatin1Char('\n');
    }
    expectMatchesReference(QStringLiteral("issue_ledger.txt"), out);
    // The resident numbers 900101-1234567 (TMA_M1) and 8001012345678 (TMB_NO) of the book must
    // leave no trace of their hidden digits anywhere in the grids or the print.
    EXPECT_FALSE(out.contains(QStringLiteral("1234567")));
    EXPECT_FALSE(out.contains(QStringLiteral("8001012345678")));
    EXPECT_EQ(p.report.title, QStringLiteral("계산서 발행 대장"));
    EXPECT_EQ(p.report.captionOf(QStringLiteral("Section2"), QStringLiteral("lblPGID")), QStringLiteral("PGID : DR_TM1"));
    EXPECT_EQ(p.report.captionOf(QStringLiteral("Section2"), QStringLiteral("lblCTName1")), QStringLiteral("전체"));
}

TEST_F(IssueLedgerTest, AnEmptyPeriodHasNoTotalRowAndNothingToPrint)
{
    IssueFilter f = period(QStringLiteral("13"));
    // A one-day period in 2027 has no invoice, so the grid has not even a total row and the print
    // reports itself empty.
    f.from = f.to = QStringLiteral("2027-01-01");
    const hv::ReportGrid g = issueLedgerGrid(f);
    ASSERT_TRUE(g.ok);
    EXPECT_TRUE(g.rows.empty());
    EXPECT_TRUE(issueLedgerPrint(f, QString()).empty);
    EXPECT_EQ(FoundText(0), QStringLiteral("0 개의 자료를 찾았습니다."));
}

TEST_F(IssueLedgerTest, DeletingALinkedInvoiceReleasesItsLines)
{
    const QString id = QStringLiteral("20261205130001ADM1");
    // Invoice 20261205130001ADM1 marks the third line (공책) of voucher 20261201130001ADM. Deleting
    // it removes the TM row and clears every PS_TMID pointing at it, so that line is listed again
    // as uninvoiced for C001.
    ASSERT_TRUE(deleteInvoice(id));
    EXPECT_EQ(company.scalar(QStringLiteral("SELECT COUNT(*) FROM TM WHERE TM_ID = ?"), {id}), QStringLiteral("0"));
    EXPECT_EQ(company.scalar(QStringLiteral("SELECT COUNT(*) FROM PS WHERE PS_TMID = ?"), {id}), QStringLiteral("0"));
    const hv::ReportGrid lines = uninvoicedLinesGrid(QStringLiteral("13"), QStringLiteral("C001"),
                                                     QStringLiteral("2026-12-01"), QStringLiteral("2026-12-05"), {});
    ASSERT_TRUE(lines.ok);
    bool back = false;
    for (const QStringList& l : lines.rows)
        back = back || (l.at(LPeId) == QLatin1String("20261201130001ADM") && l.at(LNo) == QLatin1String("3"));
    EXPECT_TRUE(back);
    // The purchase invoice's line keeps its mark.
    EXPECT_EQ(company.scalar(QStringLiteral("SELECT COUNT(*) FROM PS WHERE PS_TMID = '20261205230001ADM1'")),
              QStringLiteral("1"));
}

TEST_F(IssueLedgerTest, AFailedDeletionKeepsTheInvoiceAndItsLinesMarked)
{
    // The trigger aborts every delete on TM, so deleteInvoice must return false with the database
    // message and leave the invoice and its line marks as they were. The release of lines does not
    // outlive a failed delete.
    ASSERT_TRUE(company.exec(QStringLiteral(
        "CREATE TRIGGER KEEP_TM BEFORE DELETE ON TM BEGIN SELECT RAISE(ABORT, 'kept'); END")));
    const QString id = QStringLiteral("20261205130001ADM1");
    QString error;
    EXPECT_FALSE(deleteInvoice(id, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("kept"))) << error.toStdString();
    EXPECT_EQ(company.scalar(QStringLiteral("SELECT COUNT(*) FROM TM WHERE TM_ID = ?"), {id}), QStringLiteral("1"));
    EXPECT_EQ(company.scalar(QStringLiteral("SELECT COUNT(*) FROM PS WHERE PS_TMID = ?"), {id}), QStringLiteral("1"));
}

TEST_F(IssueLedgerTest, TickedRowsGiveTheirIdsAndTheTotalRowIsNoInvoice)
{
    const hv::ReportGrid g = issueLedgerGrid(period(QStringLiteral("13")));
    ASSERT_TRUE(g.ok);
    LedgerRows rows = g.rows;
    // Of the period's sales only the own company's three invoices 130001 to 130003 count. The one
    // of company 9999 and the one of 2026-11-30 fall out, and the total row is added: four rows.
    ASSERT_EQ(rows.size(), 4u);
    // A tick of -1 on the second row yields its id, while the total row gives no id even with its
    // selection set to 1.
    rows[1][ISel] = QStringLiteral("-1");
    rows[3][ISel] = QStringLiteral("1");
    EXPECT_EQ(tickedInvoiceIds(rows), QStringList({QStringLiteral("20261205130002ADM1")}));
    EXPECT_EQ(deleteQuestion(QStringLiteral("X")).text, QStringLiteral("[X] 을 삭제하시겠습니까?    "));
}

TEST(IssueLedgerTexts, MaskedIdsAndResidentNumbers)
{
    // Ids of 18 characters are shown as 8, 2, 4 and 4 characters joined by dashes, and
    // invoiceIdOfText removes the dashes again; a shorter text stays as it is.
    EXPECT_EQ(maskedInvoiceId(QStringLiteral("20261205130001ADM1")), QStringLiteral("20261205-13-0001-ADM1"));
    EXPECT_EQ(invoiceIdOfText(QStringLiteral("20261205-13-0001-ADM1")), QStringLiteral("20261205130001ADM1"));
    EXPECT_EQ(maskedInvoiceId(QStringLiteral("TMID")), QStringLiteral("TMID"));
    // A 13-digit resident number, with or without its dash and inside other text, keeps its first
    // seven digits and has the last six starred. 10-digit business numbers, a 14-digit run and
    // 000-00-00000 stay unchanged.
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"900101-1234567", "900101-1******"},
        {"9001011234567", "900101-1******"},
        {"주민 900101-2234567 홍", "주민 900101-2****** 홍"},
        {"222-33-34445", "222-33-34445"},
        {"2223334445", "2223334445"},
        {"90010112345678", "90010112345678"},
        {"000-00-00000", "000-00-00000"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(maskResidentNumbers(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

}  // namespace
