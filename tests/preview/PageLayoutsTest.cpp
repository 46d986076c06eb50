/*
 * Checks how the preview pages break and lay out each layout key, by printing generated grids and
 * reading the recorder's text. testContext fixes the company details and the print time. headFor
 * gives the ledger keys REP_PE_51 and REP_PE_53 a longer head than the others. gridOf writes a
 * "#r" mark into each data row, so rowsByPage can tell which rows land on which page and
 * rowsBeforeRules can tell which rows a rule follows. The tests cover row counts per key, the
 * rhythm of rules, carried rows, empty grids, page numbers in the foot, printer failure, missing
 * layouts, cell formatting and reference printouts.
 */
#include "preview/OrderHistoryPreview.h"
#include "preview/PageLayouts.h"
#include "preview/PreviewPages.h"
#include "support/ReferenceFile.h"
#include "platform/CodePage.h"
#include "platform/RecordingPrinter.h"

#include <QRegularExpression>

#include <functional>
#include <map>
#include <set>

#include <gtest/gtest.h>

using namespace preview;

namespace {

PreviewContext testContext()
{
    PreviewContext ctx;
    ctx.comName = QStringLiteral("(주)한결상사");
    ctx.comPhone = QStringLiteral("02-555-1234");
    ctx.comFax = QStringLiteral("02-555-1235");
    ctx.printedAt = QDateTime(QDate(2026, 12, 12), QTime(9, 30, 5));
    return ctx;
}

PreviewHead headFor(const QString& key, const QString& title = QStringLiteral("매출 보고서"))
{
    // Only the two ledger keys get customer detail lines; their last head entry is an empty
    // string.
    if (key == QLatin1String("REP_PE_51") || key == QLatin1String("REP_PE_53"))
        return PreviewHead({title, key, QStringLiteral("( 기간 : 2026-01-01 ~ 2026-12-31 ) "),
                            QStringLiteral("거래처 : 한빛상회"), QStringLiteral("대  표 : 김한빛"),
                            QStringLiteral("전  화 : 031-222-3333"), QStringLiteral("팩  스 : 031-222-3334"),
                            QStringLiteral("주  소 : 경기도 수원시"), QStringLiteral("채권잔액 : 1,250,000"), QString()});
    return PreviewHead({title, key, QStringLiteral("( 기간 : 2026-01-01 ~ 2026-12-31 ) "), QStringLiteral("거래처 : 전체"),
                        QStringLiteral("PGID : PREVIEW_07")});
}

// Rows of `cols` cells under `headerRows` heading rows; data row r holds "#r" in
// column idCol, and `fill` sets the other cells.
GridCopy gridOf(int headerRows, int cols, int n, int idCol, const std::function<void(QStringList&, int)>& fill = {})
{
    std::vector<QStringList> rows;
    for (int h = 0; h < headerRows; ++h)
        rows.push_back(QStringList(cols, QStringLiteral("제목")));
    for (int r = 1; r <= n; ++r) {
        QStringList row(cols, QString());
        // For example, r = 3 with idCol = 2 gives row[2] = "#3".
        row[idCol] = QStringLiteral("#%1").arg(r);
        if (fill)
            fill(row, r);
        rows.push_back(row);
    }
    return GridCopy::fromRows(rows);
}

// The data rows on each page of a recorded printout, by their "#r" marks.
std::vector<std::vector<int>> rowsByPage(const QString& recorded)
{
    std::vector<std::vector<int>> pages(1);
    // match finds the first mark on a line, so each TEXT line counts for at most one row.
    static const QRegularExpression mark(QStringLiteral("#(\\d+)"));
    for (const QString& line : recorded.split(QLatin1Char('\n'))) {
        // A NEWPAGE opens the next page's list; all other lines count only when they are TEXT
        // lines.
        if (line == QLatin1String("NEWPAGE"))
            pages.emplace_back();
        else if (line.startsWith(QLatin1String("TEXT"))) {
            const auto m = mark.match(line);
            if (m.hasMatch())
                pages.back().push_back(m.captured(1).toInt());
        }
    }
    return pages;
}

// Reduces the pages to row counts, such as {44, 1}, for comparison with BreakCase::perPage.
std::vector<int> counts(const std::vector<std::vector<int>>& pages)
{
    std::vector<int> out;
    for (const auto& p : pages)
        out.push_back(static_cast<int>(p.size()));
    return out;
}

QString printed(const PreviewHead& head, const GridCopy& grid)
{
    hv::RecordingPrinter printer;
    // The run's result is checked here, so each test only inspects the text.
    const RunResult result = PreviewPages(head, grid, testContext()).print(printer);
    EXPECT_TRUE(result.ok);
    return printer.text();
}

// ---- page breaking

struct BreakCase {
    const char* key;
    int headerRows;
    int cols;
    int idCol;
    int rows;
    // The expected number of data rows on each printed page, in order.
    std::vector<int> perPage;
    // An optional per-row edit applied after the mark; empty means plain rows.
    std::function<void(QStringList&, int)> fill;
};

TEST(PageBreakingTest, RowsPerPageByKey)
{
    // Every row gets the same date in column 0.
    const auto oneDate = [](QStringList& row, int) { row[0] = QStringLiteral("2026-01-05"); };
    // Row 43 becomes a day total; its mark moves to column 3 because the caption takes column 2.
    const auto dayTotalAt43 = [](QStringList& row, int r) {
        if (r == 43) {
            row[2] = QStringLiteral("[일계]");
            row[3] = QStringLiteral("#43");
        }
    };
    // Row 43 becomes a month total and row 44 a cumulative total; the marks stay in column 2.
    const auto monthThenTotal = [](QStringList& row, int r) {
        row[0] = r == 43 ? QStringLiteral("[월계]") : r == 44 ? QStringLiteral("[누계]") : QStringLiteral("2026-01-05");
    };
    const BreakCase cases[] = {
        // listings: count first, 44 counted lines, the carried row uncounted on the next page
        {"FRM_PE_01", 1, 12, 2, 44, {44}, {}},
        {"FRM_PE_01", 1, 12, 2, 45, {44, 1}, {}},
        {"FRM_PE_02", 1, 12, 2, 90, {44, 45, 1}, {}},
        {"FRM_PE_03", 1, 12, 2, 89, {44, 45}, {}},
        {"FRM_PE_01", 1, 12, 2, 44, {43, 1}, dayTotalAt43},  // the thin rule after the day total is line 44
        // sales profit
        {"REP_PE_31", 1, 12, 3, 44, {44}, {}},
        {"REP_PE_32", 1, 12, 5, 45, {44, 1}, {}},
        // customer ledgers
        {"REP_PE_51", 1, 12, 2, 46, {44, 2}, oneDate},
        {"REP_PE_53", 1, 12, 2, 44, {43, 1}, monthThenTotal},
        // print first: a page closes after the row that passes 45 lines
        {"REP_PE_55", 1, 6, 0, 39, {39}, {}},
        {"REP_PE_55", 1, 6, 0, 41, {39, 2}, {}},
        {"REP_PE_54", 1, 13, 0, 40, {39, 1}, {}},
        // the total row after line 45: its heavy rule and the row itself both stay on the page
        {"REP_PE_54", 1, 13, 0, 39, {39}, [](QStringList& row, int r) {
             // The last row becomes the age-group total, and every row's mark moves to column 1
             // because column 0 holds that caption.
             if (r == 39)
                 row[0] = QStringLiteral("[연령별합계]");
             row[1] = QStringLiteral("#%1").arg(r);
         }},
        {"REP_PR_01", 1, 11, 1, 46, {46}, oneDate},
        {"REP_PR_01", 1, 11, 1, 47, {46, 1}, oneDate},
        // balance reports: 44 body lines, a rule under every fifth row
        {"REP_PE_50", 2, 11, 0, 37, {37}, {}},
        {"REP_PE_50", 2, 11, 0, 38, {37, 1}, {}},
        {"REP_PE_52", 2, 14, 0, 80, {37, 37, 6}, {}},
        // settlement reports: portrait, 70 lines
        {"REP_AC_03", 1, 8, 1, 71, {71}, {}},
        {"REP_AC_12", 1, 8, 1, 72, {71, 1}, {}},
        {"REP_AC_06_VIEW", 1, 4, 2, 72, {71, 1}, {}},
        {"REP_AC_05", 2, 6, 2, 72, {71, 1}, [](QStringList& row, int r) { row[2] = QStringLiteral(" #%1").arg(r); }},
        {"REP_AC_08", 1, 8, 3, 71, {71}, {}},
    };
    // Each case is printed, read back by marks and compared with its expected counts.
    for (const BreakCase& c : cases) {
        const QString key = QString::fromLatin1(c.key);
        const GridCopy grid = gridOf(c.headerRows, c.cols, c.rows, c.idCol, c.fill);
        const auto pages = rowsByPage(printed(headFor(key), grid));
        EXPECT_EQ(counts(pages), c.perPage) << c.key << " with " << c.rows << " rows";
        // Every row printed once, in order.
        std::vector<int> all;
        for (const auto& p : pages)
            all.insert(all.end(), p.begin(), p.end());
        // Every row from 1 to rows must appear exactly once, in print order, across all pages.
        std::vector<int> want(static_cast<size_t>(c.rows));
        for (int i = 0; i < c.rows; ++i)
            want[static_cast<size_t>(i)] = i + 1;
        EXPECT_EQ(all, want) << c.key;
        // pageCount, computed without printing, must match the number of printed pages.
        EXPECT_EQ(PreviewPages(headFor(key), grid, testContext()).pageCount(), static_cast<int>(c.perPage.size())) << c.key;
    }
}

// The data rows that a row rule (├) follows.
std::vector<int> rowsBeforeRules(const QString& recorded)
{
    std::vector<int> after;
    int last = 0;  // the data row of the line before, 0 when it was no data line
    static const QRegularExpression mark(QStringLiteral("#(\\d+)"));
    for (const QString& line : recorded.split(QLatin1Char('\n'))) {
        if (!line.startsWith(QLatin1String("TEXT")))
            continue;
        const auto m = mark.match(line);
        if (m.hasMatch()) {
            last = m.captured(1).toInt();
            continue;
        }
        // Only a rule line that comes directly after a data line records that row; any other TEXT
        // line resets last to 0. For example, "#5" followed by a line with ├ records 5.
        if (last > 0 && line.contains(QChar(0x251C)))
            after.push_back(last);
        last = 0;
    }
    return after;
}

TEST(PageBreakingTest, BalanceRhythmOfFiveRows)
{
    // Page 1 ends after row 37 with its bottom rule; REP_PE_50 counts its rows over the
    // report, REP_PE_52 afresh on every page. A rule always stands above the last row.
    EXPECT_EQ(rowsBeforeRules(printed(headFor(QStringLiteral("REP_PE_50")), gridOf(2, 11, 44, 0))),
              (std::vector<int>{5, 10, 15, 20, 25, 30, 35, 40, 43}));
    // REP_PE_52 restarts at row 38 on page 2, so its fifth row there is 42. Row 43 gets a rule in
    // both reports because row 44 is the last.
    EXPECT_EQ(rowsBeforeRules(printed(headFor(QStringLiteral("REP_PE_52")), gridOf(2, 14, 44, 0))),
              (std::vector<int>{5, 10, 15, 20, 25, 30, 35, 42, 43}));
}

TEST(PageBreakingTest, CarriedRowKeepsItsBlanksAndTheNextShowsItsGroup)
{
    // All 46 rows share one customer and one date, so only group starts should show them.
    const GridCopy grid = gridOf(1, 12, 46, 2, [](QStringList& row, int) {
        row[0] = QStringLiteral("한빛상회");
        row[1] = QStringLiteral("2026-01-05");
    });
    const QStringList lines = printed(headFor(QStringLiteral("FRM_PE_01")), grid).split(QLatin1Char('\n'));
    // The search looks for the mark followed by a space, so "#4" does not match "#45".
    const auto line = [&](const QString& mark) {
        for (const QString& l : lines)
            if (l.contains(mark + QLatin1Char(' ')))
                return l;
        return QString();
    };
    EXPECT_TRUE(line(QStringLiteral("#1")).contains(QStringLiteral("한빛상회")));
    EXPECT_FALSE(line(QStringLiteral("#2")).contains(QStringLiteral("한빛상회")));
    // Row 45 is the uncounted carried row on page 2 and still shows blanks for the repeated group.
    EXPECT_FALSE(line(QStringLiteral("#45")).contains(QStringLiteral("한빛상회")));  // carried to page 2
    // Row 46, the first counted row of page 2, shows its customer and date again.
    EXPECT_TRUE(line(QStringLiteral("#46")).contains(QStringLiteral("'   한빛상회         2026-01-05 #46")));
}

TEST(PageBreakingTest, EmptyGridGivesOnePageWithoutFoot)
{
    for (const char* key : {"FRM_PE_01", "REP_PE_31", "REP_PE_51", "REP_PE_55", "REP_PE_50", "REP_AC_03"}) {
        const QString k = QString::fromLatin1(key);
        // REP_PE_50 needs two heading rows; the other keys take one.
        const QString text = printed(headFor(k), gridOf(k == QLatin1String("REP_PE_50") ? 2 : 1, 12, 0, 0));
        EXPECT_FALSE(text.contains(QStringLiteral("NEWPAGE"))) << key;
        EXPECT_FALSE(text.contains(QStringLiteral("PRINTDATE"))) << key;
        // Even with no rows, the head with its title is printed on the single page, without a
        // foot.
        EXPECT_TRUE(text.contains(QStringLiteral("매출 보고서"))) << key;
    }
}

TEST(PageBreakingTest, FeetCountThePagesOfTheRun)
{
    // Rows per page of 44, 45 and 11 give three pages, so every foot must read "n / 3".
    const QString text = printed(headFor(QStringLiteral("FRM_PE_01")), gridOf(1, 12, 100, 2));
    EXPECT_TRUE(text.contains(QStringLiteral("'1 / 3  '")));
    EXPECT_TRUE(text.contains(QStringLiteral("'3 / 3  '")));
    EXPECT_FALSE(text.contains(QStringLiteral("4 / 3")));
}

// A printer that fails when it should begin page 2.
class FailingPrinter : public hv::RecordingPrinter {
protected:
    // Calls the base first so that NEWPAGE is recorded, then reports failure to the caller.
    bool beginNextPage() override
    {
        hv::RecordingPrinter::beginNextPage();
        return false;
    }
};

TEST(PageBreakingTest, PrinterFailureEndsTheJob)
{
    FailingPrinter printer;
    const RunResult result =
        PreviewPages(headFor(QStringLiteral("FRM_PE_01")), gridOf(1, 12, 200, 2), testContext()).print(printer);
    // The failure must surface as a result that is not ok and carries an error text.
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.isEmpty());
    // The job is aborted (KILLDOC) and never ended normally (ENDDOC).
    EXPECT_EQ(printer.lines().last(), QStringLiteral("KILLDOC"));
    EXPECT_FALSE(printer.text().contains(QStringLiteral("ENDDOC")));
    // nothing drawn after the failed page turn
    EXPECT_EQ(printer.lines().count(QStringLiteral("NEWPAGE")), 1);
    // Row 46 would be drawn only on page 2, so its absence shows nothing was drawn after the
    // failed turn.
    EXPECT_FALSE(printer.text().contains(QStringLiteral("#46")));
}

