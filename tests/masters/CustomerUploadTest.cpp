// The customer upload on workbooks the tests write: good, duplicate, broken, blank and example
// rows in .xlsx and .xls; refused files; one transaction; codes kept as text; status mapping.
#include "masters/CustomerRecord.h"
#include "masters/CustomerUpload.h"
#include "platform/SpreadsheetWriter.h"
#include "support/CraftedXlsx.h"
#include "support/CustomerBook.h"
#include "support/TestSession.h"
#include "support/XlsBuilder.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace masters::upload;

namespace {

// Fixture over the customer book. Each test starts with a staff record coded 00000007 and with
// customer codes that are typed by hand and five characters long.
class CustomerUploadTest : public CustomerBook {
protected:
    void SetUp() override
    {
        CustomerBook::SetUp();
        ASSERT_TRUE(company.exec("INSERT INTO ST (ST_CODE, ST_NAME) VALUES ('00000007', '김영업')"));
        // Five characters is the length the code checks apply, so 0020 is marked as short and
        // 00123 passes.
        session->gCTCodeLen = 5;
        session->gCTCodeMode = QStringLiteral("수동");
    }

    // Builds a row that the tests expect to pass every check in manual mode: a code, a name, the
    // existing group A002, and the price type, grade and status cells. Each test spoils single
    // cells of it to get one mark.
    static Row row(const QString& code, const QString& name, const QString& group = QStringLiteral("A002"))
    {
        Row r;
        r[Code] = code;
        r[Name] = name;
        r[Group] = group;
        r[PriceType] = QStringLiteral("1");
        r[Grade] = QStringLiteral("0");
        r[Status] = QStringLiteral("0");
        return r;
    }

    // Writes the titles (or other titles) and the rows to an .xlsx sheet.
    QString writeXlsx(const std::vector<Row>& rows, QStringList titles = Titles(), const QString& sheet = kSheetName)
    {
        // Every call writes the same path, so a later call in a test replaces the workbook an
        // earlier one produced.
        const QString file = company.folder() + QStringLiteral("/upload.xlsx");
        hv::SpreadsheetWriter w(file);
        // A first sheet comes before the upload sheet, so the reader has to find the upload sheet
        // by its name rather than by its position.
        w.addSheet(QStringLiteral("Sheet1"));
        w.addSheet(sheet);
        for (int c = 0; c < titles.size(); ++c)
            w.writeText(0, c, titles.at(c));
        for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
            for (int c = 0; c < kColumns; ++c) {
                const QString& v = rows[static_cast<size_t>(r)][static_cast<size_t>(c)];
                // Empty values are not written, so they read back as blank cells. This is how the
                // blank row and unset columns appear in the sheet.
                if (c == Staff && !v.isEmpty())
                    w.writeNumber(r + 1, c, v.toDouble());  // a staff code the sheet holds as a number
                else if (!v.isEmpty())
                    w.writeText(r + 1, c, v);
            }
        }
        // A failed close is recorded as a test failure with the writer's error text, and the path
        // is still returned.
        EXPECT_TRUE(w.close()) << w.errorText().toStdString();
        return file;
    }

    // Returns the stored customer codes in ascending order, comma-joined. Code 1000 is left out so
    // that only uploaded customers count, and when there are none the tests expect an empty
    // string.
    QString codes() { return company.scalar("SELECT GROUP_CONCAT(CT_CODE, ',') FROM (SELECT CT_CODE FROM CT WHERE CT_CODE <> '1000' ORDER BY CT_CODE)"); }

};

