/*
 * Prints statements with printDrawnStatement onto a recording printer and checks the recorded
 * command lines. It covers the form, the 45-line page breaks with their marks, slot and number
 * positions, copies and their titles, the balance block and its masking, text fitting, line sums,
 * zero amounts and a failing printer. Helpers fix the settings and the clock, record one run,
 * split its lines into pages and find the text at a position. The last test drives Print_Cells
 * directly.
 */
#include "printing/DrawnStatement.h"

#include "printing/RecordedPages.h"
#include "printing/StatementSample.h"
#include "platform/CodePage.h"
#include "platform/RecordingPrinter.h"
#include "support/ReferenceFile.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace printing;

namespace {

// A fixed print time returned by every run's clock, so the printed date line is the same on each
// run and matches the references.
const QDateTime kPrinted(QDate(2026, 12, 12), QTime(9, 5, 7));

// With no extra copies a run prints a single copy.
StatementSettings settings(int extraCopies = 0)
{
    StatementSettings s;
    s.title = QStringLiteral("거 래 명 세 표");
    s.extraCopies = extraCopies;
    s.clock = [] { return kPrinted; };
    return s;
}

// Records one print and returns its lines. A failed result fails the calling test with its error,
// but the lines still come back. Copies go out as separate jobs unless told otherwise.
QStringList record(const StatementLayout& layout, const StatementInput& in, const StatementSettings& s,
                   CopyJobs jobs = CopyJobs::Separate)
{
    hv::RecordingPrinter p;
    const StatementPrintResult r = printDrawnStatement(p, layout, in, s, jobs);
    EXPECT_TRUE(r.ok) << r.error.toStdString();
    return p.lines();
}

// The exact recorded line for a text at a position, for whole-line contains checks.
QString textAt(int x, int y, const QString& text)
{
    return QStringLiteral("TEXT %1,%2 '%3'").arg(x).arg(y).arg(text);
}

// The recorded lines split into pages (NEWPAGE and ENDDOC end a page).
std::vector<QStringList> pages(const QStringList& lines)
{
    // Starts with one open page and opens another at each NEWPAGE or ENDDOC, then drops the empty
    // page a final ENDDOC leaves: "A, NEWPAGE, B, ENDDOC" gives the pages [A] and [B].
    std::vector<QStringList> out(1);
    for (const QString& l : lines) {
        if (l == QLatin1String("NEWPAGE") || l == QLatin1String("ENDDOC")) {
            out.push_back({});
            continue;
        }
        out.back() << l;
    }
    if (out.back().isEmpty())
        out.pop_back();
    return out;
}

// The text printed at (x, y) on a page, or a null string.
QString printedAt(const QStringList& page, int x, int y)
{
    // Only the first TEXT line at the position counts; the null result on no match lets tests
    // check absence with isNull.
    const QString head = QStringLiteral("TEXT %1,%2 '").arg(x).arg(y);
    for (const QString& l : page) {
        if (l.startsWith(head))
            return l.mid(head.size()).chopped(1);
    }
    return QString();
}

}  // namespace

TEST(DrawnStatementTest, OnePageOfLayoutAMatchesItsReference)
{
    // The joined lines end with a newline so they compare against the reference file whole.
    expectMatchesReference(QStringLiteral("layout_a_three_lines.txt"),
                           record(StatementLayoutA(), voucher(3), settings()).join(QLatin1Char('\n')) + '\n');
}

TEST(DrawnStatementTest, NinePointItemsMatchTheirReference)
{
    expectMatchesReference(QStringLiteral("layout_a9_three_lines.txt"),
                           record(StatementLayoutA9(), voucher(3), settings()).join(QLatin1Char('\n')) + '\n');
}

