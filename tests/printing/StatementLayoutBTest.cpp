/*
 * Tests the three B layouts (1-998, 1-B98 with barcodes, and 1-994) by printing a sample voucher
 * into a RecordingPrinter and checking the recorded command lines. Each test builds its input with
 * voucherB and prints it through recordB. It then splits the output with recordedPages or looks up
 * text at twip coordinates with recordedTextAt. The per-layout figures that the looping tests need
 * sit in kLayouts, and slotY turns a slot number into its Y. The settings fix the title and clock,
 * so the output can match the reference files byte for byte.
 */
#include "printing/DrawnStatement.h"

#include "printing/RecordedPages.h"
#include "printing/StatementSample.h"
#include "platform/RecordingPrinter.h"
#include "support/ReferenceFile.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace printing;

namespace {

const QDateTime kPrintedAtB(QDate(2026, 12, 12), QTime(9, 5, 7));

StatementSettings settingsB()
{
    StatementSettings s;
    s.title = QStringLiteral("거 래 명 세 표");
    // The clock always returns kPrintedAtB, so the printed time never changes between runs.
    s.clock = [] { return kPrintedAtB; };
    return s;
}

// The sample voucher with a lot in the remarks and a barcode on every line but the second
// (none) and the third (one the bars cannot carry).
StatementInput voucherB(int n)
{
    StatementInput in = voucher(n);
    for (int i = 1; i <= n; ++i) {
        StatementRow& row = in.lines[static_cast<size_t>(i - 1)];
        row.lineMemo = QStringLiteral(" LOT-%1 ").arg(i);
        row.barcode = i == 2 ? QString() : i == 3 ? QStringLiteral("바코드3") : QStringLiteral("88012345%1").arg(i, 5, 10, QLatin1Char('0'));
    }
    return in;
}

// EXPECT_TRUE rather than ASSERT lets a failed print still return what was recorded, so the
// caller's checks report too.
QStringList recordB(const StatementLayout& layout, const StatementInput& in, const StatementSettings& s = settingsB())
{
    hv::RecordingPrinter p;
    const StatementPrintResult r = printDrawnStatement(p, layout, in, s);
    EXPECT_TRUE(r.ok) << r.error.toStdString();
    return p.lines();
}

struct LayoutCase {
    const char* code;
    // The function returning the layout, so the table can hold each layout without a copy.
    const StatementLayout& (*layout)();
    int perPage;
    int slotPitch;      // the slots of a page are this far apart, but 20 twips more from the 30th on
    // Whether the 20-twip extra step from slot 30 applies.
    bool wideStep;
    int textDrop;       // the item texts below the slot's top
    // Text before the item number in the checked item text. The barcode layout keeps the leading
    // space of " 볼펜1".
    const char* namePrefix;
    int continuationRuleEnd;  // where the unit price's rule ends on a continuation page
};

const LayoutCase kLayouts[] = {
    {"1-998", &StatementLayoutB, 45, 240, true, 0, "", 14549},
    {"1-B98", &StatementLayoutBBarcode, 30, 360, false, 140, " ", 14549},
    {"1-994", &StatementLayoutB9, 45, 240, true, 0, "", 15629},
};

int slotY(const LayoutCase& l, int slot)
{
    return 3700 + l.slotPitch * (slot - 1) + (l.wideStep && slot >= 30 ? 20 : 0);
}

}  // namespace

TEST(StatementLayoutBTest, TwoPageVoucherMatchesTheReferenceOfEachLayout)
{
    for (const LayoutCase& l : kLayouts) {
        SCOPED_TRACE(l.code);
        // 46 lines overflow every layout's page (45 or 30 items), so each reference holds two
        // pages.
        expectMatchesReference(QStringLiteral("layout_%1_two_pages.txt").arg(QString::fromLatin1(l.code)),
                               recordB(l.layout(), voucherB(46)).join(QLatin1Char('\n')) + '\n');
    }
}