TEST_F(CustomerUploadTest, GoodRowsOfAnXlsxAreStoredAsTypedInOneGo)
{
    Row a = row(QStringLiteral("00123"), QStringLiteral("O'Neil 상사"));
    a[Staff] = QStringLiteral("7");  // read back as the number 7, padded to "00000007"
    a[Status] = QStringLiteral("2");
    a[RegNo] = QStringLiteral("101-81-51311");
    Row b = row(QStringLiteral("00124"), QStringLiteral("둘째"));
    b[Status] = QString();  // marked but for the default: must be filled in the sheet
    b[Status] = QStringLiteral("1");
    b[CreditLimit] = QStringLiteral("1500000");
    // Sheet rows are: titles at 1, the example at 2, a at 3, the empty row at 4 and b at 5.
    const QString file = writeXlsx({SampleRow(), a, Row{}, b});

    ReadResult read = ReadWorkbook(file);
    ASSERT_TRUE(read.ok) << read.notice.text.toStdString();
    ASSERT_EQ(read.rows.size(), 2u);  // the example row and the blank row are skipped
    // sheetRows keeps the sheet's own numbers for the two kept rows. Notices can then name rows 3
    // and 5 rather than positions 0 and 1.
    EXPECT_EQ(read.sheetRows, (std::vector<int>{3, 5}));
    EXPECT_TRUE(Check(read.rows).empty()) << DescribeMarks(Check(read.rows), read.sheetRows).toStdString();
    const UploadResult r = Upload(read.rows, read.sheetRows);
    ASSERT_EQ(r.outcome, UploadResult::Outcome::Done) << r.notice.text.toStdString();
    EXPECT_EQ(codes(), "00123,00124");
    EXPECT_EQ(company.scalar("SELECT CT_NAME || '|' || CT_FMAN || '|' || CT_CK FROM CT WHERE CT_CODE = '00123'"),
              "O'Neil 상사|00000007|3");  // sheet status 2 is closed
    EXPECT_EQ(company.scalar("SELECT CT_CK || '|' || CT_CL FROM CT WHERE CT_CODE = '00124'"), "2|1500000.0");
}

TEST_F(CustomerUploadTest, AnyMarkedRowStopsTheUploadAndIsNamedWithItsRow)
{
    // A customer already stored as 00500 makes the third row a duplicate of the table rather than
    // of the file.
    ASSERT_TRUE(company.exec("INSERT INTO CT (CT_CODE, CT_NAME) VALUES ('00500', '기존')"));
    Row badStaff = row(QStringLiteral("00201"), QStringLiteral("사원없음"));
    badStaff[Staff] = QStringLiteral("123456789");
    Row badType = row(QStringLiteral("00202"), QStringLiteral("형태"));
    badType[PriceType] = QStringLiteral("9");
    const std::vector<Row> rows = {
        row(QStringLiteral("00200"), QStringLiteral("좋은행")),
        row(QStringLiteral("00200"), QStringLiteral("같은코드")),       // duplicate in the file
        row(QStringLiteral("00500"), QStringLiteral("등록된코드")),     // duplicate in the table
        row(QStringLiteral("0020"), QStringLiteral("짧은코드")),
        row(QStringLiteral("00203"), QString()),                        // no name
        row(QStringLiteral("00204"), QStringLiteral("그룹"), QStringLiteral("A099")),  // no such group
        badStaff,
        badType,
    };
    const QString file = writeXlsx(rows);
    ReadResult read = ReadWorkbook(file);
    ASSERT_TRUE(read.ok);
    std::vector<Row> checked = read.rows;
    // Check runs on a copy, so read.rows reaches Upload as the reader returned it.
    const std::vector<Mark> marks = Check(checked);
    std::vector<std::pair<int, int>> cells;
    for (const Mark& m : marks)
        cells.emplace_back(m.row, m.col);
    // Marks are keyed by position in read.rows. The good row at 0 has none, and rows 1 to 7 each
    // get exactly one, in row order, on the cell that was spoiled.
    EXPECT_EQ(cells, (std::vector<std::pair<int, int>>{
                         {1, Code}, {2, Code}, {3, Code}, {4, Name}, {5, Group}, {6, Staff}, {7, PriceType}}));
    const QString described = DescribeMarks(marks, read.sheetRows);
    // With no example row, position 1 is sheet row 3 and position 2 is sheet row 4. That is how
    // the duplicate in the file and the duplicate in the table are named.
    EXPECT_TRUE(described.contains(QStringLiteral("3행 코드자동생성: 코드 중복"))) << described.toStdString();
    EXPECT_TRUE(described.contains(QStringLiteral("4행 코드자동생성: 이미 등록된 코드입니다")));

    // Upload receives rows that were never checked here, and it is expected to find the marks
    // itself and refuse.
    const UploadResult r = Upload(read.rows, read.sheetRows);
    EXPECT_EQ(r.outcome, UploadResult::Outcome::Refused);
    EXPECT_TRUE(r.notice.text.contains(QStringLiteral("3행")));
    // A refusal stores nothing, so only the customer inserted before the upload remains.
    EXPECT_EQ(codes(), "00500");  // nothing stored, not even the good row
}

