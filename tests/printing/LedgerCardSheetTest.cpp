// The customer ledger card: where each run puts its lines (the next line, the turn after line 25,
// a new card after line 55), refused start lines, copies that count a card once, and a run
// against a reference printout.
#include "printing/LedgerCardSheet.h"

#include "platform/RecordingPrinter.h"
#include "support/ReferenceFile.h"

#include <gtest/gtest.h>

using namespace printing;

namespace {

// A voucher row. The tick "0" leaves it to be printed, the day is n mod 28 + 1 in two digits, and
// the last field is n.
CardLine cardVoucherLine(int n, const QString& tick = QStringLiteral("0"))
{
    return {tick, QStringLiteral("2026-12-%1").arg(n % 28 + 1, 2, 10, QLatin1Char('0')), QStringLiteral("볼 펜 세트 특대형"),
            QStringLiteral("12"), QStringLiteral("1500"), QStringLiteral("19800"), QString(), QStringLiteral("1019800"),
            QStringLiteral("20261201130001ADM"), QString::number(n)};
}

// A receipt row: no quantity, price or sale, a 3,000 amount in the seventh field and the balance
// after it.
CardLine cardReceipt()
{
    return {QStringLiteral("0"), QStringLiteral("2026-12-04"), QStringLiteral("보통예금 (12월분 입금 가나다라마바)"),
            QString(), QString(), QString(), QStringLiteral("3000"), QStringLiteral("1016800"),
            QStringLiteral("20261204150001ADM"), QStringLiteral("1")};
}

// Row 0 is the brought-forward row with a 1,000,000 balance; the given number of voucher rows
// follow it, with one copy.
CardRun cardRun(int lines, int startLine, int stored, int cards = 0)
{
    CardRun r;
    r.head = {QStringLiteral("가나상회"), QStringLiteral("서울"), QStringLiteral("220-81-12345"), QStringLiteral("이사장"),
              QStringLiteral("경기도 성남시 분당구 판교역로 235 7층"), QStringLiteral("031-000-0000 F/031-000-0001"),
              QStringLiteral("김담당")};
    r.rows.push_back({QStringLiteral("0"), QStringLiteral("[이월]"), {}, {}, {}, {}, {}, QStringLiteral("1000000"), {}, {}});
    for (int n = 1; n <= lines; ++n)
        r.rows.push_back(cardVoucherLine(n));
    r.startLine = startLine;
    r.storedLastLine = stored;
    r.cardsFilled = cards;
    r.copies = 1;
    return r;
}

}  // namespace