TEST(DrawnStatementTest, TheFormIsTheFrameThenItsRulesOnEveryPage)
{
    // 46 lines need two pages, and each page must repeat the same 49 frame and rule lines, with
    // the thick frame box first.
    const auto ps = pages(record(StatementLayoutA(), voucher(46), settings()));
    ASSERT_EQ(ps.size(), 2u);
    for (const QStringList& page : ps) {
        const QStringList drawn = page.filter(QRegularExpression(QStringLiteral("^(BOX|LINE) ")));
        ASSERT_EQ(drawn.size(), 49);
        EXPECT_EQ(drawn[0], QStringLiteral("BOX 400,566-11056,15629 W8"));
        EXPECT_EQ(drawn[1], QStringLiteral("LINE 8097,566-8097,1530 W1"));
        EXPECT_EQ(drawn[37], QStringLiteral("LINE 8259,3360-8259,15629 W1"));
        EXPECT_EQ(drawn[48], QStringLiteral("LINE 7050,15089-7050,15629 W1"));
        // The form comes before any text of its page.
        EXPECT_LT(page.indexOf(drawn[48]), page.indexOf(QRegularExpression(QStringLiteral("^TEXT .*"))));
    }
}

TEST(DrawnStatementTest, PagesBreakAfter45LinesWithTheContinuationMark)
{
    struct Case {
        int lines;
        int pages;
        bool endMark;  // the last page closes its items with the end mark
    };
    // Counts that fill the last page exactly (45 and 90) print no end mark; 1, 46 and 91 do.
    for (const Case c : {Case{1, 1, true}, Case{45, 1, false}, Case{46, 2, true}, Case{90, 2, false},
                         Case{91, 3, true}}) {
        SCOPED_TRACE(c.lines);
        const auto ps = pages(record(StatementLayoutA(), voucher(c.lines), settings()));
        ASSERT_EQ(static_cast<int>(ps.size()), c.pages);
        for (int p = 0; p < c.pages; ++p) {
            const QStringList& page = ps[static_cast<size_t>(p)];
            const bool last = p == c.pages - 1;
            // Every page but the last carries the continuation mark at (4800, 15260); the last
            // page has the total label at (5000, 15260) instead.
            EXPECT_EQ(printedAt(page, 4800, 15260) == QStringLiteral("차면계속"), !last);
            EXPECT_EQ(printedAt(page, 5000, 15260) == QStringLiteral("계"), last);
            // Each page is numbered as its position over the page count.
            EXPECT_EQ(printedAt(page, 10200, 15700), QStringLiteral("- %1 / %2 -").arg(p + 1).arg(c.pages));
            // The totals, memo and discount belong to the last page.
            EXPECT_EQ(printedAt(page, 1260, 14750).isNull(), !last);
            EXPECT_EQ(printedAt(page, 6062, 15260).isNull(), !last);
            // Slot 1 holds the first line of the page's block of 45.
            const QString first = printedAt(page, 800, 3700);
            // Page p starts with item 45p + 1, so the second page starts with item 46.
            EXPECT_EQ(first, QStringLiteral("볼펜%1").arg(45 * p + 1));
            // The end mark stands in the slot after the page's last line, k = (lines − 1) mod 45 +
            // 1 counted from 0, at 3700 + 240k, and 20 lower from slot index 29 on. With 46 lines,
            // one line is left on page two and the mark goes to 3940.
            EXPECT_EQ(page.contains(textAt(4100, 3700 + 240 * ((c.lines - 1) % 45 + 1) +
                                                       ((c.lines - 1) % 45 + 1 >= 29 ? 20 : 0),
                                           QString::fromUtf8(kEndOfItemsMark))),
                      last && c.endMark);
        }
        // Counts pages that both select the bold 9-point font and print the continuation mark;
        // that must be every page but the last.
        const int continuing = static_cast<int>(std::count_if(ps.begin(), ps.end(), [](const QStringList& p) {
            return p.contains(QStringLiteral("FONT 굴림체 9 B")) && !printedAt(p, 4800, 15260).isNull();
        }));
        EXPECT_EQ(continuing, c.pages - 1);
    }
}