TEST_F(CustomerUploadTest, AutomaticCodesAreConsecutiveAndAnXlsIsReadTheSameWay)
{
    // In automatic mode with four characters the code column stays empty, and the codes are
    // expected to follow 1000 in sheet order.
    session->gCTCodeMode = QStringLiteral("자동");
    session->gCTCodeLen = 4;
    // The shared strings start with the titles, so title c is string c. After them come the two
    // names at kColumns and kColumns + 1 and the group at kColumns + 2. The status 0 is at
    // kColumns + 4; no cell refers to kColumns + 3.
    QStringList shared = Titles();
    shared << QStringLiteral("가나상사") << QStringLiteral("다라상사") << QStringLiteral("A002") << QStringLiteral("1")
           << QStringLiteral("0");
    std::vector<XlsCell> cells;
    for (int c = 0; c < kColumns; ++c)
        cells.push_back({0, c, XlsCell::SharedText, c, 0});
    for (int r : {1, 2}) {
        // Row 1 takes string kColumns and row 2 takes kColumns + 1, so code 1002 should carry the
        // second name.
        cells.push_back({r, Name, XlsCell::SharedText, kColumns + r - 1, 0});
        cells.push_back({r, Group, XlsCell::SharedText, kColumns + 2, 0});
        // Price type and grade are numeric cells holding 1 and 0. The upload is expected to accept
        // them just as it accepts the text cells of an .xlsx.
        cells.push_back({r, PriceType, XlsCell::Integer, 0, 1});
        cells.push_back({r, Grade, XlsCell::Integer, 0, 0});
        cells.push_back({r, Status, XlsCell::SharedText, kColumns + 4, 0});
    }
    const QString file = company.folder() + QStringLiteral("/upload.xls");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The workbook stream is wrapped in a compound file, which is the container an .xls file uses.
    f.write(compoundFile(workbookStream({{kSheetName, cells}}, shared)));
    f.close();

    ReadResult read = ReadWorkbook(file);
    ASSERT_TRUE(read.ok) << read.notice.text.toStdString();
    ASSERT_EQ(read.rows.size(), 2u);
    const UploadResult r = Upload(read.rows, read.sheetRows);
    ASSERT_EQ(r.outcome, UploadResult::Outcome::Done) << r.notice.text.toStdString();
    // r.codes reports the generated codes in row order.
    EXPECT_EQ(r.codes, QStringList({QStringLiteral("1001"), QStringLiteral("1002")}));
    EXPECT_EQ(company.scalar("SELECT CT_NAME FROM CT WHERE CT_CODE = '1002'"), "다라상사");
}

TEST_F(CustomerUploadTest, FilesThatAreNotTheTemplateAreRefusedWithAClearMessage)
{
    // The file ends in .xlsx but holds plain text, so reading it fails with the cannot-read
    // notice.
    const QString junk = company.folder() + QStringLiteral("/junk.xlsx");
    QFile f(junk);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("this is no workbook");
    f.close();
    EXPECT_TRUE(ReadWorkbook(junk).notice.text.startsWith(QStringLiteral("엑셀파일을 읽을 수 없습니다.")));

    const std::vector<Row> one = {row(QStringLiteral("00300"), QStringLiteral("하나"))};
    // A sheet with another name is refused, and the notice names the sheet it looked for.
    EXPECT_EQ(ReadWorkbook(writeXlsx(one, Titles(), QStringLiteral("거래처"))).notice.text,
              "엑셀파일에 [Sheet4] 시트가 없습니다.");
    QStringList renamed = Titles();
    // Changing a single title refuses the file, even though the columns hold the same data.
    renamed[2] = QStringLiteral("거래처그룹");
    EXPECT_EQ(ReadWorkbook(writeXlsx(one, renamed)).notice.text, "엑셀 Title이 부적절합니다.");
    // Sixteen titles alone are accepted, as the short-sheet case with 16 shows, so only the gap
    // causes this refusal.
    QStringList gap = Titles().mid(0, 16);
    gap[3].clear();  // a skipped column: the titles after it no longer match from the left
    EXPECT_EQ(ReadWorkbook(writeXlsx(one, gap)).notice.text, "엑셀 Title이 부적절합니다.");
    // A title row with nothing under it reads successfully and yields no rows. The upload of those
    // rows is refused and stores nothing.
    const ReadResult noRows = ReadWorkbook(writeXlsx({}));
    EXPECT_TRUE(noRows.ok);
    EXPECT_TRUE(noRows.rows.empty());
    EXPECT_EQ(Upload(noRows.rows, noRows.sheetRows).outcome, UploadResult::Outcome::Refused);
    EXPECT_EQ(codes(), "");
}