TEST(PageLayoutsTest, KeyWithoutLayoutDrawsNothing)
{
    hv::RecordingPrinter printer;
    PreviewPages pages(headFor(QStringLiteral("FRM_PE_CARD")), gridOf(1, 12, 5, 2), testContext());
    EXPECT_FALSE(pages.hasLayout());
    EXPECT_EQ(pages.pageCount(), 0);
    // Asking for page 1 without a layout gives an empty result rather than content.
    EXPECT_TRUE(pages.page(1).empty());
    EXPECT_EQ(pages.print(printer).pages, 0);
    EXPECT_TRUE(printer.lines().isEmpty());
    EXPECT_FALSE(hasPageLayout(QStringLiteral("frm_pe_01")));  // keys compare exactly
}

TEST(PageLayoutsTest, ShortHeadReadsMissingLinesAsEmpty)
{
    // The head has only the title and the key; every other head line must read as empty.
    const PreviewHead head({QStringLiteral("거래처별잔액"), QStringLiteral("REP_PE_52")});
    const QString text = printed(head, gridOf(2, 14, 3, 0));
    EXPECT_TRUE(text.contains(QStringLiteral("거래처별잔액")));
    EXPECT_EQ(rowsByPage(text).size(), 1u);
}

// ---- cells

TEST(PageLayoutsTest, ListingBlanksRepeatedGroupsAndCutsByBytes)
{
    const GridCopy grid = GridCopy::fromRows({
        QStringList(12, QStringLiteral("제목")),
        {"한빛상회", "2026-01-05", "가나다라마바사아자차카타파하가나다", "A4", "12", "EA", "1000", "12000", "1200", "13200", "V1", "메모"},
        {"한빛상회", "2026-01-05", "볼펜", "흑", "12345678", "EA", "500", "6000", "600", "6600", "V1", ""},
    });
    const QString text = printed(headFor(QStringLiteral("FRM_PE_01")), grid);
    // The second row repeats the first row's customer and date, so only one printed line carries
    // the customer.
    const QStringList lines = text.split(QLatin1Char('\n')).filter(QStringLiteral("한빛상회"));
    ASSERT_EQ(lines.size(), 1);  // the second row repeats the customer and the date
    // The seventeen-syllable item name is cut to fourteen syllables (28 bytes by HLenb's count).
    EXPECT_TRUE(lines[0].contains(QStringLiteral("'   한빛상회         2026-01-05 가나다라마바사아자차카타파하 A4")));
    EXPECT_FALSE(text.contains(QStringLiteral("V1")));  // the voucher id is never printed
    // eight digits with grouping are ten characters: printed without grouping
    EXPECT_TRUE(text.contains(QStringLiteral("  12345678 EA")));
}

