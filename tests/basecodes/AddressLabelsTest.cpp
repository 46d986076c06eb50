/*
 * Tests address-label printing against a recording printer: where labels land on a sheet two
 * labels across, how a quantity text becomes a label count, how the four text lines of a label are
 * cut by byte length, how the start row and column are checked, and the SQL that lists customers
 * for labels. The helpers turn the recorded command lines back into label positions. placedLabels
 * finds each bold name line and its page, and at() computes where that line must be from a column,
 * a row and the default margins. The list test builds on CompanyTest and inserts customer rows
 * before reading them back through the label SQL.
 */
#include "basecodes/AddressLabels.h"

#include "common/DbRead.h"
#include "platform/CodePage.h"
#include "platform/RecordingPrinter.h"
#include "support/CompanyTest.h"
#include "support/ReferenceFile.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

using namespace basecodes;
using hv::PrinterDevice;

// Where a label went: its page and the position of its name line (y - 9 mm).
struct Placed {
    // Counted from 1, one more for each NEWPAGE line before the label.
    int page;
    // x and y are twips, as the TEXT command line carries them.
    int x;
    int y;
    bool operator==(const Placed&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Placed& p)
{
    return os << "page " << p.page << " at " << p.x << "," << p.y;
}

// The labels a recording shows, found by their bold name lines.
std::vector<Placed> placedLabels(const hv::RecordingPrinter& printer)
{
    // Captures the two coordinates after "TEXT"; being static, it is compiled once for all calls.
    static const QRegularExpression text(QStringLiteral("^TEXT (\\d+),(\\d+) "));
    std::vector<Placed> out;
    int page = 1;
    // Follows the most recent FONT line, so only TEXT lines drawn while that line ended in " B"
    // count as name lines. A TEXT line before any FONT line is never taken.
    bool bold = false;
    for (const QString& line : printer.lines()) {
        if (line == QLatin1String("NEWPAGE"))
            ++page;
        else if (line.startsWith(QLatin1String("FONT ")))
            bold = line.endsWith(QLatin1String(" B"));
        else if (const auto m = text.match(line); m.hasMatch() && bold)
            out.push_back({page, m.captured(1).toInt(), m.captured(2).toInt()});
    }
    return out;
}

// The name line of the label in column c and row k with the default margins (4 mm, 32 mm).
Placed at(int page, int col, int row)
{
    // Example: column 2, row 1 gives x = mmToTwips(4 + 101) = mmToTwips(105) and y = mmToTwips(32
    // - 9) = mmToTwips(23). Each further row adds 38.1 mm.
    return {page, PrinterDevice::mmToTwips(4 + (col - 1) * 101.0),
            PrinterDevice::mmToTwips(32 + (row - 1) * 38.1 - 9)};
}

LabelCustomer customer(const char* name, const char* quantity)
{
    // Only the name and the quantity vary between customers; the representative, zip and address
    // are fixed for every label.
    return {QString::fromUtf8(name), QStringLiteral("홍길동"), QStringLiteral("135-080"),
            QStringLiteral("서울시 강남구 역삼동 123-4"), QString::fromUtf8(quantity)};
}

TEST(AddressLabelsTest, LabelsFillTheSheetTwoAcrossFromTheStart)
{
    const struct {
        const char* name;
        int startRow;
        int startCol;
        int labels;
        // For 14 and 15 labels, only selected positions are compared, as chosen below.
        std::vector<Placed> expected;  // the first labels, and the last one
        int pages;
    } cases[] = {
        {"from the first position", 1, 1, 3, {at(1, 1, 1), at(1, 2, 1), at(1, 1, 2)}, 1},
        {"right of the first row", 1, 2, 2, {at(1, 2, 1), at(1, 1, 2)}, 1},
        {"last position, then a new sheet", 7, 2, 2, {at(1, 2, 7), at(2, 1, 1)}, 2},
        // The label in column 1 of row 7 already reaches the page end; its neighbour still goes
        // on the same sheet, and fourteen labels fill one sheet without a blank one after it.
        {"one full sheet", 1, 1, 14, {at(1, 1, 1), at(1, 2, 1), at(1, 1, 2), at(1, 1, 7), at(1, 2, 7)}, 1},
        {"a sheet and one", 1, 1, 15, {at(1, 1, 1), at(1, 2, 7), at(2, 1, 1)}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        hv::RecordingPrinter printer;
        LabelSheet sheet;
        sheet.startRow = c.startRow;
        sheet.startCol = c.startCol;
        // The count goes in as a quantity text, so it passes through the same parsing as typed
        // input.
        const int printed =
            printAddressLabels(printer, sheet, {customer("가나상사", QByteArray::number(c.labels).constData())});
        EXPECT_EQ(printed, c.labels);
        const std::vector<Placed> placed = placedLabels(printer);
        ASSERT_EQ(static_cast<int>(placed.size()), c.labels);
        std::vector<Placed> seen;
        // These indices are the first three and the last two labels of a full sheet, and the
        // first, the fourteenth and the fifteenth label of a sheet and one.
        if (c.labels == 14)
            seen = {placed[0], placed[1], placed[2], placed[12], placed[13]};
        else if (c.labels == 15)
            seen = {placed[0], placed[13], placed[14]};
        else
            seen = placed;
        EXPECT_EQ(seen, c.expected);
        // Pages are NEWPAGE lines plus one, so the 14-label case also proves that no NEWPAGE line
        // follows the last row.
        EXPECT_EQ(printer.lines().count(QStringLiteral("NEWPAGE")) + 1, c.pages);
        // Every document opens by setting the paper and closes with ENDDOC.
        EXPECT_EQ(printer.lines().first(), QStringLiteral("PAPER A4 PORTRAIT"));
        EXPECT_EQ(printer.lines().last(), QStringLiteral("ENDDOC"));
    }
}

TEST(AddressLabelsTest, OnePageOfLabelsAsRecorded)
{
    // From row 7, column 1: two labels of the first customer fill the last row, the customer
    // without a quantity gets none, and the third label starts the second sheet.
    hv::RecordingPrinter printer;
    LabelSheet sheet;
    sheet.startRow = 7;
    sheet.startCol = 1;
    printAddressLabels(printer, sheet,
                       {{QStringLiteral("가나상사"), QStringLiteral("김대표"), QStringLiteral("06236"),
                         QStringLiteral("서울특별시 강남구 테헤란로 152 강남파이낸스센터 21층"), QStringLiteral("2")},
                        customer("다라상회", ""),
                        {QStringLiteral("ABC Trading"), QString(), QString(), QString(), QStringLiteral("1")}});
    // The whole recorded command text must equal the stored reference file, including the skipped
    // customer that has no quantity.
    expectMatchesReference(QStringLiteral("labels_row7.txt"), printer.text());
}

TEST(AddressLabelsTest, NothingToPrintWithoutAQuantity)
{
    hv::RecordingPrinter printer;
    // With no label to print, nothing is sent to the printer, not even the paper line.
    EXPECT_EQ(printAddressLabels(printer, LabelSheet{}, {customer("가나상사", ""), customer("다라상회", "0.5")}), 0);
    EXPECT_TRUE(printer.lines().isEmpty());
}

TEST(AddressLabelsTest, QuantitiesAreWholeNumbersHalvesToEven)
{
    const struct {
        const char* quantity;
        int labels;
    } cases[] = {{"3", 3}, {"", 0}, {"abc", 0}, {"0", 0}, {"0.5", 0}, {"1.5", 2}, {"2.5", 2},
                 {"-2", 0}, {" 2개", 2}, {"1,000", 1}};
    for (const auto& c : cases)
        EXPECT_EQ(labelCount(QString::fromUtf8(c.quantity)), c.labels) << c.quantity;
}

TEST(AddressLabelsTest, LinesAreCutToTheirBytes)
{
    LabelCustomer c;
    // Each syllable takes two bytes here, so a byte limit cuts at a whole syllable.
    c.name = QString(20, QChar(0xAC00));  // 20 syllables, 40 bytes
    c.ceo = QStringLiteral("홍길동");
    c.zip = QStringLiteral("135-080");
    c.address = QString(30, QChar(0xB098));  // 60 bytes
    std::array<QString, 4> lines = labelLines(c);
    // The 60-byte address comes back as 24 syllables, which is 48 bytes.
    EXPECT_EQ(lines[0], QString(24, QChar(0xB098)));
    // The leading blank and 18 syllables: 37 bytes.
    EXPECT_EQ(lines[1], QLatin1Char(' ') + QString(18, QChar(0xAC00)));
    // The blanks before the representative are 60 less two per character. Three characters give
    // 54, none give 60, and 30 give none, as the next cases show.
    EXPECT_EQ(lines[2], QString(54, QLatin1Char(' ')) + QStringLiteral("홍길동  귀하"));
    EXPECT_EQ(lines[3], QStringLiteral("  135-080"));

    // A representative of 30 characters or more gets no blanks; the line stops at 100 bytes.
    c.ceo = QString(30, QLatin1Char('A'));
    lines = labelLines(c);
    EXPECT_EQ(lines[2], c.ceo + QStringLiteral("  귀하"));
    c.ceo = QString(60, QChar(0xAC00));
    lines = labelLines(c);
    // Sixty syllables are 120 bytes before the two blanks and the suffix are added; the line is
    // cut to exactly 100 bytes.
    EXPECT_EQ(hv::CodePage::byteLength(lines[2]), 100);

    // Empty cells give the blanks alone.
    lines = labelLines(LabelCustomer{});
    // An empty customer still gets the name line's leading blank, the full 60 blanks with the
    // suffix, and the zip line's two blanks.
    EXPECT_EQ(lines, (std::array<QString, 4>{QString(), QStringLiteral(" "),
                                             QString(60, QLatin1Char(' ')) + QStringLiteral("  귀하"),
                                             QStringLiteral("  ")}));
}

// Only rows 1 to 7 and columns 1 to 2 given as whole numbers are accepted. The row is checked
// first, so "9"/"9" reports the row.
TEST(AddressLabelsTest, StartRowAndColumnAreChecked)
{
    const struct {
        const char* row;
        const char* col;
        const char* title;  // "" accepted
    } cases[] = {
        {"1", "1", ""},         {"7", "2", ""},          {"0", "1", "행입력오류"},   {"8", "1", "행입력오류"},
        {"", "1", "행입력오류"}, {"9", "9", "행입력오류"}, {"1.5", "1", "행입력오류"}, {"1", "3", "열입력오류"},
        {"1", "0", "열입력오류"}, {"1", "a", "열입력오류"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.row) + "/" + c.col);
        const LabelSheetRead read = readLabelSheet(QStringLiteral("4"), QStringLiteral("32"),
                                                   QString::fromLatin1(c.row), QString::fromLatin1(c.col));
        if (!*c.title) {
            ASSERT_TRUE(read.sheet.has_value());
            EXPECT_FALSE(read.refusal.has_value());
            continue;
        }
        EXPECT_FALSE(read.sheet.has_value());
        ASSERT_TRUE(read.refusal.has_value());
        EXPECT_EQ(read.refusal->title, QString::fromUtf8(c.title));
        EXPECT_EQ(read.refusal->icon, hv::MsgIcon::Critical);
        // Every refusal text ends in twelve blanks.
        EXPECT_TRUE(read.refusal->text.endsWith(QString(12, QLatin1Char(' '))));
    }
    // A margin that is no number counts as 0.
    const LabelSheetRead read = readLabelSheet(QStringLiteral("abc"), QStringLiteral("10.5mm"), QStringLiteral("2"),
                                               QStringLiteral("1"));
    ASSERT_TRUE(read.sheet.has_value());
    EXPECT_EQ(read.sheet->leftMm, 0.0);
    EXPECT_EQ(read.sheet->topMm, 10.5);
    EXPECT_EQ(read.sheet->startRow, 2);
}

class AddressLabelListTest : public CompanyTest {};

TEST_F(AddressLabelListTest, ListsTheGroupByNameWithTheMailingAddressJoined)
{
    // The rows mix NULL, empty and blank-padded address parts to show how the two address columns
    // are joined.
    run({"INSERT INTO CT (CT_CODE, CT_NAME, GP_CODE, CT_CEO, CT_DMZIP, CT_DMADDR1, CT_DMADDR2, CT_PHONE, CT_FAX) "
         "VALUES ('2002','하나상사','A002','김','111','서울 ',NULL,'02-1','02-2'), "
         "('2001','가나상사','A002','이','222',NULL,'2층','031','032'), "
         "('3001','매입처','A003','박','333','부산','','051','')"});
    // Only group A002 is listed, in name order, so 가나상사 comes first even though its code is
    // higher.
    hv::ReadRows rows = hv::readRows(addressLabelListSql(QStringLiteral("A002")));
    ASSERT_TRUE(rows.ok);
    ASSERT_EQ(rows.rows, 2);
    ASSERT_EQ(rows.cols, LabelColumnCount);
    EXPECT_EQ(rows.at(1, LblName), QStringLiteral("가나상사"));
    // A NULL first part adds nothing and no separator, leaving "2층". In row 2, the trailing blank
    // of "서울 " is kept and the NULL second part adds nothing.
    EXPECT_EQ(rows.at(1, LblAddress), QStringLiteral("2층"));
    EXPECT_EQ(rows.at(2, LblAddress), QStringLiteral("서울 "));
    EXPECT_EQ(rows.at(2, LblFax), QStringLiteral("02-2"));
    // The quantity column is listed empty, for the user to fill in.
    EXPECT_EQ(rows.at(2, LblQuantity), QString());

    // All customers, the own company among them.
    rows = hv::readRows(addressLabelListSql(QString()));
    ASSERT_TRUE(rows.ok);
    EXPECT_EQ(rows.rows, 4);
    QStringList names;
    for (int r = 1; r <= rows.rows; ++r)
        names << rows.at(r, LblName);
    EXPECT_EQ(names, QStringList({"가나상사", "매입처", "우리회사", "하나상사"}));
}

}  // namespace