// A sheet from a shortened template: the first `columns` titles and one customer under them.
struct ShortSheet {
    // How many titles from the left of Titles() the sheet keeps; its value row is cut to the same
    // length.
    int columns;
    const char* expected;  // the stored name|group|limit|price type|grade|status|memo
};

// Names each case in gtest output by its title count instead of a dump of the struct's bytes.
void PrintTo(const ShortSheet& s, std::ostream* os)
{
    *os << s.columns << " titles";
}

class ShortSheetTest : public CustomerUploadTest, public ::testing::WithParamInterface<ShortSheet> {};

TEST_P(ShortSheetTest, TitlesMatchingFromTheLeftAreReadAndTheRestTakeTheirDefaults)
{
    // Positions that matter are: 0 the code, 1 the name, 2 the group, 16 the credit limit 2500,
    // and 21 and 22 the price type and grade. Position 26 holds status 2 and 27 the memo.
    const QStringList full = {"00300", "짧은상사", "A002", "", "", "", "", "", "", "", "", "", "", "", "", "",
                              "2500", "", "", "", "", "1", "2", "", "", "", "2", "메모"};
    const int n = GetParam().columns;
    const QString file = company.folder() + QStringLiteral("/short.xls");
    // Writes a plain .xls whose title row and value row are all text cells.
    ASSERT_TRUE(writeTextXls(file, kSheetName, {Titles().mid(0, n), full.mid(0, n)}));

    const ReadResult read = ReadWorkbook(file);
    ASSERT_TRUE(read.ok) << read.notice.text.toStdString();
    ASSERT_EQ(read.rows.size(), 1u);
    const UploadResult r = Upload(read.rows, read.sheetRows);
    ASSERT_EQ(r.outcome, UploadResult::Outcome::Done) << r.notice.text.toStdString();
    EXPECT_EQ(company.scalar("SELECT CT_NAME || '|' || GP_CODE || '|' || CT_CL || '|' || CT_DANCK || '|' || "
                             "CT_DANLE || '|' || CT_CK || '|' || CT_MSG FROM CT WHERE CT_CODE = '00300'"),
              GetParam().expected);
}

// With 3 or 16 titles the sheet stops before the limit, so the limit stays 0.0 and the status
// defaults to stored 1. With 17 titles only the limit is read. With 28 the price type, the grade,
// status 2 (stored as 3) and the memo are read as well.
INSTANTIATE_TEST_SUITE_P(Columns, ShortSheetTest,
                         ::testing::Values(ShortSheet{3, "짧은상사|A002|0.0|0|0|1|"},
                                           ShortSheet{16, "짧은상사|A002|0.0|0|0|1|"},
                                           ShortSheet{17, "짧은상사|A002|2500.0|0|0|1|"},
                                           ShortSheet{28, "짧은상사|A002|2500.0|1|2|3|메모"}),
                         [](const ::testing::TestParamInfo<ShortSheet>& info) {
                             // The case names become Titles3, Titles16, Titles17 and Titles28.
                             return "Titles" + std::to_string(info.param.columns);
                         });