TEST(StatementLayoutBTest, PagesBreakAtTheLayoutsItemsAPageWithTheContinuationMark)
{
    for (const LayoutCase& l : kLayouts) {
        // One line short of a full page, exactly full, and one over, which must spill onto a
        // second page.
        for (const int lines : {l.perPage - 1, l.perPage, l.perPage + 1}) {
            SCOPED_TRACE(QStringLiteral("%1 with %2 lines").arg(QString::fromLatin1(l.code)).arg(lines).toStdString());
            const auto ps = recordedPages(recordB(l.layout(), voucherB(lines)));
            const int pages = lines > l.perPage ? 2 : 1;
            ASSERT_EQ(static_cast<int>(ps.size()), pages);
            for (int p = 1; p <= pages; ++p) {
                const QStringList& page = ps[static_cast<size_t>(p - 1)];
                const bool last = p == pages;
                // The continuation mark shows only on pages before the last, and the "계" label
                // only on the last.
                EXPECT_EQ(recordedTextAt(page, 4800, 15260) == QStringLiteral("차면계속"), !last);
                EXPECT_EQ(recordedTextAt(page, 5000, 15260) == QStringLiteral("계"), last);
                EXPECT_EQ(recordedTextAt(page, 10200, 15700), QStringLiteral("- %1 / %2 -").arg(p).arg(pages));
                // The quantity total and the memo belong to the last page.
                EXPECT_EQ(recordedTextAt(page, 5950, 15260).isNull(), !last);
                EXPECT_EQ(recordedTextAt(page, 1260, 14750).isNull(), !last);
                // Page p opens with item perPage*(p-1)+1; on 1-B98, page 2 starts with 볼펜31.
                EXPECT_EQ(recordedTextAt(page, 800, 3700 + l.textDrop),
                          QString::fromUtf8(l.namePrefix) + QStringLiteral("볼펜%1").arg(l.perPage * (p - 1) + 1));
                // The end mark closes the items where a page has room left after them.
                const int onLastPage = lines - l.perPage * (pages - 1);
                const bool endMark = last && onLastPage < l.perPage;
                EXPECT_EQ(recordedTextAt(page, 4100, slotY(l, onLastPage + 1)) == QString::fromUtf8(kEndOfItemsMark),
                          endMark);
                // The rule at x 7700 reaches 15629 on page 1. On continuation pages it stops at
                // the layout's value: 14549 on 1-998 and 1-B98, still 15629 on 1-994.
                EXPECT_TRUE(page.contains(QStringLiteral("LINE 7700,3360-7700,%1 W1")
                                              .arg(p == 1 ? 15629 : l.continuationRuleEnd)));
                EXPECT_TRUE(page.contains(QStringLiteral("LINE 9900,3360-9900,15629 W1")));
            }
            // The last line's remarks stand in their column.
            EXPECT_EQ(recordedTextAt(ps.back(), 9950, slotY(l, lines - l.perPage * (pages - 1)) + l.textDrop),
                      QStringLiteral("LOT-%1").arg(lines));
        }
    }
}

// The running number moves left at 10 and once more from 11 on, on every page.
TEST(StatementLayoutBTest, RunningNumbersMoveLeftAtTenAndFromElevenOn)
{
    struct Case {
        int number;
        int x8;  // 1-998 and 1-B98
        int x9;  // 1-994
    };
    // Numbers 45 and 46 also test the second page of the 45-item layouts. The 1-994 X sits 20
    // twips left of the others in each case.
    const Case cases[] = {{9, 450, 430}, {10, 410, 390}, {11, 390, 370}, {45, 390, 370}, {46, 390, 370}};
    for (const LayoutCase& l : kLayouts) {
        SCOPED_TRACE(l.code);
        const std::vector<QStringList> pages = recordedPages(recordB(l.layout(), voucherB(50)));
        for (const Case& c : cases) {
            // Number 46 is page index 1, slot 1 on 1-998, but page index 1, slot 16 on 1-B98.
            const int page = (c.number - 1) / l.perPage;
            const int slot = (c.number - 1) % l.perPage + 1;
            const int x = QLatin1String(l.code) == QLatin1String("1-994") ? c.x9 : c.x8;
            EXPECT_EQ(recordedTextAt(pages.at(static_cast<size_t>(page)), x, slotY(l, slot)),
                      QStringLiteral(" %1 ").arg(c.number))
                << c.number;
        }
    }
}

TEST(StatementLayoutBTest, BarcodeRowStandsAboveTheItemTexts)
{
    const QStringList lines = recordB(StatementLayoutBBarcode(), voucherB(4));
    // Line 1: its bars at the slot's top, from the item name's X and left of the specification.
    const QStringList firstBars = lines.filter(QRegularExpression(QStringLiteral("^FILL \\d+,3700-\\d+,3820 ")));
    ASSERT_FALSE(firstBars.isEmpty());
    EXPECT_TRUE(firstBars.first().startsWith(QStringLiteral("FILL 800,3700-")));
    for (const QString& bar : lines.filter(QStringLiteral("FILL "))) {
        // A "FILL x1,y1-x2,y2 ..." line gives x2 as the text after the first '-' up to the next
        // ','.
        const int right = bar.section(QLatin1Char('-'), 1).section(QLatin1Char(','), 0, 0).toInt();
        EXPECT_LT(right, 4100) << bar.toStdString();
    }
    EXPECT_EQ(recordedTextAt(lines, 450, 3700), QStringLiteral(" 1 "));
    // Item text stands textDrop (140) below the slot top of 3700.
    EXPECT_EQ(recordedTextAt(lines, 800, 3840), QStringLiteral(" 볼펜1"));
    // Line 2 has no barcode: an empty row; line 3's cannot be drawn: its text in brackets.
    EXPECT_TRUE(lines.filter(QRegularExpression(QStringLiteral("^FILL \\d+,4060-"))).isEmpty());
    EXPECT_TRUE(recordedTextAt(lines, 800, 4060).isNull());
    EXPECT_EQ(recordedTextAt(lines, 800, 4420), QStringLiteral("[바코드3]"));
    // Slot 4 starts at 3700 + 360*3 = 4780, and its barcode is drawn.
    EXPECT_FALSE(lines.filter(QRegularExpression(QStringLiteral("^FILL \\d+,4780-"))).isEmpty());
    // A long code is narrowed to stay left of the specification.
    StatementInput in = voucherB(1);
    in.lines[0].barcode = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    const QStringList longBars = recordB(StatementLayoutBBarcode(), in).filter(QStringLiteral("FILL "));
    ASSERT_FALSE(longBars.isEmpty());
    EXPECT_LT(longBars.last().section(QLatin1Char('-'), 1).section(QLatin1Char(','), 0, 0).toInt(), 4000);
}

