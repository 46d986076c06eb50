#include "printing/DrawnStatement.h"

#include "printing/StatementSample.h"
#include "platform/RecordingPrinter.h"
#include "support/ReferenceFile.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace printing;

namespace {

const QStringList kCodes{"1-001", "1-004", "1-997", "1-992"};

StatementSettings stationerySettings()
{
    StatementSettings s;
    s.memoLine = true;
    s.accountMemo = QStringLiteral("국민 123-456");
    return s;
}

const StatementLayout& layout(const QString& code)
{
    const StatementLayout* l = StationeryLayout(code);
    EXPECT_NE(l, nullptr) << code.toStdString();
    return l ? *l : StatementLayoutA();
}

QStringList recordCode(const QString& code, const StatementInput& in, const StatementSettings& s)
{
    hv::RecordingPrinter p;
    const StatementPrintResult r = printDrawnStatement(p, layout(code), in, s, CopyJobs::OneDocument);
    EXPECT_TRUE(r.ok) << r.error.toStdString();
    return p.lines();
}

std::vector<QStringList> sheetsOf(const QStringList& lines)
{
    std::vector<QStringList> out(1);
    for (const QString& l : lines) {
        if (l == QLatin1String("NEWPAGE") || l == QLatin1String("ENDDOC"))
            out.push_back({});
        else
            out.back() << l;
    }
    if (out.back().isEmpty())
        out.pop_back();
    return out;
}

QString shownAt(const QStringList& page, int x, int y)
{
    const QString head = QStringLiteral("TEXT %1,%2 '").arg(x).arg(y);
    for (const QString& l : page) {
        if (l.startsWith(head))
            return l.mid(head.size()).chopped(1);
    }
    return QString();
}

const QString kEndMark = QString::fromUtf8(kEndOfItemsMark);

}  // namespace

TEST(StationeryStatementTest, EveryLayoutOnATwoPageVoucherMatchesItsReference)
{
    StatementInput in = voucher(13);
    in.lines.front().lineMemo = QStringLiteral(" LOT-7 ");
    for (const QString& code : kCodes) {
        SCOPED_TRACE(code.toStdString());
        expectMatchesReference(QStringLiteral("stationery_%1_13_lines.txt").arg(code),
                               recordCode(code, in, stationerySettings()).join(QLatin1Char('\n')) + '\n');
    }
}

TEST(StationeryStatementTest, TextOnlyWithTwoCopiesOnEverySheet)
{
    const auto sheets = sheetsOf(recordCode(QStringLiteral("1-001"), voucher(1), stationerySettings()));
    ASSERT_EQ(sheets.size(), 1u);
    for (const QString& l : sheets[0])
        EXPECT_FALSE(l.startsWith(QLatin1String("BOX")) || l.startsWith(QLatin1String("LINE"))) << l.toStdString();
    // Line 1 in slot 1 of both copies, the end mark in slot 2 of both.
    EXPECT_EQ(shownAt(sheets[0], 400, 3570), QStringLiteral("볼펜1 - 0.5mm"));
    EXPECT_EQ(shownAt(sheets[0], 400, 12000), QStringLiteral("볼펜1 - 0.5mm"));
    EXPECT_EQ(shownAt(sheets[0], 400, 3810), kEndMark);
    EXPECT_EQ(shownAt(sheets[0], 400, 12240), kEndMark);
}

// The user's offsets move every text of the sheet by exactly the offset: cells, item lines and
// end marks of both copies alike.
TEST(StationeryStatementTest, OffsetsShiftEveryTextOnce)
{
    StatementSettings shifted = stationerySettings();
    shifted.offsetX = 100;
    shifted.offsetY = -50;
    static const QRegularExpression text(QStringLiteral("^TEXT (-?\\d+),(-?\\d+) (.*)$"));
    for (const QString& code : kCodes) {
        SCOPED_TRACE(code.toStdString());
        const QStringList plain = recordCode(code, voucher(13), stationerySettings());
        const QStringList moved = recordCode(code, voucher(13), shifted);
        ASSERT_EQ(plain.size(), moved.size());
        int texts = 0;
        for (qsizetype i = 0; i < plain.size(); ++i) {
            const auto a = text.match(plain[i]);
            if (!a.hasMatch()) {
                EXPECT_EQ(plain[i], moved[i]);
                continue;
            }
            ++texts;
            EXPECT_EQ(moved[i], QStringLiteral("TEXT %1,%2 %3")
                                    .arg(a.captured(1).toInt() + 100)
                                    .arg(a.captured(2).toInt() - 50)
                                    .arg(a.captured(3)));
        }
        EXPECT_GT(texts, 100);
    }
}