TEST(LedgerCardSheetTest, EachRunContinuesWhereTheCardStands)
{
    // lines, start line, stored last line, cards filled -> header, first line, last line placed,
    // lines placed, last line after, cards filled after, position moved
    const struct {
        const char* name;
        int lines, start, stored, cards;
        bool header;
        int firstLine, lastPlaced, placed, lastLine, cardsAfter;
        bool moved;
    } cases[] = {
        {"first card: brought forward, then three lines", 3, 1, 0, 0, true, 1, 4, 4, 4, 0, true},
        {"the front stops after line 25", 10, 20, 19, 0, false, 20, 25, 6, 25, 0, true},
        {"the back begins at line 26", 3, 26, 25, 0, false, 26, 28, 3, 28, 0, true},
        {"a blank start line continues", 2, 0, 30, 1, false, 31, 32, 2, 32, 1, true},
        {"a full card starts a new one", 40, 50, 49, 2, false, 50, 55, 6, 0, 3, true},
        {"the next card: header, no brought-forward line", 2, 1, 0, 3, true, 1, 2, 2, 2, 3, true},
        {"nothing left to print", 0, 7, 6, 0, false, 0, 0, 0, 6, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CardPlan plan = PlanCard(cardRun(c.lines, c.start, c.stored, c.cards));
        EXPECT_TRUE(plan.refusal.isEmpty());
        EXPECT_EQ(plan.header, c.header);
        // The card number is always the count of filled cards plus one.
        EXPECT_EQ(plan.cardNumber, c.cards + 1);
        ASSERT_EQ(static_cast<int>(plan.placed.size()), c.placed);
        if (c.placed > 0) {
            EXPECT_EQ(plan.placed.front().first, c.firstLine);
            EXPECT_EQ(plan.placed.back().first, c.lastPlaced);
        }
        EXPECT_EQ(plan.lastLine, c.lastLine);
        // The next start is the line after the last one, so after a full card it is 1.
        EXPECT_EQ(plan.nextStart, c.lastLine + 1);
        EXPECT_EQ(plan.cardsFilled, c.cardsAfter);
        EXPECT_EQ(plan.moved, c.moved);
    }
}

TEST(LedgerCardSheetTest, PrintedRowsAreSkippedAndStartLinesOutsideTheCardRefused)
{
    CardRun r = cardRun(3, 1, 0);
    r.rows[1].tick = QStringLiteral("1");
    const CardPlan plan = PlanCard(r);
    ASSERT_EQ(plan.placed.size(), 3u);
    EXPECT_EQ(plan.placed[1], std::make_pair(2, 2));
    // These are refused: start lines below 0 or past 55, and a blank start whose stored last line
    // is already 55 or more. Printing a refused plan still succeeds and records nothing.
    for (const auto& [start, stored] : {std::pair{-1, 0}, {56, 0}, {100, 0}, {0, 55}, {0, 70}}) {
        CardRun bad = cardRun(3, start, stored);
        const CardPlan refused = PlanCard(bad);
        EXPECT_FALSE(refused.refusal.isEmpty()) << start << " " << stored;
        EXPECT_TRUE(refused.placed.empty());
        hv::RecordingPrinter p;
        EXPECT_TRUE(Print_CTCard(p, bad, refused, CopyJobs::Separate).ok);
        EXPECT_TRUE(p.lines().isEmpty());
    }
}

TEST(LedgerCardSheetTest, AFirstCardPrintsAsTheReferenceShows)
{
    CardRun r = cardRun(2, 1, 0);
    r.rows.push_back(cardReceipt());
    // The whole card is moved 100 right and 50 up.
    r.left = 100;
    r.top = -50;
    hv::RecordingPrinter p;
    const PrintOutcome out = Print_CTCard(p, r, PlanCard(r), CopyJobs::Separate);
    EXPECT_TRUE(out.ok) << out.error.toStdString();
    expectMatchesReference(QStringLiteral("ledger_card_first.txt"), p.text());
}

TEST(LedgerCardSheetTest, CopiesPrintTheSameLinesAndCountTheCardOnce)
{
    // Starting at 50 with two cards filled, ten lines fill the card; the two copies still count it
    // once, giving 3.
    CardRun r = cardRun(10, 50, 49, 2);
    r.copies = 2;
    const CardPlan plan = PlanCard(r);
    EXPECT_EQ(plan.cardsFilled, 3);
    hv::RecordingPrinter separate;
    ASSERT_TRUE(Print_CTCard(separate, r, plan, CopyJobs::Separate).ok);
    EXPECT_EQ(separate.lines().count(QStringLiteral("ENDDOC")), 2);
    const QStringList lines = separate.lines();
    const qsizetype half = lines.indexOf(QStringLiteral("ENDDOC")) + 1;
    // The separate copies are identical, so the recording splits into two equal halves at the
    // first ENDDOC.
    EXPECT_EQ(lines.mid(0, half), lines.mid(half));
    hv::RecordingPrinter oneFile;
    ASSERT_TRUE(Print_CTCard(oneFile, r, plan, CopyJobs::OneDocument).ok);
    EXPECT_EQ(oneFile.lines().count(QStringLiteral("ENDDOC")), 1);
    EXPECT_EQ(oneFile.lines().count(QStringLiteral("NEWPAGE")), 1);
    // With no copies, printing succeeds and records nothing.
    r.copies = 0;
    hv::RecordingPrinter none;
    ASSERT_TRUE(Print_CTCard(none, r, plan, CopyJobs::Separate).ok);
    EXPECT_TRUE(none.lines().isEmpty());
}

TEST(LedgerCardSheetTest, CellTextsOfVoucherAndSettlementLines)
{
    const CardRun r = cardRun(0, 1, 0);
    // Dates become six digits, names lose their spaces and are cut to the cell, and figures are
    // right-aligned with thousands separators in fixed widths.
    EXPECT_EQ(CardLineCells(cardVoucherLine(3), true, r),
              QStringList({"261204", "볼펜세트특대", "     12", "  1,500", "       19,800", "", "    1,019,800"}));
    EXPECT_EQ(CardLineCells(cardReceipt(), false, r),
              QStringList({"261204", "보통예금(12월분입금가나다", "", "", "", "        3,000", "    1,016,800"}));
    // The brought-forward row prints its label in the date cell.
    EXPECT_EQ(CardLineCells(r.rows[0], false, r).first(), QStringLiteral("[이월]"));
}