TEST(DrawnStatementTest, ItemSlotsAndRunningNumbersStandWhereTheLayoutPutsThem)
{
    // 100 lines give pages of 45, 45 and 10. Slot n is at 3700 + 240(n − 1), plus 20 from the 30th
    // slot, so item 30 is at 10680 and item 45 at 14280.
    const QStringList lines = record(StatementLayoutA(), voucher(100), settings());
    const auto ps = pages(lines);
    ASSERT_EQ(ps.size(), 3u);
    // Running numbers move left as they gain digits: 450 for one digit, 410 for two and 390 for
    // three on layout A.
    EXPECT_TRUE(ps[0].contains(textAt(450, 5620, QStringLiteral(" 9 "))));
    EXPECT_TRUE(ps[0].contains(textAt(410, 5860, QStringLiteral(" 10 "))));
    EXPECT_TRUE(ps[0].contains(textAt(800, 10420, QStringLiteral("볼펜29"))));
    EXPECT_TRUE(ps[0].contains(textAt(800, 10680, QStringLiteral("볼펜30"))));
    EXPECT_TRUE(ps[0].contains(textAt(800, 14280, QStringLiteral("볼펜45"))));
    EXPECT_TRUE(ps[2].contains(textAt(390, 5860, QStringLiteral(" 100 "))));
    EXPECT_TRUE(ps[0].contains(QStringLiteral("TEXT 500,15700 'PRINT DATE : 2026-12-12 09:05:07'")));

    // The 9-point layout puts the same numbers 20 further left.
    const auto ps9 = pages(record(StatementLayoutA9(), voucher(100), settings()));
    EXPECT_TRUE(ps9[0].contains(textAt(430, 5620, QStringLiteral(" 9 "))));
    EXPECT_TRUE(ps9[0].contains(textAt(390, 5860, QStringLiteral(" 10 "))));
    EXPECT_TRUE(ps9[2].contains(textAt(370, 5860, QStringLiteral(" 100 "))));
    // The 9-point end mark is bold.
    const qsizetype mark = ps9[2].indexOf(textAt(4100, 6100, QString::fromUtf8(kEndOfItemsMark)));
    ASSERT_GT(mark, 0);
    EXPECT_EQ(ps9[2][mark - 1], QStringLiteral("FONT 굴림체 9 B"));
}

