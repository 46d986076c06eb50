/*
 * Prints the order history preview through a recording printer and checks its wording, its rules,
 * where the foot falls and a reference printout. orderHead builds the head lines from a title and
 * a layout key. orderLines and history build grids with a heading row, data rows and a total row.
 * pagesOf reduces a recording to two facts per page: the lowest body text and whether a foot was
 * drawn. The file also checks the byte helpers HMid and HLenb.
 */
#include "preview/OrderHistoryPreview.h"
#include "preview/PreviewPages.h"
#include "support/ReferenceFile.h"
#include "platform/CodePage.h"
#include "platform/RecordingPrinter.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace preview;

namespace {

PreviewHead orderHead(const QString& title, const QString& key = kOrderHistoryKey)
{
    // The title's first word decides the word in the history heading line; the tests show that the
    // column wording follows it too.
    const bool sales = title.startsWith(QStringLiteral("수주"));
    return PreviewHead({title, key, QStringLiteral("수주번호 : 20261201-12-0001"), QStringLiteral("거 래 처 : 한빛상회"),
                        QStringLiteral("담 당 자 : 김담당"), QStringLiteral("결제조건 : 현금"),
                        QStringLiteral("납품장소 : 본사"), QStringLiteral("납품구분 : 직납"), QStringLiteral("참    조 : "),
                        QStringLiteral("수주일자 : 2026-12-01"), QStringLiteral("납기일자 : 2026-12-20"),
                        sales ? QStringLiteral("[ 납품현황 ]") : QStringLiteral("[ 입고현황 ]"),
                        QStringLiteral("PGID : CLK_UNIT_12")});
}

// n order lines and a total row; m history rows and a total row (none when m is 0).
GridCopy orderLines(int n)
{
    // Every order line has the figures 100, 60 and 40, so the total row scales with n; n = 2 gives
    // 200, 120 and 80.
    std::vector<QStringList> rows{QStringList(11, QStringLiteral("제목"))};
    for (int r = 1; r <= n; ++r)
        rows.push_back({"한빛상회", "2026-12-01", QStringLiteral("P%1").arg(r), QStringLiteral("볼펜 L%1").arg(r), "흑",
                        "100", "60", "40", "EA", "", "Y"});
    rows.push_back({"[합계]", "", "", "", "", QString::number(100 * n), QString::number(60 * n), QString::number(40 * n), "", "", ""});
    return GridCopy::fromRows(rows);
}

GridCopy history(int m)
{
    std::vector<QStringList> rows{QStringList(7, QStringLiteral("제목"))};
    for (int r = 1; r <= m; ++r)
        rows.push_back({"2026-12-03", "P1", QStringLiteral("볼펜 H%1").arg(r), "흑", "30", "20261203-13-0001", ""});
    // With m = 0 the grid holds only its heading row, with no total row.
    if (m > 0)
        rows.push_back({"[합계]", "", "", "", QString::number(30 * m), "", ""});
    return GridCopy::fromRows(rows);
}

PreviewContext ctx()
{
    PreviewContext c;
    c.comName = QStringLiteral("(주)한결상사");
    // A fixed print time keeps the output comparable with the reference file.
    c.printedAt = QDateTime(QDate(2026, 12, 12), QTime(9, 30, 5));
    return c;
}

QString printed(const PreviewPages& pages)
{
    hv::RecordingPrinter printer;
    // EXPECT_TRUE records a failure but still returns the text, so the calling test goes on.
    EXPECT_TRUE(pages.print(printer).ok);
    return printer.text();
}

struct Page {
    int lastBodyY = 0;  // the lowest text above the foot
    bool foot = false;
};

std::vector<Page> pagesOf(const QString& recorded)
{
    std::vector<Page> pages(1);
    // The groups capture x, y and the quoted text.
    static const QRegularExpression text(QStringLiteral("^TEXT (\\d+),(\\d+) '(.*)'$"));
    for (const QString& line : recorded.split(QLatin1Char('\n'))) {
        if (line == QLatin1String("NEWPAGE"))
            pages.emplace_back();
        const auto m = text.match(line);
        if (!m.hasMatch())
            continue;
        const int y = m.captured(2).toInt();
        // The foot is recognized by the text "PRINTDATE". Only text above y 15400 counts as body,
        // so the foot's own height never raises lastBodyY.
        if (m.captured(3).contains(QStringLiteral("PRINTDATE")))
            pages.back().foot = true;
        else if (y < 15400)
            pages.back().lastBodyY = std::max(pages.back().lastBodyY, y);
    }
    return pages;
}

TEST(OrderHistoryPreviewTest, WordingFollowsTheTitle)
{
    // The sales title must bring the quantity and delivery wording; the purchase title below must
    // bring the purchase and receipt wording instead.
    const QString sales = printed(PreviewPages(orderHead(QStringLiteral("수주서 이력조회")), orderLines(2), history(1), ctx()));
    EXPECT_TRUE(sales.contains(QStringLiteral("수주량        납품량")));
    EXPECT_TRUE(sales.contains(QStringLiteral("[ 수주현황 ] ")));
    EXPECT_TRUE(sales.contains(QStringLiteral("'   [ 납품현황 ]'")));
    const QString purchase = printed(PreviewPages(orderHead(QStringLiteral("발주서 이력조회")), orderLines(2), history(1), ctx()));
    EXPECT_TRUE(purchase.contains(QStringLiteral("발주량        입고량")));
    EXPECT_TRUE(purchase.contains(QStringLiteral("입고량     전표번호")));
    EXPECT_TRUE(purchase.contains(QStringLiteral("[ 발주현황 ] ")));
    // the first printed field of an order line is the product code, after five blanks
    EXPECT_TRUE(sales.contains(QStringLiteral("'     P1         볼펜 L1")));
}

TEST(OrderHistoryPreviewTest, RulesStandAboveBothTotals)
{
    const QStringList lines =
        printed(PreviewPages(orderHead(QStringLiteral("수주서 이력조회")), orderLines(2), history(2), ctx())).split(QLatin1Char('\n'));
    // A rule is 122 light horizontal box characters in one TEXT line.
    const QString dashes = QString(122, QChar(0x2500));
    int rules = 0;
    // The bound i + 1 < size makes sure a line exists after each rule to inspect.
    for (int i = 0; i + 1 < lines.size(); ++i) {
        if (!lines[i].contains(dashes))
            continue;
        ++rules;
        // the order lines' total (its caption stands in the unprinted customer column) and the history's
        EXPECT_TRUE(lines[i + 1].contains(QStringLiteral("200           120            80")) ||
                    lines[i + 1].contains(QStringLiteral("[합계]")))
            << lines[i + 1].toStdString();
    }
    // Exactly two rules: one above the order total and one above the history total.
    EXPECT_EQ(rules, 2);
}

TEST(OrderHistoryPreviewTest, NothingIsPrintedBelowTheFootAndEveryPageHasOne)
{
    // Order lines that end at every height of a page, with and without history rows.
    for (int n = 50; n <= 75; ++n) {
        for (int m : {0, 3, 40}) {
            const PreviewPages pages(orderHead(QStringLiteral("수주서 이력조회")), orderLines(n), history(m), ctx());
            const std::vector<Page> printedPages = pagesOf(printed(pages));
            // The page count computed without printing must equal the number of printed pages.
            EXPECT_EQ(static_cast<int>(printedPages.size()), pages.pageCount()) << n << " lines, " << m << " history";
            for (size_t k = 0; k < printedPages.size(); ++k) {
                EXPECT_TRUE(printedPages[k].foot) << n << " lines, " << m << " history, page " << k + 1;
                // The lowest body text must still leave 180 below it before y 15400, where the
                // foot is counted from.
                EXPECT_LE(printedPages[k].lastBodyY + 180, 15400) << n << " lines, " << m << " history, page " << k + 1;
            }
        }
    }
}

TEST(OrderHistoryPreviewTest, OtherKeysDrawNothing)
{
    // The same grids under a key that belongs to another layout family must give no pages and no
    // printer calls at all.
    const PreviewPages pages(orderHead(QStringLiteral("수주서 이력조회"), QStringLiteral("FRM_PE_01")), orderLines(2), history(1), ctx());
    EXPECT_EQ(pages.pageCount(), 0);
    hv::RecordingPrinter printer;
    EXPECT_EQ(pages.print(printer).pages, 0);
    EXPECT_TRUE(printer.lines().isEmpty());
}

TEST(OrderHistoryPreviewTest, PrintoutMatchesItsReference)
{
    expectMatchesReference(
        QStringLiteral("order_CLK_UNIT_12.txt"),
        printed(PreviewPages(orderHead(QStringLiteral("수주서 이력조회")), orderLines(3), history(2), ctx())));
}

// The cases show that start is 1-based and length counts bytes, two per Hangul syllable. A
// syllable cut in half is dropped, and a start of 0, a negative start, a negative length or a
// start past the end all give an empty string. A length running past the end is clipped.
TEST(ByteHelpersTest, HMidNeverFails)
{
    const struct {
        const char* text;
        int start;
        int length;
        const char* want;
    } cases[] = {
        {"가나다", 1, 4, "가나"},  {"가나다", 3, 2, "나"},   {"가나다", 1, 3, "가"},  // a split syllable is left out
        {"AB가", 2, 3, "B가"},     {"가나다", 7, 2, ""},     {"가나다", 0, 2, ""},
        {"가나다", -3, 2, ""},     {"가나다", 1, -1, ""},    {"", 1, 5, ""},
        {"abc", 2, 100, "bc"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hv::HMid(QString::fromUtf8(c.text), c.start, c.length), QString::fromUtf8(c.want)) << c.text << c.start;
    // Two syllables at two bytes each plus one ASCII byte give 5.
    EXPECT_EQ(hv::HLenb(QStringLiteral("합계A")), 5);
}

}  // namespace