TEST(PageLayoutsTest, LedgerJoinsMemoAndRulesDates)
{
    const GridCopy grid = GridCopy::fromRows({
        QStringList(12, QStringLiteral("제목")),
        {"[이월]", "", "", "", "", "", "", "", "", "", "100000", ""},
        {"2026-01-05", "매출", "볼펜", "흑", "10", "500", "5000", "500", "5500", "", "105500", "급송"},
        {"[월계]", "", "", "", "", "", "5000", "500", "5500", "", "", ""},
        {"[누계]", "", "", "", "", "", "5000", "500", "5500", "", "", ""},
        {"2026-02-01", "수금", "현금", "", "", "", "", "", "", "5500", "100000", ""},
    });
    const QStringList lines = printed(headFor(QStringLiteral("REP_PE_51")), grid).split(QLatin1Char('\n'));
    const auto index = [&](const QString& what) {
        for (int i = 0; i < lines.size(); ++i)
            if (lines[i].contains(what))
                return i;
        return -1;
    };
    // The colour and the memo are printed in one cell, joined by " / ".
    EXPECT_GE(index(QStringLiteral("흑 / 급송")), 0);
    // The light rule is 172 light horizontal characters and the heavy rule 86 heavy ones.
    const QString light = QString(172, QChar(0x2500));
    const QString heavy = QString(86, QChar(0x2501));
    EXPECT_TRUE(lines[index(QStringLiteral("2026-01-05")) - 1].contains(light));  // a new date
    EXPECT_TRUE(lines[index(QStringLiteral("[월계]")) - 1].contains(heavy));      // above the month total
    EXPECT_TRUE(lines[index(QStringLiteral("[누계]")) - 1].contains(QStringLiteral("[월계]")));  // none above [누계]
    EXPECT_TRUE(lines[index(QStringLiteral("2026-02-01")) - 1].contains(heavy));  // below the cumulative total
}