TEST(StatementLayoutBTest, MaskTextHidesTheMovedFiguresAndAMaskedBalanceBothBalances)
{
    // Mask widths follow the field width: 15 characters on 1-998, 14 on 1-994, 13 where the
    // balances are hidden.
    const char* m15 = "  *************";
    const char* m14 = " *************";
    const char* m13 = "*************";
    struct Case {
        const char* label;
        bool layout9;
        bool maskText;       // a stock move's heading
        bool balanceMasked;  // a stock move's balance text
        bool hide;
        const char* previous;
        const char* sales;
        const char* cash;
        const char* balance;
        const char* total;
    };
    // Unmasked, the previous balance is 250,000 - 11,000 = 239,000. A heading alone masks sales,
    // cash and total. A masked balance masks both balances, and hideBalance masks them with the
    // 13-character mask.
    const Case cases[] = {
        {"heading only", false, true, false, false, "        239,000", m15, m15, "        250,000", m15},
        {"stock move", false, true, true, false, m15, m15, m15, m15, m15},
        {"hidden balances", false, false, false, true, m13, "         11,000", "              0", m13, "         11,000"},
        {"stock move, hidden balances", false, true, true, true, m13, m15, m15, m13, m15},
        {"stock move in 9 points", true, true, true, false, m14, m14, m14, m14, m14},
        {"blank heading", true, false, false, false, "       239,000", "        11,000", "             0", "       250,000",
         "        11,000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        StatementInput in = voucherB(1);
        // A blank heading of two spaces counts as no heading, as the "blank heading" case shows.
        in.maskText = c.maskText ? QStringLiteral("하치장이동 (출고) ") : QStringLiteral("  ");
        if (c.balanceMasked) {
            // No balance and the masked flag, as a stock move's job hands them over.
            in.balance.reset();
            in.balanceMasked = true;
        }
        StatementSettings s = settingsB();
        s.hideBalance = c.hide;
        const QStringList lines = recordB(c.layout9 ? StatementLayoutB9() : StatementLayoutB(), in, s);
        const int x = c.layout9 ? 9700 : 9800;
        EXPECT_EQ(recordedTextAt(lines, x, 1650), QString::fromUtf8(c.previous));
        EXPECT_EQ(recordedTextAt(lines, x, 1990), QString::fromUtf8(c.sales));
        EXPECT_EQ(recordedTextAt(lines, x, 2360), QString::fromUtf8(c.cash));
        EXPECT_EQ(recordedTextAt(lines, x, 2720), QString::fromUtf8(c.balance));
        EXPECT_EQ(recordedTextAt(lines, x, 3090), QString::fromUtf8(c.total));
        // The discount is never masked.
        EXPECT_EQ(recordedTextAt(lines, c.layout9 ? 8400 : 8600, 14750).trimmed(), QStringLiteral("0"));
    }
}

namespace {

// A printer that refuses to start a second page.
class SecondPageRefused : public hv::RecordingPrinter {
protected:
    // Refusing the next page makes the print fail as soon as the job needs a second page.
    bool beginNextPage() override { return false; }
};

}  // namespace

TEST(StatementLayoutBTest, APrinterErrorEndsTheJobInEveryLayout)
{
    for (const LayoutCase& l : kLayouts) {
        SCOPED_TRACE(l.code);
        SecondPageRefused p;
        StatementSettings s = settingsB();
        // 100 lines and extra copies make sure the job needs further pages and copies after the
        // refused one.
        s.extraCopies = 2;
        const StatementPrintResult r = printDrawnStatement(p, l.layout(), voucherB(100), s);
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.error.isEmpty());
        // The job must be aborted with KILLDOC as its last command.
        EXPECT_EQ(p.lines().last(), QStringLiteral("KILLDOC"));
        // Only one BOX line may appear, so no later page or copy draws its frame.
        EXPECT_EQ(p.lines().filter(QStringLiteral("BOX ")).size(), 1);
    }
}