TEST(DrawnStatementTest, CopiesFollowTheCopiesSettingWithTheirTitles)
{
    struct Case {
        int extraCopies;
        QStringList titles;
    };
    // No extra copy prints one copy with an empty subtitle; past the fourth subtitle the last one
    // repeats.
    const Case cases[] = {
        {0, {""}},
        {1, {"(공급자용)", "(공급받는자용)"}},
        {2, {"(공급자용)", "(공급받는자용)", "(인수증)"}},
        {4, {"(공급자용)", "(공급받는자용)", "(인수증)", "(출고증)", "(출고증)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extraCopies);
        // 46 lines make each copy two pages.
        const QStringList lines = record(StatementLayoutA(), voucher(46), settings(c.extraCopies));
        // Every copy is a job of its own, two pages each.
        EXPECT_EQ(lines.count(QStringLiteral("ENDDOC")), c.titles.size());
        EXPECT_EQ(lines.count(QStringLiteral("NEWPAGE")), c.titles.size());
        QStringList titles;
        for (const QStringList& page : pages(lines)) {
            // A copy's first page is one that has the title and a page number starting "- 1"; its
            // subtitle is read at (5000, 863).
            if (page.contains(QStringLiteral("TEXT 2414,833 '거 래 명 세 표'")) && printedAt(page, 10200, 15700).startsWith("- 1"))
                titles << printedAt(page, 5000, 863);
        }
        EXPECT_EQ(titles, c.titles);
    }
}

TEST(DrawnStatementTest, CopiesIntoOneDocumentFollowEachOther)
{
    // Two one-page copies in one document give a single ENDDOC, with one NEWPAGE between them.
    const QStringList lines = record(StatementLayoutA(), voucher(3), settings(1), CopyJobs::OneDocument);
    EXPECT_EQ(lines.count(QStringLiteral("ENDDOC")), 1);
    EXPECT_EQ(lines.count(QStringLiteral("NEWPAGE")), 1);
}

TEST(DrawnStatementTest, BalanceBlockWorksOutSalesAndThePreviousBalance)
{
    // A 110,000 total less a 10,000 discount gives sales of 100,000. With the current balance at
    // 250,000 and no cash, the previous balance is 250,000 − 100,000 = 150,000.
    StatementInput in = voucher(1);
    in.lines[0].total = figure("110000");
    in.lines[0].discount = figure("10000");
    const QStringList credit = record(StatementLayoutA(), in, settings());
    EXPECT_TRUE(credit.contains(textAt(9800, 1990, QStringLiteral("        100,000"))));  // sales
    EXPECT_TRUE(credit.contains(textAt(9800, 1650, QStringLiteral("        150,000"))));  // previous
    EXPECT_TRUE(credit.contains(textAt(9800, 2720, QStringLiteral("        250,000"))));  // current
    EXPECT_TRUE(credit.contains(textAt(9659, 14750, QStringLiteral("         10,000"))));  // discount
    // Cash is added back: 250,000 − 100,000 + 100,000 = 250,000.
    in.lines[0].cash = figure("100000");
    const QStringList cash = record(StatementLayoutA(), in, settings());
    EXPECT_TRUE(cash.contains(textAt(9800, 1650, QStringLiteral("        250,000"))));
    // A balance that is no number leaves the previous balance blank.
    in.balance.reset();
    const QStringList none = record(StatementLayoutA(), in, settings());
    EXPECT_TRUE(none.contains(textAt(9800, 1990, QStringLiteral("        100,000"))));
    EXPECT_TRUE(printedAt(none, 9800, 1650).trimmed().isEmpty());
}

TEST(DrawnStatementTest, BalancesAreMaskedAsTheSettingAndTheMaskTextSay)
{
    const QString masked15 = QStringLiteral("  *************");
    const QString masked13 = QStringLiteral("*************");
    // The y of each of the five balance fields, all printed at x 9800.
    const int balanceY[] = {1650 /*P*/, 1990 /*S*/, 2360 /*C*/, 2720 /*B*/, 3090 /*T*/};
    struct Case {
        bool maskText;
        bool hide;
        const char* p;  // previous, sales, cash, current, total
        const char* s;
        const char* c;
        const char* b;
        const char* t;
    };
    const char* m15 = "  *************";
    const char* m13 = "*************";
    // The mask text alone masks all five fields in the 15-wide form. Hiding alone masks only the
    // previous and current balances, with 13 stars, and prints the others. Both together mask
    // previous and current with 13 stars and the rest with 15.
    const Case cases[] = {
        {true, false, m15, m15, m15, m15, m15},
        {false, true, m13, "         11,000", "              0", m13, "         11,000"},
        {true, true, m13, m15, m15, m13, m15},
    };
    for (const Case& c : cases) {
        StatementInput in = voucher(1);
        if (c.maskText)
            in.maskText = QStringLiteral("이동출고");
        StatementSettings s = settings();
        s.hideBalance = c.hide;
        const QStringList lines = record(StatementLayoutA(), in, s);
        const char* expected[] = {c.p, c.s, c.c, c.b, c.t};
        for (int i = 0; i < 5; ++i)
            EXPECT_TRUE(lines.contains(textAt(9800, balanceY[i], QString::fromUtf8(expected[i]))))
                << c.maskText << c.hide << " y " << balanceY[i];
        // The discount at (9659, 14750) is masked only by the mask text, never by hiding.
        EXPECT_EQ(lines.contains(textAt(9659, 14750, masked15)), c.maskText);
        // The totals and the items are never masked.
        EXPECT_TRUE(lines.contains(textAt(8259, 15260, QStringLiteral("         10,000"))));
    }
    // The short form masks nothing.
    StatementInput in = voucher(1);
    in.maskText = QStringLiteral("이동출고");
    StatementSettings s = settings();
    s.hideBalance = true;
    // The short layout prints the current balance despite both settings, no stars at all, and
    // nothing at (8800, 330).
    const QStringList shortForm = record(StatementLayoutAShort(), in, s);
    EXPECT_TRUE(shortForm.contains(textAt(9800, 2720, QStringLiteral("        250,000"))));
    EXPECT_TRUE(shortForm.filter(masked13).isEmpty());
    EXPECT_TRUE(shortForm.filter(QStringLiteral("TEXT 8800,330 ")).isEmpty());
}

namespace {

const QString kLongName = QStringLiteral("가나다라마바사아자차카타파하거너더러머버서어저처커터퍼허고노");  // 30 syllables
const QString kLot = QStringLiteral("LOT-2024-03-15-ABCDEFG");
const QString kLongSpec = QStringLiteral("스테인리스 304 파이프 외경 25.4mm 두께 1.2t");
const QString kLongReceiver = QStringLiteral("대한민국최고의문구도매주식회사 부산본점");
const QString kLongAddress = QStringLiteral("부산광역시 해운대구 센텀중앙로 97 센텀스카이비즈 에이동 1203호");

// Long name, spec and memo go into the first line, and long texts into receiver fields 1 and 4.
StatementInput longTexts()
{
    StatementInput in = voucher(2);
    in.lines[0].itemName = kLongName;
    in.lines[0].spec = kLongSpec;
    in.lines[0].lineMemo = kLot;
    in.receiver[1] = kLongReceiver;
    in.receiver[4] = kLongAddress;
    return in;
}

}  // namespace

// Long texts are fitted to their cells on every drawn layout: a smaller size, then a second line,
// never cut and never over the next field.
TEST(DrawnStatementTest, LongTextsAreFittedToTheirCellsWhole)
{
    const StatementInput in = longTexts();
    struct Case {
        const char* layout;
        const StatementLayout* l;
        int textY;  // the first item line's texts
        int rowEnd;
    };
    // Each layout's first item line has its text at textY and its slot ending at rowEnd; the
    // barcode layout starts lower.
    for (const Case& c : {Case{"A", &StatementLayoutA(), 3700, 3940}, Case{"A9", &StatementLayoutA9(), 3700, 3940},
                          Case{"B", &StatementLayoutB(), 3700, 3940}, Case{"B9", &StatementLayoutB9(), 3700, 3940},
                          Case{"B barcode", &StatementLayoutBBarcode(), 3840, 4060}}) {
        SCOPED_TRACE(c.layout);
        const std::vector<Printed> texts = printedTexts(pages(record(*c.l, in, settings())).front());
        // Spec and remarks are checked from the slot's top, which lies one line pitch (taken from
        // the layout's lineY) above rowEnd.
        const int slotTop = c.rowEnd - (c.l->lineY[2] - c.l->lineY[1]);
        const QString blank = c.l->itemLines.blankBeforeName ? QStringLiteral(" ") : QString();
        expectFitted(texts, {"name", 800, c.textY, 4000, c.rowEnd}, blank + kLongName);
        expectFitted(texts, {"spec", 4100, slotTop, 6062, c.rowEnd}, kLongSpec);
        // Remarks are checked only on layouts that set a remarks edge.
        if (c.l->remarksLimitX > 0)
            expectFitted(texts, {"remarks", 9950, slotTop, 11056, c.rowEnd}, kLot);
        // Receiver fields are checked in the same header boxes on every layout.
        expectFitted(texts, {"receiver", 6035, 2150, 7840, 2445}, kLongReceiver);
        expectFitted(texts, {"address", 6035, 2600, 9178, 2902}, kLongAddress);
    }
}

TEST(DrawnStatementTest, TotalsAreSummedOverTheLinesOnlyWhenTheSumSettingIsOne)
{
    // Three lines, each with a total of 11,000 and cash of 1,000.
    StatementInput in = voucher(3);
    for (int i = 0; i < 3; ++i) {
        in.lines[static_cast<size_t>(i)].total = figure("11000");
        in.lines[static_cast<size_t>(i)].cash = figure("1000");
    }
    struct Case {
        const char* sumLines;
        const char* total;
        const char* cash;
    };
    // Only "1" sums all lines (33,000 and 3,000); "0" and an empty setting take the first line's
    // 11,000 and 1,000.
    for (const Case c : {Case{"1", "         33,000", "          3,000"}, Case{"0", "         11,000", "          1,000"},
                         Case{"", "         11,000", "          1,000"}}) {
        StatementSettings s = settings();
        s.sumLines = QString::fromLatin1(c.sumLines);
        const QStringList lines = record(StatementLayoutA(), in, s);
        EXPECT_EQ(printedAt(lines, 9800, 3090), QString::fromLatin1(c.total)) << c.sumLines;
        EXPECT_EQ(printedAt(lines, 9800, 2360), QString::fromLatin1(c.cash)) << c.sumLines;
        // The short form always takes line 1.
        const QStringList shortForm = record(StatementLayoutAShort(), in, s);
        EXPECT_EQ(printedAt(shortForm, 9800, 3090), QStringLiteral("         11,000"));
    }
}

TEST(DrawnStatementTest, ZeroAmountsAndStockUnitsFollowTheStatementOptions)
{
    StatementInput in = voucher(1);
    // A line with zero price, supply and VAT and a quantity of 1,200 EA.
    in.lines[0].unitPrice = figure("0");
    in.lines[0].supply = figure("0");
    in.lines[0].vat = figure("0");
    in.lines[0].qty = figure("1200");
    in.lines[0].unit = QStringLiteral("EA");
    StatementSettings s = settings();
    s.zeroAsBlank = true;
    // With zeroAsBlank, layout A prints the quantity with its unit and leaves the zero price and
    // supply columns blank. The short form prints the quantity alone and its zero price as 0.
    const QStringList lines = record(StatementLayoutA(), in, s);
    EXPECT_EQ(printedAt(lines, 6062, 3700), QStringLiteral("    1,200EA"));
    EXPECT_TRUE(printedAt(lines, 7050, 3700).trimmed().isEmpty());
    EXPECT_TRUE(printedAt(lines, 8259, 3700).trimmed().isEmpty());
    EXPECT_EQ(printedAt(lines, 8259, 15260), QStringLiteral("              0"));  // the totals still show 0
    const QStringList shortForm = record(StatementLayoutAShort(), in, s);
    EXPECT_EQ(printedAt(shortForm, 6062, 3700), QStringLiteral("      1,200"));
    EXPECT_EQ(printedAt(shortForm, 7050, 3700), QStringLiteral("            0"));
}

// The balance block and the zero-as-blank rule work from the typed figures, never from the
// texts they were formatted into: a format that shows zero as nothing, a figure that the format
// rounds and a won sign before the figure change nothing but how each figure looks.
TEST(DrawnStatementTest, FiguresAreWorkedOutFromTheTypedValuesNotFromTheirText)
{
    // Each case sets the amount and price formats with zeroAsBlank on and checks one printed
    // figure.
    struct Case {
        const char* label;
        const char* amtFormat;
        const char* priceFormat;
        const char* total;
        const char* discount;
        int x, y;
        const char* printed;
    };
    // "#,###" prints a zero discount as nothing, yet sales are still 11,000 − 0 and the previous
    // balance is 250,000 − 11,000 = 239,000. Sales of 1000.4 − 0.6 = 999.8 print rounded to 1,000,
    // and the previous balance of 249,000.2 prints as 249,000. A price format with a leading won
    // sign still prints the 5,000 price.
    const Case cases[] = {
        {"sales with a zero discount shown as nothing", "#,###", "###,##0", "11000", "0", 9800, 1990,
         "         11,000"},
        {"previous balance with it", "#,###", "###,##0", "11000", "0", 9800, 1650, "        239,000"},
        {"sales rounded once", "###,##0", "###,##0", "1000.4", "0.6", 9800, 1990, "          1,000"},
        {"previous balance from the exact sales", "###,##0", "###,##0", "1000.4", "0.6", 9800, 1650,
         "        249,000"},
        {"a unit price after the won sign is no zero", "###,##0", "\\###,##0", "11000", "0", 7050, 3700,
         "       \u20a95,000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        StatementInput in = voucher(1);
        in.lines[0].total = figure(c.total);
        in.lines[0].discount = figure(c.discount);
        StatementSettings s = settings();
        s.amtFormat = QString::fromLatin1(c.amtFormat);
        s.priceFormat = QString::fromLatin1(c.priceFormat);
        s.zeroAsBlank = true;
        EXPECT_EQ(printedAt(record(StatementLayoutA(), in, s), c.x, c.y), QString::fromUtf8(c.printed));
    }
}

namespace {

// A printer that refuses to start a second page.
class FailingPrinter : public hv::RecordingPrinter {
protected:
    // Refusing the next page makes a statement fail at its first page break.
    bool beginNextPage() override { return false; }
};

}  // namespace

TEST(DrawnStatementTest, APrinterErrorEndsTheJobAndIsReported)
{
    FailingPrinter p;
    // 200 lines in four copies. The first copy's second page is refused, so no copy completes and
    // only one frame box is drawn.
    const StatementPrintResult r = printDrawnStatement(p, StatementLayoutA(), voucher(200), settings(3));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, QStringLiteral("새 페이지를 시작할 수 없습니다."));
    EXPECT_EQ(r.copies, 0);
    // The document is thrown away and nothing else is tried: no further page or copy.
    EXPECT_EQ(p.lines().last(), QStringLiteral("KILLDOC"));
    EXPECT_EQ(p.lines().count(QStringLiteral("KILLDOC")), 1);
    EXPECT_EQ(p.lines().filter(QStringLiteral("BOX ")).size(), 1);
}

TEST(PrintCellsTest, EmptyTableAndContinuingPage)
{
    hv::RecordingPrinter p;
    // A table of a single cell prints nothing.
    Print_Cells(p, StmtCells(1), 0, 0, 1, 1);
    EXPECT_TRUE(p.lines().isEmpty());

    StmtCells cells(80);
    // Cells 1 to 79 sit at x = 100 × index and y 50; printing at offset (10, 20) moves cell c to
    // (100c + 10, 70).
    for (int c = 1; c < 80; ++c)
        cells[static_cast<size_t>(c)] = {QStringLiteral("굴림체"), 8, 100 * c, 50, QStringLiteral("c%1").arg(c)};
    // On this continuing page the mark prints at cell 70's place, cells 18 and 77 are left out,
    // and cell 73 still prints.
    Print_Cells(p, cells, 10, 20, 2, 3);
    const QStringList& l = p.lines();
    EXPECT_TRUE(l.contains(QStringLiteral("TEXT 7010,70 '차면계속'")));
    EXPECT_FALSE(l.contains(QStringLiteral("TEXT 1810,70 'c18'")));
    EXPECT_FALSE(l.contains(QStringLiteral("TEXT 7710,70 'c77'")));
    EXPECT_TRUE(l.contains(QStringLiteral("TEXT 7310,70 'c73'")));
    // Cell 73 after the mark is back in its own size and not bold.
    EXPECT_EQ(l[l.indexOf(QStringLiteral("TEXT 7310,70 'c73'")) - 1], QStringLiteral("FONT 굴림체 8"));
    // Cell 24 is printed bold.
    EXPECT_EQ(l[l.indexOf(QStringLiteral("TEXT 2410,70 'c24'")) - 1], QStringLiteral("FONT 굴림체 8 B"));
}
