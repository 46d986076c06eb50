// The uninvoiced-lines ledger over the small book: its customers and their totals (a blank mark
// counts as uninvoiced, as in the stored view), a customer's lines, the sums of the ticked lines,
// the split of a total and the hand-over of exactly the ticked lines.
#include "support/TestSession.h"
#include "taxinvoices/UninvoicedLedger.h"

#include "LedgerBook.h"
#include "support/ReferenceFile.h"

using namespace taxinvoices;

namespace {

class UninvoicedLedgerTest : public LedgerBookTest {
protected:
    // Lists one customer's uninvoiced lines for kind 13 over 2026-12-01 to 2026-12-05. A failed
    // read fails the test, but the rows are still returned.
    LedgerRows lines(const QString& customer, const QString& remark = {})
    {
        const hv::ReportGrid g = uninvoicedLinesGrid(QStringLiteral("13"), customer, QStringLiteral("2026-12-01"),
                                                     QStringLiteral("2026-12-05"), remark);
        EXPECT_TRUE(g.ok);
        return g.rows;
    }
};

TEST_F(UninvoicedLedgerTest, CustomersAndLines)
{
    QString out;
    // Every grid is appended under its own heading to one text, and that text is compared whole
    // with the reference file, so any change in rows or their order shows up.
    hv::ReportGrid g = uninvoicedCustomersGrid(QStringLiteral("13"), {}, {}, {});
    ASSERT_TRUE(g.ok);
    out += QStringLiteral("== sales customers\n") + text(g.rows);
    g = uninvoicedCustomersGrid(QStringLiteral("13"), {}, {}, QStringLiteral("A003"));
    ASSERT_TRUE(g.ok);
    out += QStringLiteral("== group A003\n") + text(g.rows);
    // This searches the amount column for "902" while also filtering on group A002.
    g = uninvoicedCustomersGrid(QStringLiteral("13"), QStringLiteral("금액"), QStringLiteral("902"), QStringLiteral("A002"));
    ASSERT_TRUE(g.ok);
    out += QStringLiteral("== amount like 902, group A002\n") + text(g.rows);
    g = uninvoicedCustomersGrid(QStringLiteral("23"), {}, {}, {});
    ASSERT_TRUE(g.ok);
    out += QStringLiteral("== purchase customers\n") + text(g.rows);
    out += QStringLiteral("== lines C001\n") + text(lines(QStringLiteral("C001")));
    // The second remark choice changes what the remark column of the lines shows.
    out += QStringLiteral("== lines C001, remark memo field: unit price\n") +
           text(lines(QStringLiteral("C001"), remarkChoices().at(1)));
    expectMatchesReference(QStringLiteral("uninvoiced_ledger.txt"), out);
}

TEST_F(UninvoicedLedgerTest, TheStoredViewCountsABlankMarkAsUninvoicedToo)
{
    const hv::ReportGrid g = uninvoicedCustomersGrid(QStringLiteral("13"), {}, {}, {});
    ASSERT_TRUE(g.ok);
    // Each customer's total (column 2) must equal TOT in the stored view TMS13 for that code
    // (column 0), so the grid and the view treat a blank mark alike.
    for (const QStringList& r : g.rows)
        EXPECT_EQ(company.scalar(QStringLiteral("SELECT TOT FROM TMS13 WHERE TMS_CTCODE = ?"), {r.at(0)}), r.at(2))
            << r.at(0).toStdString();
}

TEST_F(UninvoicedLedgerTest, ASearchTextWithAQuoteIsOnlyText)
{
    // A quote in the typed text must neither break the query nor match anything: the read succeeds
    // and finds no rows.
    const hv::ReportGrid g = uninvoicedCustomersGrid(QStringLiteral("13"), QStringLiteral("거래처"), QStringLiteral("가'"), {});
    ASSERT_TRUE(g.ok) << g.error.toStdString();
    EXPECT_TRUE(g.rows.empty());
}

TEST_F(UninvoicedLedgerTest, WildcardsInASearchTextAreOnlyText)
{
    // % and _ are LIKE wildcards, and typed as text they must match nothing in the book, under
    // both the customer heading and the amount heading.
    for (const char* typed : {"%", "_", "0%"}) {
        for (const QString& heading : {QStringLiteral("거래처"), QStringLiteral("금액")}) {
            const hv::ReportGrid g = uninvoicedCustomersGrid(QStringLiteral("13"), heading, QString::fromUtf8(typed), {});
            ASSERT_TRUE(g.ok);
            EXPECT_TRUE(g.rows.empty()) << typed;
        }
    }
}

TEST_F(UninvoicedLedgerTest, TickedLinesAreSummedAndHandedOverExactly)
{
    LedgerRows rows = lines(QStringLiteral("C001"));
    ASSERT_GE(rows.size(), 3u);
    // With nothing ticked, the hand-over is not ready and asks the user to choose lines.
    const LedgerHandOver none = handOverTicked(QStringLiteral("13"), QStringLiteral("C001"), rows, false);
    EXPECT_FALSE(none.ready);
    EXPECT_EQ(none.notice.text, QStringLiteral("계산서처리할 자료를 선택하세요."));
    EXPECT_EQ(none.notice.icon, hv::MsgIcon::Question);

    rows[0][LSel] = kTicked;
    rows[2][LSel] = kTicked;
    // Rows 0 and 2 are ticked, giving 3000 supply and 300 VAT. totalLabel formats their sum 3300
    // with a grouping comma and a trailing space.
    const TickedSums s = tickedSums(rows);
    EXPECT_EQ(s.supply, QStringLiteral("3000"));
    EXPECT_EQ(s.vat, QStringLiteral("300"));
    EXPECT_EQ(totalLabel(s), QStringLiteral("3,300 "));

    const LedgerHandOver h = handOverTicked(QStringLiteral("13"), QStringLiteral("C001"), rows, false);
    ASSERT_TRUE(h.ready);
    EXPECT_TRUE(h.salesWindow);
    EXPECT_EQ(h.lineKeys, QStringList({QStringLiteral("PEID"), QStringLiteral("20261201130001ADM1"),
                                       QStringLiteral("20261201130001ADM4")}));
    EXPECT_EQ(h.CTCODE, QStringLiteral("C001"));
    EXPECT_EQ(h.TMAMT, QStringLiteral("3,000 "));
    EXPECT_EQ(h.TMTAX, QStringLiteral("300 "));
    EXPECT_EQ(h.TMGU, QStringLiteral("TMS"));

    session->gVATRate = QStringLiteral("10");
    // With the by-total flag and kind 23, the hand-over is for the purchase window. The total 3300
    // is split at gVATRate 10 into plain 3000 and 300, and the rate is cleared afterwards for the
    // other tests.
    const LedgerHandOver byTotal = handOverTicked(QStringLiteral("23"), QStringLiteral("C001"), rows, true);
    EXPECT_FALSE(byTotal.salesWindow);
    EXPECT_EQ(byTotal.TMAMT, QStringLiteral("3000"));
    EXPECT_EQ(byTotal.TMTAX, QStringLiteral("300"));
    session->gVATRate.clear();
}

// In every case supply + VAT equals the total, e.g. 1000 at rate 10 gives 909 + 91 and -1000 gives
// -909 + -91, and a rate of 0 puts the whole total in supply.
TEST(UninvoicedLedgerSplit, TotalsSplitAtTheRateHalvesAwayFromZero)
{
    // Amounts and VAT of one decimal: a total with a decimal keeps it in the VAT.
    const int savedDecimals[2] = {session->gAmtDecimals, session->gVATDecimals};
    // The session is shared with other tests, so both decimal settings are saved here and restored
    // at the end. Only EXPECT checks come before the restore, so a failed check cannot skip it.
    session->gAmtDecimals = session->gVATDecimals = 1;
    const struct {
        const char* total;
        const char* rate;
        const char* supply;
        const char* vat;
    } cases[] = {
        {"110000", "10", "100000", "10000"}, {"1000", "10", "909", "91"},  {"5", "10", "5", "0"},
        {"1234567", "10", "1122334", "112233"}, {"0", "10", "0", "0"},     {"-1000", "10", "-909", "-91"},
        {"11", "10", "10", "1"},              {"1000", "0", "1000", "0"},   {"16.5", "10", "15", "1.5"},
        {"999999999999", "10", "909090909090", "90909090909"},
    };
    for (const auto& c : cases) {
        const SplitAmounts s = splitTotal(QString::fromLatin1(c.total), QString::fromLatin1(c.rate));
        EXPECT_EQ(s.supply, QString::fromLatin1(c.supply)) << c.total;
        EXPECT_EQ(s.vat, QString::fromLatin1(c.vat)) << c.total;
    }
    // Whole VAT: the supply value takes the decimal, supply + VAT stays the total.
    session->gVATDecimals = 0;
    const SplitAmounts whole = splitTotal(QStringLiteral("16.5"), QStringLiteral("10"));
    EXPECT_EQ(whole.supply, QStringLiteral("14.5"));
    EXPECT_EQ(whole.vat, QStringLiteral("2"));
    session->gAmtDecimals = savedDecimals[0];
    session->gVATDecimals = savedDecimals[1];
}

}  // namespace