TEST(PageLayoutsTest, BalanceRulesEveryFifthRowAndAboveTheTotal)
{
    const auto rules = [](int n) {
        // The total row keeps a mark after its caption, so rowsBeforeRules can still see it as a
        // data row.
        const GridCopy grid = gridOf(2, 11, n, 0, [n](QStringList& row, int r) {
            if (r == n)
                row[0] = QStringLiteral("[합계] #%1").arg(r);
        });
        return rowsBeforeRules(printed(headFor(QStringLiteral("REP_PE_50")), grid));
    };
    // Twelve rows give rules after rows 5 and 10, and after row 11 because the total row 12
    // follows it.
    EXPECT_EQ(rules(12), (std::vector<int>{5, 10, 11}));
    // With eleven rows the total follows row 10, which already has its fifth-row rule, so no
    // second rule is added.
    EXPECT_EQ(rules(11), (std::vector<int>{5, 10}));
    // With two rows the only rule is the one above the total.
    EXPECT_EQ(rules(2), (std::vector<int>{1}));
}

TEST(PageLayoutsTest, BalanceDropsGroupingOfLongAmounts)
{
    const GridCopy grid = gridOf(2, 14, 1, 0, [](QStringList& row, int) {
        row[2] = QStringLiteral("12345678901");
        row[3] = QStringLiteral("12345678");
    });
    const QString text = printed(headFor(QStringLiteral("REP_PE_52")), grid);
    // Eleven digits fill the column only without grouping; eight digits are grouped and padded
    // with a leading space.
    EXPECT_TRUE(text.contains(QStringLiteral("│12345678901│ 12,345,678│")));
}