// Page boundaries: 12 lines a copy; the end mark in the first free slot of the last sheet, none
// when the last sheet is full; each sheet's sums cover its own lines.
TEST(StationeryStatementTest, PageBoundaries)
{
    struct Case {
        int lines;
        size_t sheets;
        int endSlotY;  // upper copy's Y of the end mark; 0: none
        const char* lastSheetQty;
    };
    const Case cases[] = {{1, 1, 3810, "2"}, {11, 1, 6560, "22"}, {12, 1, 0, "24"},
                          {13, 2, 3810, "2"}, {24, 2, 0, "24"},   {25, 3, 3810, "2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        const auto sheets = sheetsOf(recordCode(QStringLiteral("1-001"), voucher(c.lines), stationerySettings()));
        ASSERT_EQ(sheets.size(), c.sheets);
        const QStringList& last = sheets.back();
        EXPECT_EQ(last.filter(kEndMark).size(), c.endSlotY ? 2 : 0);
        if (c.endSlotY != 0) {
            EXPECT_EQ(shownAt(last, 400, c.endSlotY), kEndMark);
        }
        EXPECT_EQ(shownAt(last, 5200, 6950).trimmed(), QString::fromLatin1(c.lastSheetQty));
        EXPECT_EQ(shownAt(last, 5200, 15400).trimmed(), QString::fromLatin1(c.lastSheetQty));
        for (const QStringList& sheet : sheets)
            EXPECT_EQ(sheet.filter(QStringLiteral("차면계속")).size(), 0);
    }
}

// Page sums add the exact figures and are rounded only for display.
TEST(StationeryStatementTest, PageSumsAreExact)
{
    StatementInput in = voucher(3);
    for (StatementRow& r : in.lines)
        r.supply = figure("0.4");
    StatementSettings s = stationerySettings();
    s.amtFormat = QStringLiteral("###,##0");
    const auto sheets = sheetsOf(recordCode(QStringLiteral("1-001"), in, s));
    EXPECT_EQ(shownAt(sheets[0], 7500, 6950).trimmed(), QStringLiteral("1"));  // 1.2, not 0 + 0 + 0
}

// The account variants: previous balance = balance - (total - discount - cash), masked with the
// balance; the left box says whether the voucher was paid.
TEST(StationeryStatementTest, AccountVariantsWorkOutThePreviousBalance)
{
    struct Case {
        const char* code;
        const char* cash;
        bool hide;
        const char* previous;
        const char* mark;
    };
    const QString mask13 = QStringLiteral("*************");
    const Case cases[] = {{"1-004", "0", false, "1,170,000", "청구"},
                          {"1-004", "100000", false, "1,270,000", "영수"},
                          {"1-992", "0", false, "1,170,000", "청구"},
                          {"1-004", "0", true, nullptr, "청구"},
                          {"1-992", "0", true, nullptr, "청구"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.cash);
        StatementInput in = voucher(1);
        in.lines[0].total = figure("340000");
        in.lines[0].discount = figure("10000");
        in.lines[0].cash = figure(c.cash);
        in.balance = figure("1500000");
        StatementSettings s = stationerySettings();
        s.hideBalance = c.hide;
        const StatementLayout& l = layout(QString::fromLatin1(c.code));
        const auto sheet = sheetsOf(recordCode(QString::fromLatin1(c.code), in, s)).front();
        const int x = l.cells[13].x;
        const QString previous = shownAt(sheet, x, 1450);
        if (c.previous) {
            EXPECT_EQ(previous.trimmed(), QString::fromUtf8(c.previous));
        } else {
            EXPECT_EQ(previous, l.maskedFigure);
        }
        EXPECT_EQ(shownAt(sheet, x, 9920), previous);
        EXPECT_EQ(shownAt(sheet, l.cells[17].x, 6950), QString::fromUtf8(c.mark));
    }
}

// A stock move hands over its heading: printed at 14 points above both copies, and every
// amount box masked.
TEST(StationeryStatementTest, StockMoveHeadingMasksTheAmounts)
{
    StatementInput in = voucher(2);
    in.balance.reset();
    in.maskText = QStringLiteral("이동 (출고) ");
    const QStringList lines = recordCode(QStringLiteral("1-001"), in, stationerySettings());
    const QStringList sheet = sheetsOf(lines).front();
    EXPECT_EQ(shownAt(sheet, 900, 350), in.maskText);
    EXPECT_EQ(shownAt(sheet, 900, 8800), in.maskText);
    const qsizetype at = lines.indexOf(QStringLiteral("TEXT 900,350 '%1'").arg(in.maskText));
    ASSERT_GT(at, 1);
    EXPECT_TRUE(lines.mid(at - 4, 4).contains(QStringLiteral("FONT 굴림체 14 B")));
    for (int y : {1450, 1950, 2450, 2950, 9920, 10420, 10920, 11420})
        EXPECT_EQ(shownAt(sheet, 10000, y), QStringLiteral("*************")) << y;
}
