#include "printing/DrawnStatement.h"

#include "printing/RecordedPages.h"
#include "printing/StatementSample.h"
#include "platform/RecordingPrinter.h"
#include "support/ReferenceFile.h"

#include <QRegularExpression>

#include <algorithm>

#include <gtest/gtest.h>

using namespace printing;
using S = CellSource;

namespace {

const QStringList kCodes{"1-001", "1-004", "1-997", "1-992", "1-002", "1-996",
                         "1-003", "1-995", "1-999", "1-005"};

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

// The X of a cell of a layout.
int cellX(const StatementLayout& l, int cell)
{
    for (const CellSpec& c : l.cells) {
        if (c.cell == cell)
            return c.x;
    }
    return -1;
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

// The reduced window's short statement on the stationery of 1-001: its totals are line 1's even
// when ZA01 asks for sums, since its rows are never summed.
TEST(StationeryStatementTest, ShortStatementMatchesItsReference)
{
    StatementSettings s = stationerySettings();
    s.sumLines = QStringLiteral("1");
    hv::RecordingPrinter p;
    ASSERT_TRUE(printDrawnStatement(p, StationeryShortLayout(), voucher(13), s).ok);
    expectMatchesReference(QStringLiteral("stationery_short_13_lines.txt"), p.lines().join(QLatin1Char('\n')) + '\n');
    EXPECT_EQ(shownAt(sheetsOf(p.lines()).front(), 10000, 2950).trimmed(), QStringLiteral("143,000"));
    // Its item lines and end marks print bold, in both copies.
    const QStringList lines = p.lines();
    for (const char* text : {"TEXT 400,3600 '볼펜1 - 0.5mm'", "TEXT 400,12000 '볼펜1 - 0.5mm'", "TEXT 400,3840 '= 이   하   여   백 ='"}) {
        qsizetype at = lines.indexOf(QString::fromUtf8(text));
        ASSERT_GT(at, 0) << text;
        while (at > 0 && !lines.at(at).startsWith(QLatin1String("FONT ")))
            --at;
        EXPECT_TRUE(lines.at(at).endsWith(QLatin1String(" B"))) << text;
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

// Page boundaries: 12 lines a copy (15 on 1-999, 28 on the one-copy 1-005); the end mark in the
// first free slot of the last sheet of every copy, none when the last sheet is full; each
// sheet's sums cover its own lines.
TEST(StationeryStatementTest, PageBoundaries)
{
    struct Case {
        const char* code;
        int lines;
        size_t sheets;
        int endX, endY;  // the end mark in the upper copy; endY 0: none
        int copies;
        int sumX, sumY;  // where the last sheet's sum of the page shows, and what it is
        const char* lastSheetSum;
    };
    const Case cases[] = {
        {"1-001", 1, 1, 400, 3810, 2, 5200, 6950, "2"},     {"1-001", 11, 1, 400, 6560, 2, 5200, 6950, "22"},
        {"1-001", 12, 1, 400, 0, 2, 5200, 6950, "24"},      {"1-001", 13, 2, 400, 3810, 2, 5200, 6950, "2"},
        {"1-001", 24, 2, 400, 0, 2, 5200, 6950, "24"},      {"1-001", 25, 3, 400, 3810, 2, 5200, 15400, "2"},
        {"1-003", 13, 2, 400, 3810, 2, 7500, 6950, "11,000"}, {"1-002", 24, 2, 400, 0, 2, 8400, 15400, "132,000"},
        {"1-999", 14, 1, 400, 6790, 2, 0, 0, ""},           {"1-999", 15, 1, 400, 0, 2, 0, 0, ""},
        {"1-999", 16, 2, 400, 3720, 2, 0, 0, ""},           {"1-005", 28, 1, 3061, 0, 1, 7710, 13311, "280,000"},
        {"1-005", 29, 2, 3061, 3591, 1, 7710, 13311, "10,000"}, {"1-005", 56, 2, 3061, 0, 1, 10091, 13311, "308,000"},
        {"1-005", 57, 3, 3061, 3591, 1, 8901, 13311, "1,000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + std::to_string(c.lines));
        const auto sheets = sheetsOf(recordCode(QString::fromLatin1(c.code), voucher(c.lines), stationerySettings()));
        ASSERT_EQ(sheets.size(), c.sheets);
        const QStringList& last = sheets.back();
        EXPECT_EQ(last.filter(kEndMark).size(), c.endY != 0 ? c.copies : 0);
        if (c.endY != 0) {
            EXPECT_EQ(shownAt(last, c.endX, c.endY), kEndMark);
        }
        if (c.sumY != 0) {
            EXPECT_EQ(shownAt(last, c.sumX, c.sumY).trimmed(), QString::fromLatin1(c.lastSheetSum));
        }
        for (const QStringList& sheet : sheets)
            EXPECT_EQ(sheet.filter(QStringLiteral("차면계속")).size(), 0);
    }
}

// The one-copy form closes every sheet with its sheet mark and the voucher's total, and numbers
// the lines across sheets.
TEST(StationeryStatementTest, OneCopyFormClosesEverySheet)
{
    hv::RecordingPrinter p;
    p.setOrientation(hv::PageOrientation::Landscape);
    ASSERT_TRUE(printDrawnStatement(p, layout(QStringLiteral("1-005")), voucher(29), stationerySettings()).ok);
    const auto sheets = sheetsOf(p.lines());
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_EQ(sheets[0].front(), QStringLiteral("PAPER A4 LANDSCAPE"));  // the printer's paper stays
    EXPECT_EQ(shownAt(sheets[0], 700, 680), QStringLiteral(" - 1/2-"));
    EXPECT_EQ(shownAt(sheets[1], 700, 680), QStringLiteral(" - 2/2-"));
    for (const QStringList& sheet : sheets)
        EXPECT_EQ(shownAt(sheet, 3000, 13671).trimmed(), QStringLiteral("319,000"));
    EXPECT_EQ(shownAt(sheets[1], 680, 3231), QStringLiteral("  29"));
    EXPECT_EQ(shownAt(sheets[0], 8107, 680), QStringLiteral("2026              12              01"));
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
        const int x = cellX(l, 14);
        const QString previous = shownAt(sheet, x, 1450);
        if (c.previous) {
            EXPECT_EQ(previous.trimmed(), QString::fromUtf8(c.previous));
        } else {
            EXPECT_EQ(previous, l.maskedFigure);
        }
        EXPECT_EQ(shownAt(sheet, x, 9920), previous);
        EXPECT_EQ(shownAt(sheet, cellX(l, 18), 6950), QString::fromUtf8(c.mark));
    }
}

// A stock move hands over its heading and no balance: the heading prints at 14 points above
// both copies and every figure of the balance block is masked, the previous balance included.
TEST(StationeryStatementTest, StockMoveHeadingMasksTheAmounts)
{
    StatementInput in = voucher(2);
    in.balance.reset();
    in.balanceMasked = true;  // as a stock move's job hands it over
    in.maskText = QStringLiteral("이동 (출고) ");
    for (const char* code : {"1-001", "1-002", "1-003", "1-999"}) {
        SCOPED_TRACE(code);
        const StatementLayout& l = layout(QString::fromLatin1(code));
        const QStringList lines = recordCode(QString::fromLatin1(code), in, stationerySettings());
        const QStringList sheet = sheetsOf(lines).front();
        EXPECT_EQ(shownAt(sheet, 900, 350), in.maskText);
        EXPECT_EQ(shownAt(sheet, 900, 8800), in.maskText);
        const qsizetype at = lines.indexOf(QStringLiteral("TEXT 900,350 '%1'").arg(in.maskText));
        ASSERT_GT(at, 1);
        EXPECT_TRUE(lines.mid(at - 4, 4).contains(QStringLiteral("FONT 굴림체 14 B")));
        int figures = 0;
        for (const CellSpec& c : l.cells) {
            if (c.source == S::Sales || c.source == S::Cash || c.source == S::Total || c.source == S::Balance ||
                c.source == S::Previous) {
                ++figures;
                EXPECT_EQ(shownAt(sheet, c.x, c.y).trimmed(), l.maskedFigure) << c.cell;
            }
        }
        EXPECT_GE(figures, 6);
    }
}

// The heading of a stock move masks what the move has none of (the net, the cash and, where the
// form shows it, the total); the discount stays.
TEST(StationeryStatementTest, StockMoveHeadingLeavesTheDiscount)
{
    StatementInput in = voucher(2);
    in.balance.reset();
    in.balanceMasked = true;
    in.maskText = QStringLiteral("이동 (출고) ");
    in.lines.front().discount = figure("1500");
    for (const char* code : {"1-001", "1-002", "1-003", "1-999"}) {
        SCOPED_TRACE(code);
        const StatementLayout& l = layout(QString::fromLatin1(code));
        const QStringList sheet = sheetsOf(recordCode(QString::fromLatin1(code), in, stationerySettings())).front();
        for (const CellSpec& c : l.cells) {
            if (c.source == S::Discount) {
                EXPECT_EQ(shownAt(sheet, c.x, c.y).trimmed(), QStringLiteral("1,500")) << c.cell;
            }
        }
    }
}

// A long item name keeps to its column on the stationery: it never runs over the quantity.
TEST(StationeryStatementTest, LongItemNamesKeepToTheirColumn)
{
    StatementInput in = voucher(1);
    in.lines.front().itemName = QStringLiteral("가나다라마바사아자차카타파하거너더러머버서어저처커터퍼허고노");
    in.lines.front().spec = QStringLiteral("스테인리스 304 외경 25.4mm");
    const QString whole = in.lines.front().itemName + QStringLiteral(" - ") + in.lines.front().spec;
    for (const char* code : {"1-001", "1-003"}) {
        SCOPED_TRACE(code);
        const std::vector<Printed> texts =
            printedTexts(sheetsOf(recordCode(QString::fromLatin1(code), in, stationerySettings())).front());
        expectFitted(texts, {"upper", 400, 3570, 5200, 3810}, whole);
        expectFitted(texts, {"lower", 400, 12000, 5200, 12240}, whole);
    }
}

namespace {

// Parties whose every field is longer than the field the stationery has for it.
StatementInput longParties()
{
    StatementInput in = voucher(1);
    in.supplier[1] = QStringLiteral("한빛상사 유한회사 본점 영업부");
    in.supplier[2] = QStringLiteral("123-45-67890 종사업장 0001");
    in.supplier[3] = QStringLiteral("이대표 외 공동대표 2인");
    in.supplier[4] = QStringLiteral("서울특별시 중구 세종대로 110 한빛빌딩 12층");
    in.supplier[5] = QStringLiteral("도매 및 소매업 서비스업");
    in.supplier[6] = QStringLiteral("문구류 사무용품 전산소모품");
    in.supplier[7] = QStringLiteral("02-1234-5678 내선 201");
    in.receiver[1] = QStringLiteral("주식회사 푸른문구사무용품유통센터");
    in.receiver[2] = QStringLiteral("234-56-78901 종사업장 0002");
    in.receiver[3] = QStringLiteral("박사장 외 공동대표");
    in.receiver[4] = QStringLiteral("부산광역시 해운대구 센텀중앙로 97 센텀스카이비즈 A동 2304호");
    in.receiver[5] = QStringLiteral("도매 및 소매업 서비스업");
    in.receiver[6] = QStringLiteral("문구류 사무용품 전산");
    in.receiver[7] = QStringLiteral("051-123-4567 내선 1234");
    in.receiver[10] = QStringLiteral("구매팀 김담당 과장 (오전 배송 요망)");
    return in;
}

// What a party cell shows whole; null for a cell of no party.
QString partyText(const CellSpec& c, const StatementInput& in)
{
    switch (c.source) {
    case S::Supplier:
    case S::StationerySupplier: return in.supplier.value(c.index);
    case S::Receiver: return in.receiver.value(c.index);
    case S::LabelledReceiver: return c.text + in.receiver.value(c.index);
    default: return QString();
    }
}

}  // namespace

// A long party field keeps left of the field beside it on its line (or of the form's edge) on
// every stationery layout, in both copies, and prints whole, in a smaller size.
TEST(StationeryStatementTest, LongPartyFieldsKeepLeftOfTheFieldBesideThem)
{
    const StatementInput in = longParties();
    std::vector<std::pair<QString, const StatementLayout*>> layouts{
        {QStringLiteral("short"), &StationeryShortLayout()}};
    for (const QString& code : kCodes)
        layouts.emplace_back(code, &layout(code));
    const auto bottom = [](const CellSpec& c) { return c.y + static_cast<int>(c.size * 24); };
    for (const auto& [code, l] : layouts) {
        SCOPED_TRACE(code.toStdString());
        hv::RecordingPrinter p;
        ASSERT_TRUE(printDrawnStatement(p, *l, in, stationerySettings()).ok);
        const std::vector<Printed> texts = printedTexts(sheetsOf(p.lines()).front());
        int fields = 0;
        for (const CellSpec& c : l->cells) {
            const QString whole = partyText(c, in);
            if (whole.isNull())
                continue;
            ++fields;
            int right = kStationeryRightEdge;
            for (const CellSpec& o : l->cells) {
                if (o.x > c.x && o.y < bottom(c) && c.y < bottom(o))
                    right = std::min(right, o.x);
            }
            const std::string field = "cell " + std::to_string(c.cell);
            expectFitted(texts, {field.c_str(), c.x, c.y, right, bottom(c)}, whole);
        }
        EXPECT_GE(fields, 12);
    }
}

namespace {

// A printer that cannot start a second sheet.
class SecondSheetRefused : public hv::RecordingPrinter {
protected:
    bool beginNextPage() override { return false; }
};

}  // namespace

// Every layout ends the job at a printer error and reports it: nothing further is printed.
TEST(StationeryStatementTest, APrinterErrorEndsTheJobOfEveryLayout)
{
    for (const QString& code : kCodes) {
        SCOPED_TRACE(code.toStdString());
        SecondSheetRefused p;
        const StatementPrintResult r = printDrawnStatement(p, layout(code), voucher(60), stationerySettings());
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.error.isEmpty());
        EXPECT_EQ(p.lines().last(), QStringLiteral("KILLDOC"));
        EXPECT_EQ(p.lines().count(QStringLiteral("KILLDOC")), 1);
    }
}

// Parties that end early (a stock move's end at element 8) print their missing fields empty,
// the label of the person in charge included.
TEST(StationeryStatementTest, MissingPartyFieldsPrintEmpty)
{
    StatementInput in = voucher(1);
    in.supplier = in.supplier.mid(0, 3);
    in.receiver = in.receiver.mid(0, 9);
    const QStringList sheet = sheetsOf(recordCode(QStringLiteral("1-003"), in, stationerySettings())).front();
    EXPECT_EQ(shownAt(sheet, 1100, 1950), QStringLiteral("한빛상사"));
    EXPECT_TRUE(shownAt(sheet, 1100, 2450).isEmpty());  // the supplier's address is not there
    EXPECT_TRUE(sheet.filter(QStringLiteral("담당자")).isEmpty());
    EXPECT_EQ(shownAt(sheet, 7500, 1000), QStringLiteral("☏ "));
}