// ---- reference printouts, one per layout family

struct ReferenceCase {
    const char* file;
    PreviewHead head;
    GridCopy grid;
};

TEST(PageLayoutsTest, PrintoutsMatchTheirReferences)
{
    // One reference file per layout family. Each grid brings in the rows that family treats
    // specially: day totals, category and subtotal rows, carried balances, month totals, age-group
    // totals, long text and settlement captions.
    const QStringList h12(12, QStringLiteral("제목"));
    const std::vector<ReferenceCase> cases = {
        {"listing_FRM_PE_02.txt", headFor(QStringLiteral("FRM_PE_02")),
         GridCopy::fromRows({h12,
                             {"볼펜", "2026-01-05", "흑", "10", "EA", "500", "5000", "500", "5500", "한빛상회", "V1", "급송"},
                             {"볼펜", "2026-01-05", "[일계]", "10", "", "", "5000", "500", "5500", "", "", ""},
                             {"", "", "총합계", "10", "", "", "5000", "500", "5500", "", "", ""}})},
        {"profit_REP_PE_32.txt", headFor(QStringLiteral("REP_PE_32")),
         GridCopy::fromRows({h12,
                             {"", "[합계]", "", "", "", "", "", "10", "", "", "2000", ""},
                             {"", "[분류] 문구류", "", "", "", "", "", "10", "", "", "2000", ""},
                             {"", "", "[소계] 한빛상회", "", "", "", "", "10", "", "", "2000", ""},
                             {"", "", "한빛상회", "2026-01-05", "P001", "볼펜", "흑", "10", "300", "500", "2000", ""}})},
        {"ledger_REP_PE_53.txt", headFor(QStringLiteral("REP_PE_53"), QStringLiteral("거래처 통합원장")),
         GridCopy::fromRows({h12,
                             {"[이월]", "", "", "", "", "", "", "", "", "", "100000", ""},
                             {"2026-01-05", "매출", "볼펜", "흑", "10", "500", "5000", "500", "5500", "", "105500", "급송"},
                             {"[월계]", "", "", "", "", "", "5000", "500", "5500", "", "", ""}})},
        {"credit_REP_PE_55.txt", headFor(QStringLiteral("REP_PE_55")), gridOf(1, 6, 6, 0, [](QStringList& row, int r) {
             // Column 1 rises by 100000 per row against a fixed 1000000 in column 2, and column 3
             // holds the difference.
             row[1] = QString::number(r * 100000);
             row[2] = QStringLiteral("1000000");
             row[3] = QString::number(1000000 - r * 100000);
         })},
        {"aging_REP_PE_54.txt", headFor(QStringLiteral("REP_PE_54")), gridOf(1, 13, 3, 0, [](QStringList& row, int r) {
             row[2] = r == 2 ? QStringLiteral("12") : QStringLiteral("3");
             row[4] = QStringLiteral("250000");
             if (r == 3)
                 row[0] = QStringLiteral("[연령별합계]");
         })},
        {"product_REP_PR_01.txt", headFor(QStringLiteral("REP_PR_01")), gridOf(1, 11, 3, 1, [](QStringList& row, int r) {
             row[0] = r == 3 ? QStringLiteral("[월계]") : QStringLiteral("2026-01-05");
             row[2] = QStringLiteral("10");
             row[9] = QStringLiteral("가나다라마바사아자차카타파하가");  // 30 bytes
             row[10] = QStringLiteral("20260105-13-0001");
         })},
        {"balance_REP_PE_50.txt", headFor(QStringLiteral("REP_PE_50"), QStringLiteral("매입채무현황")), gridOf(2, 11, 2, 0)},
        {"balance_REP_PE_52.txt",
         PreviewHead({QStringLiteral("거래처별잔액"), QStringLiteral("REP_PE_52"), QStringLiteral("( 기준년월: 2026-12 ) "),
                      QStringLiteral("PGID : PREVIEW_05")}),
         gridOf(2, 14, 2, 0, [](QStringList& row, int) { row[12] = QStringLiteral("1500000"); })},
        {"settlement_REP_AC_06.txt", headFor(QStringLiteral("REP_AC_06")), gridOf(1, 4, 3, 1, [](QStringList& row, int r) {
             // The three rows are a date row, a month total and a cumulative total.
             row[0] = r == 1 ? QStringLiteral("2026-01-05") : r == 2 ? QStringLiteral("[월계]") : QStringLiteral("[누계]");
         })},
        {"settlement_REP_AC_05.txt", headFor(QStringLiteral("REP_AC_05"), QStringLiteral("일일 자금현황")),
         gridOf(2, 6, 3, 2, [](QStringList& row, int r) { row[2] = r == 2 ? QStringLiteral(" 보통예금") : QStringLiteral("현금"); })},
    };
    for (const ReferenceCase& c : cases) {
        hv::RecordingPrinter printer;
        // ASSERT_TRUE stops this test if printing fails, before a partial recording is compared.
        ASSERT_TRUE(PreviewPages(c.head, c.grid, testContext()).print(printer).ok);
        expectMatchesReference(QString::fromLatin1(c.file), printer.text());
    }
}

}  // namespace