TEST_F(CustomerUploadTest, BusinessNumbersAreStoredInTheWindowsFormOrMarked)
{
    // Ten digits, with or without separators, are all stored as 3-2-5 digits joined by hyphens,
    // and an empty number stays empty. A number that differs only in its last digit is marked, and
    // so is one of eight digits.
    const struct {
        const char* typed;
        const char* stored;  // nullptr: the cell is marked
    } cases[] = {
        {"4098177267", "409-81-77267"}, {"409-81-77267", "409-81-77267"}, {"409 81 77267", "409-81-77267"},
        {"", ""},                       {"4098177268", nullptr},          {"40981772", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Each case removes every customer except 1000, so code 00600 is free again.
        ASSERT_TRUE(company.exec("DELETE FROM CT WHERE CT_CODE <> '1000'"));
        Row r = row(QStringLiteral("00600"), QStringLiteral("번호상사"));
        r[RegNo] = QString::fromUtf8(c.typed);
        // The single row under the titles is sheet row 2, which is the row the refusal notice
        // names.
        const ReadResult read = ReadWorkbook(writeXlsx({r}));
        ASSERT_TRUE(read.ok);
        std::vector<Row> checked = read.rows;
        const std::vector<Mark> marks = Check(checked, read.sheetRows);
        const UploadResult up = Upload(read.rows, read.sheetRows);
        if (!c.stored) {
            ASSERT_EQ(marks.size(), 1u);
            EXPECT_EQ(marks[0].col, RegNo);
            EXPECT_EQ(up.outcome, UploadResult::Outcome::Refused);
            EXPECT_TRUE(up.notice.text.contains(QStringLiteral("2행 사업자번호"))) << up.notice.text.toStdString();
            continue;
        }
        EXPECT_TRUE(marks.empty());
        ASSERT_EQ(up.outcome, UploadResult::Outcome::Done) << up.notice.text.toStdString();
        EXPECT_EQ(company.scalar("SELECT CT_NO FROM CT WHERE CT_CODE = '00600'"), c.stored);
        // The customer window's duplicate notice finds the uploaded number.
        if (*c.stored) {
            EXPECT_TRUE(masters::RegNoDuplicateNotice(QString::fromUtf8(c.stored)).has_value());
        }
    }
}

TEST_F(CustomerUploadTest, ADuplicateCodeNamesTheSheetRowOfTheFirst)
{
    // Sheet rows are 3 and 5 again: the example sits at 2, and the empty row at 4 is dropped.
    const ReadResult read = ReadWorkbook(writeXlsx({SampleRow(), row(QStringLiteral("00700"), QStringLiteral("처음")), Row{},
                                                    row(QStringLiteral("00700"), QStringLiteral("다시"))}));
    ASSERT_TRUE(read.ok);
    ASSERT_EQ(read.sheetRows, (std::vector<int>{3, 5}));
    std::vector<Row> rows = read.rows;
    const QString described = DescribeMarks(Check(rows, read.sheetRows), read.sheetRows);
    // The second row's mark names its own row, 5, and the row of the first use of that code, 3.
    EXPECT_EQ(described, QStringLiteral("5행 코드자동생성: 코드 중복(3행과 같음)"));
}

// A cell longer than the customer window's box of its column is marked for that alone, named by
// its row and column; a cell of the box's length passes.
TEST_F(CustomerUploadTest, CellsLongerThanTheWindowsBoxesAreMarked)
{
    // Limits are tried at their edge where a pair is given: the postal column passes at 7 and is
    // marked at 8, and the 32767 limit passes at 32767 and is marked one above it. Each notice
    // names row 2 and the column's title.
    const struct {
        int col;
        int length;
        const char* marked;  // nullptr: passes
    } cases[] = {
        {8, 7, nullptr},
        {8, 8, "2행 우편: 7자를 넘습니다"},
        {27, 129, "2행 상태문자열: 128자를 넘습니다"},
        {28, 11, "2행 외부코드: 10자를 넘습니다"},
        {RegNo, 14, "2행 사업자번호: 13자를 넘습니다"},
        {15, 32767, nullptr},
        {15, 32768, "2행 홈페이지: 32767자를 넘습니다"},
        {Name, 32768, "2행 거래처명: 32767자를 넘습니다"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Titles().at(c.col).toStdString() + " " + std::to_string(c.length));
        std::vector<Row> rows = {row(QStringLiteral("00800"), QStringLiteral("길이상사"))};
        // The cell is filled with the digit 7 repeated, so the only mark expected is the one for
        // length.
        rows[0][static_cast<size_t>(c.col)] = QString(c.length, QLatin1Char('7'));
        // Check and Upload run directly on the rows, with sheet row 2 given by hand and no
        // workbook involved.
        const std::vector<Mark> marks = Check(rows, {2});
        EXPECT_EQ(DescribeMarks(marks, {2}), c.marked ? QString::fromUtf8(c.marked) : QString());
        const UploadResult up = Upload({rows[0]}, {2});
        EXPECT_EQ(up.outcome, c.marked ? UploadResult::Outcome::Refused : UploadResult::Outcome::Done) << up.notice.text.toStdString();
        // Passing cases store 00800, so that customer is removed before the next case.
        ASSERT_TRUE(company.exec("DELETE FROM CT WHERE CT_CODE <> '1000'"));
    }
}

// A workbook that is damaged or past the reader's limits is refused in the reader's words, not
// as a template of other titles, and nothing of it is held.
TEST_F(CustomerUploadTest, DamagedOrOversizedWorkbooksAreRefusedForWhatTheyAre)
{
    // The title row is written as inline strings and shared by every crafted sheet, so no case can
    // be refused for its titles.
    const QByteArray titles = inlineRow(1, Titles());
    const QByteArray sheetHead = "<worksheet><sheetData>" + titles;
    const QByteArray sheetTail = "</sheetData></worksheet>";
    const QString file = company.folder() + QStringLiteral("/crafted.xlsx");
    const struct {
        const char* what;
        std::vector<std::pair<const char*, QByteArray>> parts;
        bool bomb;
        const char* notice;
    } cases[] = {
        {"names from shared strings it lacks",
         {{"xl/s.xml", sheetHead + "<row r=\"2\"><c r=\"B2\" t=\"s\"><v>0</v></c></row>" + sheetTail}},
         false, "파일이 손상되었습니다: "},
        {"one name of 400 MB", {}, true, "엑셀파일이 허용된 크기를 넘습니다: "},
        {"a million rows stated", {{"xl/s.xml", "<worksheet><dimension ref=\"A1:AC1048576\"/><sheetData>" + titles + sheetTail}},
         false, "시트 [Sheet4]의 행이 너무 많습니다: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a one-sheet workbook and its relations, then adds its own sheet
        // part.
        std::vector<std::pair<const char*, QByteArray>> parts = {{"xl/workbook.xml", kOneSheetBook},
                                                                 {"xl/_rels/workbook.xml.rels", kOneSheetRels}};
        parts.insert(parts.end(), c.parts.begin(), c.parts.end());
        std::vector<RawPart> raw;
        if (c.bomb)
            raw.push_back(repeatedPart("xl/s.xml", sheetHead + "<row r=\"2\"><c r=\"B2\" t=\"inlineStr\"><is><t>",
                                       QByteArray(1 << 20, 'A'), 400, "</t></is></c></row>" + sheetTail));
        ASSERT_TRUE(writeXlsxParts(file, parts, raw));
        ReadResult read;
        // peakGrowthMb reports how far memory rose while reading. The notice has to begin with the
        // reader's words followed by the file's path.
        const long growth = peakGrowthMb([&] { read = ReadWorkbook(file); });
        EXPECT_FALSE(read.ok);
        EXPECT_TRUE(read.notice.text.startsWith(QString::fromUtf8(c.notice) + file)) << read.notice.text.toStdString();
        // A negative growth counts as not measured, and the memory limit is then not checked.
        if (growth >= 0) {
            EXPECT_LT(growth, 64) << "MB held while refusing";
        }
    }
}

TEST_F(CustomerUploadTest, OnlyLevelZeroUploadsAndACancelWritesNothing)
{
    const std::vector<Row> rows = {row(QStringLiteral("00400"), QStringLiteral("하나")),
                                   row(QStringLiteral("00401"), QStringLiteral("둘"))};
    // Work level 1 is refused with the permission title.
    session->gWorkLevel = QStringLiteral("1");
    EXPECT_EQ(Upload(rows, {2, 3}).notice.title, "권한오류");
    session->gWorkLevel = QStringLiteral("0");
    // The callback takes two ints and answers false each time. A false answer is expected to
    // cancel the upload and keep nothing.
    const UploadResult cancelled = Upload(rows, {2, 3}, [](int, int) { return false; });
    EXPECT_EQ(cancelled.outcome, UploadResult::Outcome::Cancelled);
    EXPECT_EQ(codes(), "");
    // A database failure (here a code stored meanwhile) rolls back the rows before it too.
    ASSERT_TRUE(company.exec("CREATE TRIGGER no_second BEFORE INSERT ON CT WHEN NEW.CT_CODE = '00401' "
                             "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    const UploadResult failed = Upload(rows, {2, 3});
    EXPECT_EQ(failed.outcome, UploadResult::Outcome::Failed);
    EXPECT_TRUE(failed.notice.text.contains(QStringLiteral("3행"))) << failed.notice.text.toStdString();
    // The row inserted before the failure is gone as well, which shows that all rows are written
    // in one transaction.
    EXPECT_EQ(codes(), "");
}

}  // namespace
