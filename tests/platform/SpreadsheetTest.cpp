/*
 * Tests SpreadsheetReader and SpreadsheetWriter on workbooks from four sources: the writer itself,
 * libxlsxwriter called directly, xlsx parts assembled by hand with writeXlsxParts and
 * repeatedPart, and an .xls compound file built with compoundFile and workbookStream. A reader is
 * opened on a path, starts on the first sheet, and answers zero-based row and column queries there
 * until selectSheet picks another. A failed open returns false and leaves a failure kind and an
 * error text naming the file, part, sheet or cell involved. The later tests hold the reader to
 * limits on expanded part size, row count and one cell's text length.
 */
#include "platform/SpreadsheetReader.h"
#include "platform/SpreadsheetWriter.h"
#include "support/CraftedXlsx.h"
#include "support/XlsBuilder.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>
#include <xlsxwriter.h>

#include <cstring>
#include <vector>

using hv::SpreadsheetReader;
using hv::SpreadsheetWriter;

namespace {

// Each test gets its own temporary directory, and every file it names lives there.
class SpreadsheetTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

TEST_F(SpreadsheetTest, XlsxRoundTripWithKoreanTextAndNumbers)
{
    SpreadsheetWriter writer(path(QStringLiteral("거래처.xlsx")));
    ASSERT_TRUE(writer.addSheet(QStringLiteral("매출")));
    writer.writeText(0, 0, QStringLiteral("거래처명"));
    writer.writeText(0, 1, QStringLiteral("금액"));
    writer.writeText(1, 0, QStringLiteral("(주)한빛상사"));
    writer.writeNumber(1, 1, 1500000);
    writer.writeNumber(2, 1, 12.5);
    // Zero-based column 27 is AB: A to Z are 0 to 25 and AA is 26.
    writer.writeText(2, 27, QStringLiteral("AB열"));  // column AB
    // Written as text, so the leading zeros come back as stored.
    writer.writeText(3, 0, QStringLiteral("0012"));   // a code kept as text
    ASSERT_TRUE(writer.addSheet(QStringLiteral("Sheet4")));
    writer.writeNumber(0, 0, -3);
    ASSERT_TRUE(writer.close()) << writer.errorText().toStdString();

    SpreadsheetReader reader;
    ASSERT_TRUE(reader.open(path(QStringLiteral("거래처.xlsx")))) << reader.errorText().toStdString();
    EXPECT_EQ(reader.sheetNames(), QStringList({QStringLiteral("매출"), QStringLiteral("Sheet4")}));
    // The first sheet's highest row 3 and column 27 give counts of 4 and 28.
    EXPECT_EQ(reader.rowCount(), 4);
    EXPECT_EQ(reader.columnCount(), 28);
    EXPECT_EQ(reader.value(1, 0), QVariant(QStringLiteral("(주)한빛상사")));
    EXPECT_EQ(reader.value(1, 1), QVariant(1500000.0));
    // Numbers come back as doubles, and text() prints a whole one without a decimal part.
    EXPECT_EQ(reader.text(1, 1), QStringLiteral("1500000"));
    EXPECT_EQ(reader.text(2, 1), QStringLiteral("12.5"));
    EXPECT_EQ(reader.text(2, 27), QStringLiteral("AB열"));
    EXPECT_EQ(reader.text(3, 0), QStringLiteral("0012"));
    // A cell never written, like one far outside the sheet, gives an invalid QVariant.
    EXPECT_FALSE(reader.value(2, 0).isValid());
    EXPECT_FALSE(reader.value(99, 99).isValid());

    // The lowercase name still finds Sheet4.
    ASSERT_TRUE(reader.selectSheet(QStringLiteral("sheet4")));
    EXPECT_EQ(reader.rowCount(), 1);
    EXPECT_EQ(reader.text(0, 0), QStringLiteral("-3"));
    // A name no sheet has fails and sets the error text.
    EXPECT_FALSE(reader.selectSheet(QStringLiteral("Sheet5")));
    EXPECT_FALSE(reader.errorText().isEmpty());
}

TEST_F(SpreadsheetTest, XlsxDatesComeBackAsText)
{
    const QByteArray file = QFile::encodeName(path(QStringLiteral("dates.xlsx")));
    // Written through libxlsxwriter so the cells carry date formats; the reader turns a number
    // under a date format into text and leaves the unformatted copy in column 2 a number.
    lxw_workbook* workbook = workbook_new(file.constData());
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
    lxw_format* date = workbook_add_format(workbook);
    format_set_num_format(date, "yyyy-mm-dd");
    lxw_format* stamp = workbook_add_format(workbook);
    format_set_num_format(stamp, "yyyy-mm-dd hh:mm:ss");
    worksheet_write_number(sheet, 0, 0, 45356, date);        // 2024-03-05
    // The fraction .75 of a day shows as 18:00:00, that is 0.75 × 24 hours.
    worksheet_write_number(sheet, 0, 1, 45356.75, stamp);
    worksheet_write_number(sheet, 0, 2, 45356, nullptr);
    ASSERT_EQ(workbook_close(workbook), LXW_NO_ERROR);

    SpreadsheetReader reader;
    ASSERT_TRUE(reader.open(path(QStringLiteral("dates.xlsx"))));
    EXPECT_EQ(reader.value(0, 0), QVariant(QStringLiteral("2024-03-05")));
    EXPECT_EQ(reader.value(0, 1), QVariant(QStringLiteral("2024-03-05 18:00:00")));
    EXPECT_EQ(reader.value(0, 2), QVariant(45356.0));
}

// Cells the way other programs store them: prefixed names, rich-text and phonetic runs, inline
// strings, skipped cells and rows, references without letters, columns past Z, escaped control
// characters, formulas, dates and numbers under their formats. A cell without a value is empty.
TEST_F(SpreadsheetTest, XlsxCellsOfOtherWritersReadAsStored)
{
    const QByteArray workbook =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
        "<sheets><sheet name=\"목록\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";
    const QByteArray rels =
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
        "Target=\"worksheets/sheet1.xml\"/>"
        "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings\" "
        "Target=\"sharedStrings.xml\"/>"
        "<Relationship Id=\"rId3\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" "
        "Target=\"styles.xml\"/></Relationships>";
    // A cell's s attribute indexes cellXfs: s=1 uses custom format 164, s=2 built-in 3, which the
    // reader reports as "#,##0", and s=3 built-in 22, read as date and time text.
    const QByteArray styles =
        "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
        "<numFmts count=\"1\"><numFmt numFmtId=\"164\" formatCode=\"yyyy-mm-dd\"/></numFmts>"
        "<cellXfs count=\"4\"><xf numFmtId=\"0\"/><xf numFmtId=\"164\"/><xf numFmtId=\"3\"/><xf numFmtId=\"22\"/>"
        "</cellXfs></styleSheet>";
    // String 0 holds an escaped ampersand, string 1 two rich-text runs plus a phonetic run that
    // must not appear in the value, string 2 an _x000D_ escape that becomes a carriage return.
    const QByteArray shared =
        "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" count=\"3\" uniqueCount=\"3\">"
        "<si><t>A&amp;B 상사</t></si>"
        "<si><r><rPr><b/></rPr><t>굵은</t></r><r><t xml:space=\"preserve\"> 글씨</t></r>"
        "<rPh sb=\"0\" eb=\"2\"><t>クン</t></rPh><phoneticPr fontId=\"1\"/></si>"
        "<si><t>줄_x000D_바꿈</t></si></sst>";
    // Everything sits in an x: prefixed namespace after a CRLF and an XML comment; rows 2 and 5
    // are absent, the fourth row has no r, and row 6 holds only a styled cell with no value.
    const QByteArray sheet =
        "<?xml version=\"1.0\"?>\r\n<!-- written by hand -->"
        "<x:worksheet xmlns:x=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
        "<x:dimension ref=\"A1:XFD4\"/><x:sheetData>"
        "<x:row r=\"1\"><x:c r=\"A1\" t=\"s\"><x:v>0</x:v></x:c><x:c r=\"B1\" t=\"s\"><x:v>1</x:v></x:c>"
        "<x:c r=\"C1\" t=\"inlineStr\"><x:is><x:t>인라인</x:t></x:is></x:c>"
        "<x:c r=\"D1\" t=\"inlineStr\"><x:is><x:r><x:t>가</x:t></x:r><x:r><x:rPr><x:b/></x:rPr>"
        "<x:t xml:space=\"preserve\"> 나&#xAC00;</x:t></x:r></x:is></x:c></x:row>"
        "<x:row r=\"3\"><x:c r=\"B3\"><x:v>1.5E3</x:v></x:c><x:c r=\"Z3\" s=\"2\"><x:v>1234567</x:v></x:c>"
        "<x:c r=\"AA3\" t=\"str\"><x:f>CONCAT(\"수식\",\" 결과\")</x:f><x:v>수식 결과</x:v></x:c>"
        "<x:c r=\"AZ3\" s=\"1\"><x:v>45356</x:v></x:c><x:c r=\"BA3\" s=\"3\"><x:v>45356.5</x:v></x:c></x:row>"
        "<x:row><x:c><x:v>7</x:v></x:c><x:c t=\"b\"><x:v>1</x:v></x:c><x:c r=\"D4\" s=\"1\"/>"
        "<x:c t=\"e\"><x:v>#N/A</x:v></x:c><x:c r=\"XFD4\" t=\"s\"><x:v>2</x:v></x:c></x:row>"
        "<x:row r=\"6\"><x:c r=\"A6\" s=\"1\"/></x:row>"
        "</x:sheetData></x:worksheet>";
    const QString file = path(QStringLiteral("other.xlsx"));
    ASSERT_TRUE(writeXlsxParts(file, {{"xl/workbook.xml", workbook},
                                 {"xl/_rels/workbook.xml.rels", rels},
                                 {"xl/styles.xml", styles},
                                 {"xl/sharedStrings.xml", shared},
                                 {"xl/worksheets/sheet1.xml", sheet}}));

    SpreadsheetReader reader;
    ASSERT_TRUE(reader.open(file)) << reader.errorText().toStdString();
    EXPECT_EQ(reader.sheetNames(), QStringList{QStringLiteral("목록")});
    // The count is 4 even though a row 6 element exists, its only cell having no value.
    EXPECT_EQ(reader.rowCount(), 4);
    // Column XFD, index 16383, sets the column count.
    EXPECT_EQ(reader.columnCount(), 16384);
    // Traced for the row without r: cells without r take the next column, so 7 lands in A and the
    // boolean in B, D4 is explicit, and the error cell after it lands in E, index 4; AZ is index
    // 51, BA 52, and the formula cell gives its cached value.
    const struct {
        int row, col;
        QVariant value;
        const char* format;
    } cells[] = {
        {0, 0, QStringLiteral("A&B 상사"), ""},
        {0, 1, QStringLiteral("굵은 글씨"), ""},
        {0, 2, QStringLiteral("인라인"), ""},
        {0, 3, QStringLiteral("가 나가"), ""},
        {1, 0, QVariant(), ""},
        {2, 0, QVariant(), ""},
        {2, 1, 1500.0, ""},
        {2, 25, 1234567.0, "#,##0"},
        {2, 26, QStringLiteral("수식 결과"), ""},
        {2, 51, QStringLiteral("2024-03-05"), ""},
        {2, 52, QStringLiteral("2024-03-05 12:00:00"), ""},
        {3, 0, 7.0, ""},
        {3, 1, 1.0, ""},
        {3, 2, QVariant(), ""},
        {3, 3, QVariant(), ""},
        {3, 4, QStringLiteral("#N/A"), ""},
        {3, 16383, QStringLiteral("줄\r바꿈"), ""},
        {5, 0, QVariant(), ""},
    };
    for (const auto& c : cells) {
        EXPECT_EQ(reader.value(c.row, c.col), c.value) << c.row << "," << c.col;
        // Only the Z3 cell reports a format; the date cells come back as text and report none.
        EXPECT_EQ(reader.numberFormat(c.row, c.col), QString::fromUtf8(c.format)) << c.row << "," << c.col;
    }
}

// A sheet far larger than the piece read at a time: cells cut at every place by the pieces'
// edges still come back whole.
TEST_F(SpreadsheetTest, XlsxLargeSheetReadsEveryCell)
{
    // Escaped characters, Korean text, alternating formats and runs of 0 to 49 'x's in columns 30
    // to 36 vary each row's length, so piece edges fall at many offsets inside tags, escapes and
    // multibyte characters.
    constexpr int kRows = 4000;
    const QString file = path(QStringLiteral("large.xlsx"));
    SpreadsheetWriter writer(file);
    for (int r = 0; r < kRows; ++r) {
        writer.writeText(r, 0, QStringLiteral("거래처 %1 &<>").arg(r));
        // Odd rows carry "#,##0.00" and even rows none; the reader must give back exactly that,
        // empty for even rows.
        writer.writeNumber(r, 1, r * 1.25, r % 2 ? QStringLiteral("#,##0.00") : QString());
        writer.writeText(r, 30 + r % 7, QString(r % 50, QLatin1Char('x')));
    }
    ASSERT_TRUE(writer.close()) << writer.errorText().toStdString();

    SpreadsheetReader reader;
    ASSERT_TRUE(reader.open(file)) << reader.errorText().toStdString();
    ASSERT_EQ(reader.rowCount(), kRows);
    for (int r = 0; r < kRows; ++r) {
        // ASSERT stops at the first bad row instead of reporting thousands.
        ASSERT_EQ(reader.text(r, 0), QStringLiteral("거래처 %1 &<>").arg(r)) << r;
        ASSERT_EQ(reader.value(r, 1), QVariant(r * 1.25)) << r;
        ASSERT_EQ(reader.numberFormat(r, 1), r % 2 ? QStringLiteral("#,##0.00") : QString()) << r;
        ASSERT_EQ(reader.text(r, 30 + r % 7), QString(r % 50, QLatin1Char('x'))) << r;
    }
}

// A sheet whose XML breaks off or mismatches its tags is refused, not read in part.
TEST_F(SpreadsheetTest, XlsxDamagedSheetIsRefused)
{
    const QByteArray workbook =
        "<workbook><sheets><sheet name=\"A\" r:id=\"rId1\"/></sheets></workbook>";
    const QByteArray rels = "<Relationships><Relationship Id=\"rId1\" Type=\"x/worksheet\" Target=\"s.xml\"/></Relationships>";
    // One sheet breaks off with tags left open, one closes a c while its v is still open, and one
    // leaves an attribute's quote unclosed.
    for (const QByteArray& sheet : {QByteArray("<worksheet><sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></c>"),
                                   QByteArray("<worksheet><sheetData><row><c><v>1</c></row></sheetData></worksheet>"),
                                   QByteArray("<worksheet><sheetData><row><c r=\"A1><v>1</v></c>")}) {
        const QString file = path(QStringLiteral("damaged.xlsx"));
        // Each case starts without the previous case's file.
        QFile::remove(file);
        ASSERT_TRUE(writeXlsxParts(file, {{"xl/workbook.xml", workbook}, {"xl/_rels/workbook.xml.rels", rels}, {"xl/s.xml", sheet}}));
        SpreadsheetReader reader;
        EXPECT_FALSE(reader.open(file)) << sheet.constData();
        EXPECT_FALSE(reader.errorText().isEmpty());
    }
}

// A cell that expands to 400 MB from a few hundred kilobytes, in the sheet or in the shared
// strings: refused as too large, and never held. A part that states a small size and holds more
// is read no further than it states, and is damaged.
TEST_F(SpreadsheetTest, XlsxPartExpandingPastTheLimitsIsRefusedWithoutHoldingIt)
{
    // A 1 MiB run of one letter repeated 400 times expands to 400 MB yet deflates to under 1 MiB,
    // as checked below.
    const QByteArray chunk(1 << 20, 'A');
    constexpr int kMegabytes = 400;
    const QByteArray sheetHead = "<worksheet><sheetData><row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c>"
                                 "<c r=\"B1\" t=\"inlineStr\"><is><t>";
    const QByteArray sheetTail = "</t></is></c></row></sheetData></worksheet>";
    const QByteArray plainSheet = "<worksheet><sheetData><row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row></sheetData></worksheet>";
    const QByteArray sstHead = "<sst><si><t>";
    const QByteArray sstTail = "</t></si></sst>";
    using Failure = SpreadsheetReader::Failure;
    const struct {
        const char* what;
        bool inSheet;
        bool understated;  // the header states 1,000 bytes
        Failure failure;
        const char* text;
    } cases[] = {
        {"sheet, size stated", true, false, Failure::TooLarge, "엑셀파일이 허용된 크기를 넘습니다: "},
        {"sheet, size understated", true, true, Failure::Damaged, "파일이 손상되었습니다: "},
        {"shared strings, size stated", false, false, Failure::TooLarge, "엑셀파일이 허용된 크기를 넘습니다: "},
        {"shared strings, size understated", false, true, Failure::Damaged, "파일이 손상되었습니다: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RawPart bomb = c.inSheet ? repeatedPart("xl/s.xml", sheetHead, chunk, kMegabytes, sheetTail)
                                 : repeatedPart("xl/sst.xml", sstHead, chunk, kMegabytes, sstTail);
        ASSERT_LT(bomb.deflated.size(), 1 << 20);
        // Stating 1000 bytes for a part that holds 400 MB makes the reader stop at the stated size
        // and report damage rather than size.
        if (c.understated)
            bomb.statedSize = 1000;
        std::vector<std::pair<const char*, QByteArray>> parts = {{"xl/workbook.xml", kOneSheetBook},
                                                                 {"xl/_rels/workbook.xml.rels", kOneSheetRels}};
        // The companion part is small and ordinary: a one-string shared-strings part beside the
        // expanded sheet, or a sheet whose A1 points at string 0 beside the expanded strings, so
        // those strings get read.
        parts.emplace_back(c.inSheet ? "xl/sst.xml" : "xl/s.xml", c.inSheet ? QByteArray("<sst><si><t>a</t></si></sst>") : plainSheet);
        const QString file = path(QStringLiteral("bomb.xlsx"));
        QFile::remove(file);
        ASSERT_TRUE(writeXlsxParts(file, parts, {bomb}));

        SpreadsheetReader reader;
        bool opened = true;
        // peakGrowthMb measures memory growth while open runs; a negative result skips the 64 MB
        // check.
        const long growth = peakGrowthMb([&] { opened = reader.open(file); });
        EXPECT_FALSE(opened);
        EXPECT_EQ(reader.failure(), c.failure);
        // The failure message is followed directly by the file path, and the text also names the
        // expanded part.
        EXPECT_TRUE(reader.errorText().startsWith(QString::fromUtf8(c.text) + file)) << reader.errorText().toStdString();
        EXPECT_TRUE(reader.errorText().contains(QString::fromUtf8(bomb.name))) << reader.errorText().toStdString();
        if (growth >= 0) {
            EXPECT_LT(growth, 64) << "MB held while refusing";
        }
    }
}

// A sheet whose rows run past the limit is refused at its stated range, or at the first value past
// the limit when it states none; a workbook of the limit's rows is read.
TEST_F(SpreadsheetTest, XlsxSheetWithMoreRowsThanTheLimitIsRefused)
{
    // rowsOf builds rows first to last, each with one number in column A equal to its 1-based row
    // number.
    const auto rowsOf = [](int first, int last) {
        QByteArray rows;
        for (int r = first; r <= last; ++r)
            rows += "<row r=\"" + QByteArray::number(r) + "\"><c r=\"A" + QByteArray::number(r) + "\"><v>" +
                    QByteArray::number(r) + "</v></c></row>";
        return rows;
    };
    const int most = SpreadsheetReader::kMostRows;
    // A stated range of a million rows is refused though only three rows exist; with no range,
    // refusal comes at the first row past kMostRows; a range of exactly kMostRows, with rows 1 to
    // 3 and row kMostRows present, is read.
    const struct {
        const char* what;
        QByteArray sheet;
        bool refused;
    } cases[] = {
        {"a stated range of a million rows",
         "<worksheet><dimension ref=\"A1:C1048576\"/><sheetData>" + rowsOf(1, 3) + "</sheetData></worksheet>", true},
        {"one row past the limit, no range",
         "<worksheet><sheetData>" + rowsOf(1, 3) + rowsOf(most + 1, most + 1) + "</sheetData></worksheet>", true},
        {"rows up to the limit", "<worksheet><dimension ref=\"A1:A" + QByteArray::number(most) + "\"/><sheetData>" +
                                     rowsOf(1, 3) + rowsOf(most, most) + "</sheetData></worksheet>", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString file = path(QStringLiteral("rows.xlsx"));
        QFile::remove(file);
        ASSERT_TRUE(writeXlsxParts(file, {{"xl/workbook.xml", kOneSheetBook}, {"xl/_rels/workbook.xml.rels", kOneSheetRels},
                                     {"xl/s.xml", c.sheet}}));
        // Every case stays under 1 MiB on disk, so the refusals come from the row count.
        ASSERT_LT(QFileInfo(file).size(), 1 << 20);
        SpreadsheetReader reader;
        EXPECT_EQ(reader.open(file), !c.refused) << reader.errorText().toStdString();
        if (c.refused) {
            EXPECT_EQ(reader.failure(), SpreadsheetReader::Failure::TooLarge);
            EXPECT_TRUE(reader.errorText().startsWith(QStringLiteral("시트 [Sheet4]의 행이 너무 많습니다: ")))
                << reader.errorText().toStdString();
        } else {
            EXPECT_EQ(reader.rowCount(), most);
            // The last row's text is its own number, kMostRows.
            EXPECT_EQ(reader.text(most - 1, 0), QString::number(most));
        }
    }
}

// Shared strings the cells refer to but the workbook lacks, or cannot read: damage, named.
TEST_F(SpreadsheetTest, XlsxMissingOrBrokenSharedStringsAreDamage)
{
    const QByteArray sheet = "<worksheet><sheetData><row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c>"
                             "<c r=\"B1\" t=\"s\"><v>1</v></c></row></sheetData></worksheet>";
    // A1 and B1 point at strings 0 and 1: the part is missing, then it holds only string 0, then
    // one of its t elements is closed by /si.
    const struct {
        const char* what;
        QByteArray sst;  // empty: no shared strings part
        const char* named;
    } cases[] = {
        {"no shared strings part", {}, "공유 문자열 부분이 없습니다. (시트 [Sheet4] 셀 A1에서 가리킴)"},
        {"a string the part lacks", "<sst><si><t>하나</t></si></sst>",
         "공유 문자열 1번이 xl/sst.xml에 없습니다. (시트 [Sheet4] 셀 B1에서 가리킴)"},
        {"a part that is not well-formed", "<sst><si><t>하나</t></si><si><t>둘</si></sst>", "xl/sst.xml 부분을 읽을 수 없습니다."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString file = path(QStringLiteral("sst.xlsx"));
        QFile::remove(file);
        std::vector<std::pair<const char*, QByteArray>> parts = {
            {"xl/workbook.xml", kOneSheetBook}, {"xl/_rels/workbook.xml.rels", kOneSheetRels}, {"xl/s.xml", sheet}};
        if (!c.sst.isEmpty())
            parts.emplace_back("xl/sst.xml", c.sst);
        ASSERT_TRUE(writeXlsxParts(file, parts));
        SpreadsheetReader reader;
        EXPECT_FALSE(reader.open(file));
        EXPECT_EQ(reader.failure(), SpreadsheetReader::Failure::Damaged);
        // The full text is the damage message with the file, then a carriage return and the detail
        // in parentheses.
        EXPECT_EQ(reader.errorText(), QStringLiteral("파일이 손상되었습니다: %1\r(%2)").arg(file, QString::fromUtf8(c.named)));
    }
}

// One cell's text past what any cell holds, not compressible enough to pass for a bomb: refused,
// naming the cell, before the text is gathered whole.
TEST_F(SpreadsheetTest, XlsxCellPastTheLongestTextIsRefusedNamingIt)
{
    QByteArray text;
    quint32 seed = 7;
    // A fixed-seed pseudo-random run of lowercase letters, twice kLongestToken long, compresses
    // too poorly to pass for an expanding part.
    while (text.size() < qsizetype(SpreadsheetReader::kLongestToken) * 2) {
        seed = seed * 1103515245u + 12345u;
        text += static_cast<char>('a' + (seed >> 16) % 26);
    }
    const QByteArray sheet = "<worksheet><sheetData><row r=\"2\"><c r=\"B2\" t=\"inlineStr\"><is><t>" + text +
                             "</t></is></c></row></sheetData></worksheet>";
    const QString file = path(QStringLiteral("long.xlsx"));
    ASSERT_TRUE(writeXlsxParts(file, {{"xl/workbook.xml", kOneSheetBook}, {"xl/_rels/workbook.xml.rels", kOneSheetRels},
                                 {"xl/s.xml", sheet}}));
    SpreadsheetReader reader;
    EXPECT_FALSE(reader.open(file));
    EXPECT_EQ(reader.failure(), SpreadsheetReader::Failure::TooLarge);
    // The refusal names cell B2 of the sheet.
    EXPECT_TRUE(reader.errorText().startsWith(QStringLiteral("시트 [Sheet4] 셀 B2의 내용이 너무 깁니다: ")))
        << reader.errorText().toStdString();
}

TEST_F(SpreadsheetTest, XlsReadsSheetsTextAndNumbers)
{
    const QStringList shared = {QStringLiteral("상호"), QStringLiteral("금액"), QStringLiteral("한빛상사"), QStringLiteral("Seoul")};
    // Each cell gives row, column, kind, shared-string index and number; the index matters only
    // for SharedText, the number for Number and Integer.
    const std::vector<XlsSheet> sheets = {
        {QStringLiteral("거래처"), {{0, 0, XlsCell::SharedText, 0, 0}}},
        {QStringLiteral("Sheet4"),
         {{0, 0, XlsCell::SharedText, 0, 0},
          {0, 1, XlsCell::SharedText, 1, 0},
          {1, 0, XlsCell::SharedText, 2, 0},
          {1, 1, XlsCell::Number, 0, 1234.5},
          {1, 2, XlsCell::Integer, 0, 42},
          {2, 0, XlsCell::SharedText, 3, 0}}},
    };
    // Named .xls but told apart by content, like every workbook the reader opens.
    const QString file = path(QStringLiteral("upload.xls"));
    // compoundFile wraps the workbook stream in the .xls container.
    ASSERT_TRUE(writeFile(file, compoundFile(workbookStream(sheets, shared))));

    SpreadsheetReader reader;
    ASSERT_TRUE(reader.open(file)) << reader.errorText().toStdString();
    EXPECT_EQ(reader.sheetNames(), QStringList({QStringLiteral("거래처"), QStringLiteral("Sheet4")}));
    EXPECT_EQ(reader.text(0, 0), QStringLiteral("상호"));
    ASSERT_TRUE(reader.selectSheet(QStringLiteral("Sheet4")));
    // Sheet4's cells span rows 0 to 2 and columns 0 to 2, so both counts are 3.
    EXPECT_EQ(reader.rowCount(), 3);
    EXPECT_EQ(reader.columnCount(), 3);
    EXPECT_EQ(reader.text(0, 1), QStringLiteral("금액"));
    EXPECT_EQ(reader.value(1, 0), QVariant(QStringLiteral("한빛상사")));
    EXPECT_EQ(reader.value(1, 1), QVariant(1234.5));
    EXPECT_EQ(reader.text(1, 2), QStringLiteral("42"));
    EXPECT_EQ(reader.text(2, 0), QStringLiteral("Seoul"));
    EXPECT_FALSE(reader.value(2, 2).isValid());
}

TEST_F(SpreadsheetTest, FilesThatAreNoWorkbookGiveAnError)
{
    // An eight-byte signature padded with zeros to 512 bytes: a header with nothing behind it.
    QByteArray xlsHeaderOnly = QByteArray::fromHex("D0CF11E0A1B11AE1");
    xlsHeaderOnly.append(QByteArray(504, '\0'));
    const struct {
        const char* name;
        QByteArray content;  // empty name content: the file is not created
    } cases[] = {
        {"missing.xlsx", {}},
        {"notes.xlsx", "plain text, not a workbook"},
        {"notes.xls", "plain text, not a workbook"},
        {"broken.xls", xlsHeaderOnly},
        {"archive.xlsx", QByteArray("PK\x03\x04", 4) + QByteArray(100, 'x')},
    };
    // A case with empty content names a path that is never created.
    for (const auto& c : cases) {
        const QString file = path(QString::fromUtf8(c.name));
        if (!c.content.isEmpty()) {
            ASSERT_TRUE(writeFile(file, c.content));
        }
        SpreadsheetReader reader;
        EXPECT_FALSE(reader.open(file)) << c.name;
        EXPECT_FALSE(reader.errorText().isEmpty()) << c.name;
        // After a failed open there are no sheet names and every cell reads invalid.
        EXPECT_TRUE(reader.sheetNames().isEmpty()) << c.name;
        EXPECT_FALSE(reader.value(0, 0).isValid()) << c.name;
    }
}

TEST_F(SpreadsheetTest, WriterReportsBadSheetNamesAndUnwritableFiles)
{
    SpreadsheetWriter bad(path(QStringLiteral("bad.xlsx")));
    // A slash in the sheet name is refused at addSheet.
    EXPECT_FALSE(bad.addSheet(QStringLiteral("매출/매입")));
    EXPECT_FALSE(bad.errorText().isEmpty());

    SpreadsheetWriter nowhere(path(QStringLiteral("no/such/folder/out.xlsx")));
    // The missing folder shows up only at close, which fails and sets an error text.
    nowhere.writeText(0, 0, QStringLiteral("합계"));
    EXPECT_FALSE(nowhere.close());
    EXPECT_FALSE(nowhere.errorText().isEmpty());
}

}  // namespace
